// Menus. They follow the real pointer, so they get real input.

#include "support/driver/plumbing.h"
#include "support/menu_probe/menu_probe.h"
#include "support/sandbox.h"
#include "win/path.h"
#include "win/text.h"

namespace support {
namespace {

// The class that Windows gives to its popup menus.
constexpr wchar_t kMenuClass[] = L"#32768";

// Hooks the window's thread with the probe library, then asks until an answer comes back. It
// serves a window with a menu bar as well as an open popup. If the window goes away while being
// asked, the result is empty.
std::vector<MenuItem> ReadMenu(HWND window) {
  // Loaded on the first call and kept, since later hooks use the same module.
  static const HMODULE kProbe = LoadLibraryW(win::JoinPath(kTestsFolder, kMenuProbeFile).c_str());
  const auto procedure = reinterpret_cast<void*>(GetProcAddress(kProbe, "MenuProbe"));
  // The hook has to stay in place until an answer has arrived. It is taken off when the function
  // returns.
  const win::Unique<HHOOK, UnhookWindowsHookEx> hook(
      SetWindowsHookExW(WH_CALLWNDPROC, reinterpret_cast<HOOKPROC>(procedure), kProbe,
                        GetWindowThreadProcessId(window, nullptr)));
  // Under Wine a thread learns of a new hook only when it next asks for a message.
  std::optional<std::vector<Row>> lines;
  WaitUntil([&] { return (lines = driver::Ask(window, kMenuQuestion)) || !IsWindow(window); },
            "the menu can be read");

  std::vector<MenuItem> items;
  for (Row& fields : lines.value_or(std::vector<Row>())) {
    // The fields are the four edges of the box, enabled, checked, selected and the text. Padding
    // to eight keeps the indexing below in range for a short line.
    fields.resize(8);
    const auto number = [&](int index) {
      return static_cast<LONG>(win::LeadingInt(fields[index]));
    };
    items.push_back({.text = Caption(fields[7]).text,
                     .enabled = number(4) != 0,
                     .checked = number(5) != 0,
                     .selected = number(6) != 0,
                     .bounds = {number(0), number(1), number(2), number(3)}});
  }
  return items;
}

std::vector<HWND> OpenMenus(DWORD process_id) {
  // The windows come front to back and erasing keeps that order, so the first one is the topmost
  // menu.
  std::vector<HWND> menus = driver::TopWindows(process_id);
  std::erase_if(menus, [](HWND window) { return Window(window).ClassName() != kMenuClass; });
  return menus;
}

HWND WaitInnermostMenu(DWORD process_id) {
  std::vector<HWND> menus;
  WaitUntil([&] { return !(menus = OpenMenus(process_id)).empty(); }, "a menu opens");
  // A submenu lies in front of the menu it came from, so the front one is the innermost.
  return menus.front();
}

void ClickItem(HWND menu, const Caption& caption) {
  // Collects the items passed over, so that a failure can list what the menu did offer.
  std::wstring offered;
  for (const MenuItem& item : ReadMenu(menu)) {
    offered += L" \"" + item.text + (item.enabled ? L"\"" : L"\" (disabled)");
    // A disabled item does not end the search, because an enabled one with the same caption may
    // follow.
    if (item.text != caption.text || !item.enabled) continue;
    const RECT& box = item.bounds;
    // The bounds are screen coordinates. A box from 100 to 180 across and 20 to 44 down is clicked
    // at (140, 32).
    driver::MovePointer(menu, {(box.left + box.right) / 2, (box.top + box.bottom) / 2});
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    return;
  }
  driver::Fail(win::ToUtf8(L"No menu item \"" + caption.text + L"\" among" + offered));
}

}  // namespace

void Window::OpenMenu(const Caption& title) const {
  constexpr DWORD kOpeningMs = 5000;
  DWORD process_id = 0;
  GetWindowThreadProcessId(window_, &process_id);
  // A window that has only just appeared can lose the click.
  WaitUntil(
      [&] {
        // Each try brings the window forward and clicks anew, then gives the menu five seconds to
        // show. A missing title fails at once in ClickItem instead of being tried again.
        driver::BringToFront(window_);
        ClickItem(window_, title);
        return Eventually([&] { return !OpenMenus(process_id).empty(); }, kOpeningMs);
      },
      "the menu opens");
}

std::vector<MenuItem> App::MenuItems() const { return ReadMenu(WaitInnermostMenu(process_.id())); }

void App::PickMenu(const Caption& item) const {
  const HWND menu = WaitInnermostMenu(process_.id());
  GUITHREADINFO thread{.cbSize = sizeof(thread)};
  // The menu's owner has to be read before the click, since picking an item can destroy the menu.
  GetGUIThreadInfo(GetWindowThreadProcessId(menu, nullptr), &thread);
  ClickItem(menu, item);
  WaitUntil(
      [&] {
        const std::vector<HWND> menus = OpenMenus(process_.id());
        // A submenu opens in front of its parent, so a different front window means that the item
        // led further.
        return menus.empty() || menus.front() != menu;
      },
      "the menu closes or a submenu opens");
  // The menu can be gone before its command has been handled, so this waits for the owner's thread
  // to catch up.
  if (thread.hwndMenuOwner) driver::PostAndSettle(thread.hwndMenuOwner, [] {});
}

void App::CloseMenu() const {
  // There has to be a menu to close: if none opens in time, this fails.
  WaitInnermostMenu(process_.id());
  for (HWND menu : OpenMenus(process_.id())) PostMessageW(menu, WM_CANCELMODE, 0, 0);
  WaitUntil([&] { return OpenMenus(process_.id()).empty(); }, "the menu closes");
}

}  // namespace support
