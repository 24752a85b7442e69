#include "ui/tooltip.h"

#include <commctrl.h>
#include <uxtheme.h>

#include "ui/color.h"

namespace ui {

Tooltip::Tooltip(HWND window, const Args& args)
    : window_(window),
      centered_(args.centered),
      tip_(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | (args.balloon ? TTS_BALLOON : 0), 0, 0, 0, 0,
                           window, nullptr, nullptr, nullptr)) {
  constexpr int kWrapWidth = 420;
  SendMessageW(hwnd(), TTM_SETMAXTIPWIDTH, 0, kWrapWidth);
  if (!args.title.empty()) {
    SendMessageW(hwnd(), TTM_SETTITLEW, args.icon, reinterpret_cast<LPARAM>(args.title.c_str()));
  }
  // A themed tooltip ignores its colours.
  if (args.color != CLR_INVALID || args.back != CLR_INVALID) SetWindowTheme(hwnd(), L"", L"");
  if (args.color != CLR_INVALID) {
    SendMessageW(hwnd(), TTM_SETTIPTEXTCOLOR, PlainColor(args.color), 0);
  }
  if (args.back != CLR_INVALID) SendMessageW(hwnd(), TTM_SETTIPBKCOLOR, PlainColor(args.back), 0);
}

void Tooltip::SetText(const std::wstring& text, const RECT* area) {
  TOOLINFOW tool{.cbSize = static_cast<UINT>(TTTOOLINFOW_V2_SIZE), .hwnd = window_, .uId = tool_};
  if (tool_) SendMessageW(hwnd(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  tool_ = 0;
  if (text.empty()) return;

  tool_ = tool.uId = area ? 1 : reinterpret_cast<UINT_PTR>(window_);
  tool.uFlags = TTF_SUBCLASS | (area ? 0 : TTF_IDISHWND) | (centered_ ? TTF_CENTERTIP : 0);
  if (area) tool.rect = *area;
  tool.lpszText = const_cast<wchar_t*>(text.c_str());
  SendMessageW(hwnd(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace ui
