#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/driver.h"

namespace {

TEST(Gallery, ShowsEveryPage) {
  support::App app(L"C:\\Tests\\gallery.exe");
  const support::Window window = app.WaitWindow(L"Gallery - ");
  const support::Window titles = window.ListBox();
  for (std::wstring title : titles.Column()) {
    titles.Select(title);
    window.WaitText(L"Gallery - " + title);
    std::ranges::replace(title, L' ', L'-');
    window.Screenshot(L"gallery-" + title);
  }
  window.Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

bool ShowsTooltip(const support::App& app) {
  struct Search {
    DWORD process;
    bool found = false;
  } search{app.process().id()};
  EnumWindows(
      [](HWND window, LPARAM data) {
        auto& search = *reinterpret_cast<Search*>(data);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t name[64] = {};
        GetClassNameW(window, name, 64);
        search.found |= owner == search.process && IsWindowVisible(window) &&
                        std::wstring(name) == TOOLTIPS_CLASSW;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

TEST(Gallery, ShowsTheCurrentButtonsTooltipAndMenu) {
  support::App app(L"C:\\Tests\\gallery.exe");
  const support::Window window = app.WaitWindow(L"Gallery - ");
  window.ListBox().Select(L"Push button pictures");
  window.WaitText(L"Gallery - Push button pictures");

  window.Find(L"Balloon").Hover();
  support::WaitUntil([&] { return ShowsTooltip(app); }, "the balloon tooltip");
  support::ScreenshotOfDesktop(L"gallery-balloon-tooltip");

  window.Find(L"Menu").Click();
  std::vector<std::wstring> items;
  for (const support::MenuItem& item : app.MenuItems()) items.push_back(item.text);
  EXPECT_EQ(items, (std::vector<std::wstring>{L"First", L"Second"}));
  support::ScreenshotOfDesktop(L"gallery-drop-down-menu");
  app.CloseMenu();

  window.Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

}  // namespace
