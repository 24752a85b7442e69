// Shows progress on a window's taskbar button. Without a taskbar it does nothing.
#pragma once

#include <windows.h>

#include <cstdint>

#include "win/com.h"

struct ITaskbarList3;

namespace ui {

class TaskbarProgress {
 public:
  explicit TaskbarProgress(HWND window);
  ~TaskbarProgress();

  void SetProgressValue(uint64_t completed, uint64_t total);
  void Clear();

 private:
  HWND window_;
  win::ComPtr<ITaskbarList3> taskbar_;
};

}  // namespace ui
