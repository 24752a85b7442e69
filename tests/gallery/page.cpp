#include "gallery/page.h"

#include <commctrl.h>

#include "ui/label.h"

namespace gallery {
namespace {

LRESULT CALLBACK IgnoreInput(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id,
                             DWORD_PTR /*data*/) {
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, IgnoreInput, id);
  const bool input = (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
                     message == WM_MOUSELEAVE || message == WM_CAPTURECHANGED ||
                     message == WM_KILLFOCUS || message == WM_TIMER;
  return input ? 0 : DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void Hold(ui::Control& control, Pose pose) {
  if (pose == Pose::kNormal) return;
  if (pose == Pose::kDisabled) return control.SetEnabled(false);
  const SIZE size = control.client_size();
  const LPARAM middle = MAKELPARAM(size.cx / 2, size.cy / 2);
  if (pose == Pose::kFocused) {
    control.Send(WM_SETFOCUS);
  } else {
    control.Send(WM_MOUSEMOVE, 0, middle);
  }
  if (pose == Pose::kPressed) control.Send(WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SetWindowSubclass(control.hwnd(), IgnoreInput, 0, 0);
  ReleaseCapture();
}

void Page::Note(const ui::Box& at, const std::wstring& text) {
  Add<ui::Label>({.at = at, .text = text, .color = ui::kMutedInk, .middle = true});
}

std::map<std::wstring, FillPage>& Entries() {
  static std::map<std::wstring, FillPage> entries;
  return entries;
}

}  // namespace gallery
