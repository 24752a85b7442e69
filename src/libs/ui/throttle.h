// Keeps the showing of progress, such as a list that grows, from slowing the work down.
#pragma once

#include <windows.h>

#include <algorithm>

namespace ui {

class Throttle {
 public:
  static constexpr ULONGLONG kShortestRestMs = 125;

  explicit Throttle(ULONGLONG longest_rest_ms = 2000) : longest_rest_ms_(longest_rest_ms) {}

  // Runs `show` unless it ran a moment ago. The slower it is, the longer that moment lasts.
  template <class Show>
  void Run(Show show) {
    const ULONGLONG start = GetTickCount64();
    if (start < next_) return;
    show();
    const ULONGLONG end = GetTickCount64();
    next_ = end + std::clamp((end - start) * kWorkPerShow, kShortestRestMs, longest_rest_ms_);
  }

 private:
  static constexpr ULONGLONG kWorkPerShow = 20;

  ULONGLONG longest_rest_ms_;
  ULONGLONG next_ = 0;
};

}  // namespace ui
