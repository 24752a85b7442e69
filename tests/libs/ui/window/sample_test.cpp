#include <gtest/gtest.h>

#include "support/driver.h"

namespace {

class SampleWindow : public testing::Test {
 protected:
  support::App app_{L"C:\\Tests\\ui_sample.exe"};
  support::Window window_ = app_.WaitWindow(L"Sample");
  support::Window status_ = window_.Find(L"status");
};

TEST_F(SampleWindow, WorksByMouse) {
  window_.Find(L"A link").Click();
  status_.WaitText(L"link");
  window_.Find(L"Check").Click();
  status_.WaitText(L"checked");
  window_.Find(L"Green").Click();
  status_.WaitText(L"green");
  EXPECT_FALSE(window_.Find(L"Red").IsChecked());
  window_.Combo().Select(L"b");
  status_.WaitText(L"b");
  window_.Close();
  EXPECT_EQ(app_.WaitExit(), 0u);
}

TEST_F(SampleWindow, WorksByKeyboard) {
  window_.Press('C', {.alt = true});
  status_.WaitText(L"checked");
  window_.Press(VK_TAB);
  window_.Press(VK_DOWN);
  status_.WaitText(L"green");
  window_.Press('N', {.alt = true});
  window_.Press('7');
  window_.Press(VK_RETURN);
  status_.WaitText(L"ok 7");
}

TEST_F(SampleWindow, ModalFormDisablesItsOwnerAndAnswersEnterAndEscape) {
  for (const auto& [key, answer] : {std::pair(VK_RETURN, L"yes"), std::pair(VK_ESCAPE, L"no")}) {
    window_.Find(L"Ask").Click();
    const support::Window question = app_.WaitWindow(L"Question");
    EXPECT_FALSE(window_.IsEnabled());
    question.Press(key);
    status_.WaitText(answer);
    EXPECT_TRUE(window_.IsEnabled());
  }
}

TEST_F(SampleWindow, VirtualListShowsTicksSelectsAndOffersItsMenu) {
  const support::Window list = window_.ListView();
  EXPECT_EQ(list.Cells(99'999), (support::Row{L"999990", L"999991"}));
  list.SetRowChecked(1, true);
  EXPECT_TRUE(list.IsRowChecked(1));
  list.SelectRow(3);
  list.Press(VK_DOWN);
  status_.WaitText(L"row 4");
  list.Press(VK_SPACE);
  EXPECT_TRUE(list.IsRowChecked(4));
  window_.Screenshot(L"ui-sample");

  list.RightClickRow(0);
  app_.PickMenu(L"Empty");
  status_.WaitText(L"row -1");
}

}  // namespace
