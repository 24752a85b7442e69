#include "ui/tray_icon.h"

#include <shellapi.h>

namespace ui {
namespace {

UINT TaskbarCreated() {
  static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
  return message;
}

template <size_t N>
void CopyCut(const std::wstring& text, wchar_t (&field)[N]) {
  text.copy(field, N - 1);
}

}  // namespace

TrayIcon::TrayIcon(const Args& args)
    : Control(nullptr, {.text = kTrayWindowCaption, .visible = false},
              {.style = WS_POPUP, .extended_style = WS_EX_TOOLWINDOW}),
      icon_(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1),
                                          IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                          GetSystemMetrics(SM_CYSMICON), 0))) {
  // Explorer is not elevated, and this program may be.
  for (const UINT message : {TaskbarCreated(), kTrayMessage}) {
    ChangeWindowMessageFilterEx(hwnd(), message, MSGFLT_ALLOW, nullptr);
  }
  SetTooltip(args.tooltip);
  SetVisible(args.visible);
}

TrayIcon::~TrayIcon() {
  if (visible()) Notify(NIM_DELETE);
}

void TrayIcon::Notify(DWORD action) {
  NOTIFYICONDATAW data{.cbSize = sizeof data,
                       .hWnd = hwnd(),
                       .uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP,
                       .uCallbackMessage = kTrayMessage,
                       .hIcon = icon_.get()};
  CopyCut(tooltip(), data.szTip);
  // A taskbar that is busy at log-on can have turned the icon down.
  if (!Shell_NotifyIconW(action, &data) && action == NIM_MODIFY) Shell_NotifyIconW(NIM_ADD, &data);
}

void TrayIcon::SetIcon(HICON icon) {
  icon_.reset(CopyIcon(icon));
  if (visible()) Notify(NIM_MODIFY);
}

void TrayIcon::OnVisibleChanged() { Notify(visible() ? NIM_ADD : NIM_DELETE); }

void TrayIcon::OnTooltipChanged() {
  if (visible()) Notify(NIM_MODIFY);
}

std::optional<LRESULT> TrayIcon::OnMessage(UINT message, WPARAM, LPARAM lparam) {
  if (message == TaskbarCreated() && visible()) Notify(NIM_ADD);
  if (message == WM_CLOSE) return 0;
  if (message != kTrayMessage) return std::nullopt;
  switch (LOWORD(lparam)) {
    case WM_LBUTTONUP:
      Click();
      break;
    case WM_LBUTTONDBLCLK:
      DoubleClick();
      break;
    case WM_RBUTTONUP:
      RightClick();
      break;
  }
  return 0;
}

}  // namespace ui
