// When the weekly one-click scan is due.
#pragma once

#include <windows.h>

#include <string>

#include "apps/monitor/engine/change_gate.h"

namespace monitor {

// Asked several times a second, so the schedule is read again only when its key may have changed,
// and in any case every `kFullReadEvery`-th call.
class WeeklyScan {
 public:
  WeeklyScan();

  // True, once, on the scheduled weekday from the scheduled time on. Notes the day as done.
  [[nodiscard]] bool Claim(const SYSTEMTIME& now);

  static constexpr int kFullReadEvery = 50;

 private:
  ChangeGate gate_;
  std::wstring day_;
  std::wstring time_;
  std::wstring last_;
};

}  // namespace monitor
