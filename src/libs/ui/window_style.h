// Rewrites the frame of a window that already exists, and reads or moves the pointer.
#pragma once

#include <windows.h>

namespace ui {

struct WindowStyle {
  enum class Frame { kNone, kFixed, kSizable, kDialog, kFixedTool, kSizableTool };

  Frame frame = Frame::kFixed;
  bool clip_controls = true;
  bool control_box = true;
  bool maximize_button = true;
  bool minimize_button = true;
  bool in_taskbar = true;
  bool help_button = false;
};

// Replaces the style and the extended style whole. The window becomes visible.
void SetFormWindowStyle(HWND window, const WindowStyle& style);
// Unlike Form::SetOpacity, this drops every other extended style.
bool SetFormAlpha(HWND window, BYTE alpha);

// In screen pixels.
class MousePositionCM {
 public:
  LONG x() { return Read().x; }
  LONG y() { return Read().y; }

 private:
  static POINT Read();
};

}  // namespace ui
