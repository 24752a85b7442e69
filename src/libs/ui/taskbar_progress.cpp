#include "ui/taskbar_progress.h"

#include <commctrl.h>
#include <shobjidl.h>

#include <vector>

#include "ui/app.h"

namespace ui {

ITaskBarList3::ITaskBarList3(HWND window) : window_(window) {
  auto taskbar = win::CreateInstance<ITaskbarList3>(CLSID_TaskbarList);
  if (taskbar && SUCCEEDED((*taskbar)->HrInit())) taskbar_ = std::move(*taskbar);
}

ITaskBarList3::~ITaskBarList3() {
  if (has_buttons_) {
    RemoveWindowSubclass(window_, ButtonsWindowProc, reinterpret_cast<UINT_PTR>(this));
  }
}

HRESULT ITaskBarList3::SetProgressState(State state) {
  return taskbar_ ? taskbar_->SetProgressState(window_, static_cast<TBPFLAG>(state)) : E_POINTER;
}

HRESULT ITaskBarList3::SetProgressValue(uint64_t completed, uint64_t total) {
  return taskbar_ ? taskbar_->SetProgressValue(window_, completed, total) : E_POINTER;
}

HRESULT ITaskBarList3::SetOverlayIcon(HICON icon, const std::wstring& description) {
  return taskbar_ ? taskbar_->SetOverlayIcon(window_, icon, description.c_str()) : E_POINTER;
}

HRESULT ITaskBarList3::SetThumbnailClip(RECT area) {
  return taskbar_ ? taskbar_->SetThumbnailClip(window_, &area) : E_POINTER;
}

HRESULT ITaskBarList3::SetThumbnailTooltip(const std::wstring& tip) {
  return taskbar_ ? taskbar_->SetThumbnailTooltip(window_, tip.c_str()) : E_POINTER;
}

HRESULT ITaskBarList3::ThumbBarAddButtons(int count, std::span<const HICON> icons) {
  if (count < 1 || count > kMaxButtons || has_buttons_) return 0;
  if (icons.size() > kMaxButtons) return E_INVALIDARG;
  if (!taskbar_) return E_POINTER;

  std::vector<THUMBBUTTON> buttons(count);
  for (UINT i = 0; i < buttons.size(); ++i) {
    buttons[i] = {.dwMask = THB_ICON, .iId = i, .hIcon = i < icons.size() ? icons[i] : nullptr};
  }
  const HRESULT result = taskbar_->ThumbBarAddButtons(window_, count, buttons.data());
  SetWindowSubclass(window_, ButtonsWindowProc, reinterpret_cast<UINT_PTR>(this), 0);
  has_buttons_ = true;
  return result;
}

LRESULT ITaskBarList3::ButtonsWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                         UINT_PTR self, DWORD_PTR) {
  if (message == WM_COMMAND && HIWORD(wparam) == THBN_CLICKED) {
    Guarded([&] { reinterpret_cast<ITaskBarList3*>(self)->ButtonPressed(LOWORD(wparam)); });
  }
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace ui
