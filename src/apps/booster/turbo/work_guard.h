// Work on the services lets messages through. This keeps a second command from starting inside
// the first, and windows from closing under it.
#pragma once

#include <functional>
#include <vector>

#include "ui/form.h"

namespace booster {

class WorkGuard {
 public:
  bool busy() const { return busy_; }

  // Does nothing while other work runs.
  void Run(const std::function<void()>& work);
  // At once, or when the running work has ended.
  void WhenIdle(std::function<void()> action);
  // Puts off what the form's close box does.
  void Protect(ui::Form& form);

 private:
  bool busy_ = false;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace booster
