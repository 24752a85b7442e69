/*
 * Answers the driver's question from inside the program that owns the menu: the hook sees the sent
 * message, describes the asked window's menu as text and sends that to the window named in the
 * message's wparam.
 */
#include "support/menu_probe/menu_probe.h"

#include <windows.h>

#include <string>

namespace {

std::wstring Describe(HWND window) {
  HMENU menu = GetMenu(window);
  // A popup menu's window has no menu bar, but gives its menu handle when asked by this message.
  if (!menu) menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  std::wstring lines;
  for (int index = 0; index < GetMenuItemCount(menu); ++index) {
    RECT box{};
    GetMenuItemRect(window, menu, index, &box);
    const UINT state = GetMenuState(menu, index, MF_BYPOSITION);
    const LONG enabled = !(state & (MF_GRAYED | MF_DISABLED));
    const LONG checked = (state & MF_CHECKED) != 0;
    const LONG selected = (state & MF_HILITE) != 0;
    for (LONG number : {box.left, box.top, box.right, box.bottom, enabled, checked, selected}) {
      lines += std::to_wstring(number) + L'\t';
    }
    wchar_t text[512] = {};
    GetMenuStringW(menu, index, text, std::size(text), MF_BYPOSITION);
    // Doubles a backslash and copies other characters as they are.
    for (const wchar_t* c = text; *c; ++c) lines.append(*c == L'\\' ? 2 : 1, *c);
    lines += L'\n';
  }
  return lines;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    MenuProbe(int code, WPARAM wparam, LPARAM lparam) {
  const auto* call = reinterpret_cast<const CWPSTRUCT*>(lparam);
  if (code == HC_ACTION && call->message == RegisterWindowMessageW(support::kMenuQuestion)) {
    std::wstring lines = Describe(call->hwnd);
    // The size counts bytes, without a closing null.
    COPYDATASTRUCT answer{0, static_cast<DWORD>(lines.size() * sizeof(wchar_t)), lines.data()};
    SendMessageW(reinterpret_cast<HWND>(call->wParam), WM_COPYDATA, 0,
                 reinterpret_cast<LPARAM>(&answer));
  }
  return CallNextHookEx(nullptr, code, wparam, lparam);
}
