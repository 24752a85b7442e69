// The processes of the hidden cleaners.
#pragma once

#include <vector>

#include "apps/one-click/engine/category.h"

namespace quickaudit {

enum class Life {
  kRunning,
  kEnded,  // In good order.
  kLost,   // Missing, killed, or ended with a failure.
};

// They run for as long as this object lives.
class Cleaners {
 public:
  // `running` is a recent process snapshot, which saves taking another.
  explicit Cleaners(const exchange::RunningPrograms& running)
      : started_(exchange::StartRun(running)) {}
  Cleaners(const Cleaners&) = delete;
  Cleaners& operator=(const Cleaners&) = delete;
  ~Cleaners() { exchange::StopRun(); }

  Life LifeOf(Category category) const;

 private:
  std::vector<exchange::StartedCleaner> started_;
};

}  // namespace quickaudit
