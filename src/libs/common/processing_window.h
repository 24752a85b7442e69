// The small "Processing Please Wait" window, whose bar fills in random steps.
#pragma once

#include <windows.h>

namespace common {

inline constexpr int kCleanerFirstTickMs = 80;
inline constexpr int kTunerFirstTickMs = 500;

// Modal; returns when the bar is full, after some six seconds. Any message about the outcome is
// the caller's to show, once the work has been done.
void ShowProcessingWindow(HWND owner, int first_tick_ms = kCleanerFirstTickMs);

}  // namespace common
