// A tooltip for a window or for one area of it.
#pragma once

#include <windows.h>

#include <string>

#include "win/handle.h"

namespace ui {

class Tooltip {
 public:
  struct Args {
    bool balloon = false;
    bool centered = false;  // Under the middle of the window instead of at the pointer.
    std::wstring title;
    int icon = 0;  // A TTI_ number, shown beside the title.
    COLORREF color = CLR_INVALID;
    COLORREF back = CLR_INVALID;
  };

  explicit Tooltip(HWND window) : Tooltip(window, Args()) {}
  Tooltip(HWND window, const Args& args);

  // An empty text shows nothing. `area` is in client pixels; without it, the whole window.
  void SetText(const std::wstring& text, const RECT* area = nullptr);

  HWND hwnd() const { return tip_.get(); }

 private:
  HWND window_;
  bool centered_;
  UINT_PTR tool_ = 0;
  win::Unique<HWND, DestroyWindow> tip_;
};

}  // namespace ui
