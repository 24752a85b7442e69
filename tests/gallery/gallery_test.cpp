#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
