/*
 * Starts the playground program anew for each test and works it from outside as a user would, with
 * mouse, keys, menus and dialogs. Most steps are checked through one label, where the playground
 * writes the latest event, so each check has to come before the next action overwrites it. State
 * that the label does not show, such as check marks, dates and selected rows, is read back from
 * the control itself.
 */
#include "support/driver.h"

#include <gtest/gtest.h>

#include "win/exists.h"

namespace support {
namespace {

class Driver : public testing::Test {
 protected:
  App app_{L"C:\\Tests\\driver_playground"};
  // Members are built in this order: the window comes from the running program, and the label from
  // the window.
  Window window_ = app_.WaitWindow(L"Playground");
  Window said_ = window_.Find(L"said");
};

TEST_F(Driver, UsesTheMouseAndTheKeyboard) {
  const Window link = window_.Find(L"A link");
  link.Hover();
  EXPECT_EQ(said_.Text(), L"hover");
  link.Click();
  EXPECT_EQ(said_.Text(), L"link");
  link.DoubleClick();
  EXPECT_EQ(said_.Text(), L"link twice");

  window_.Find(L"Check").SetChecked(true);
  EXPECT_TRUE(window_.Find(L"Check").IsChecked());
  window_.Edit().Type(L"n\u00e9w \u03a9");
  EXPECT_EQ(window_.Edit().Text(), L"n\u00e9w \u03a9");
  window_.Press(VK_F2, {.control = true});
  // VK_F2 is 113, and the 2 is the shift state that the playground reports for Control.
  EXPECT_EQ(said_.Text(), L"key 113 2");
  // Alt+A reaches the button through the mnemonic in its caption "&Ask", and IDNO then makes the
  // label "no".
  window_.Press('A', {.alt = true});
  EXPECT_EQ(app_.AnswerMessage(IDNO), L"Sure?");
  EXPECT_EQ(said_.Text(), L"no");

  const Window date = window_.FindClass(L"SysDateTimePick32");
  date.SetDate({.wYear = 2020, .wMonth = 2, .wDay = 29});
  EXPECT_EQ(date.Date().wDay, 29);

  window_.Screenshot(L"driver");
  EXPECT_TRUE(win::IsFile(L"C:\\Shots\\driver.png"));
  window_.Close();
  app_.WaitExit();
  EXPECT_THROW(app_.WaitWindow(L"Playground"), std::runtime_error);
}

TEST_F(Driver, ReadsAndWorksLists) {
  window_.Combo().Select(L"green");
  EXPECT_EQ(said_.Text(), L"green");
  window_.ListBox().Select(L"two");
  EXPECT_EQ(said_.Text(), L"two");
  EXPECT_EQ(window_.Tree().Column(), (Row{L"root", L"leaf"}));
  window_.Tree().Select(L"leaf");
  EXPECT_EQ(window_.Tree().SelectedRow(), 1);

  const Window list = window_.ListView();
  EXPECT_EQ(list.Headings(), (Row{L"A", L"B"}));
  EXPECT_EQ(list.Rows().back(), (Row{L"99:0", L"99:1"}));
  list.Select(L"70:1");
  EXPECT_EQ(list.SelectedRow(), 70);
  // Control adds row 68 to the selected row 70, hence two.
  list.SelectRow(68, {.control = true});
  said_.WaitText(L"2 chosen");
  list.SetRowChecked(3, true);
  EXPECT_TRUE(list.IsRowChecked(3));
  list.DoubleClickRow(5);
  EXPECT_EQ(said_.Text(), L"open 5");
  list.ClickHeading(1);
  EXPECT_EQ(said_.Text(), L"sort 1");
}

TEST_F(Driver, PicksMenuItems) {
  window_.ListView().RightClickRow(2);
  const std::vector<MenuItem> items = app_.MenuItems();
  // Stops the test here on a wrong count, since the next lines index into the items.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].text, L"Off");
  EXPECT_FALSE(items[0].enabled);
  app_.CloseMenu();

  window_.ListView().RightClickRow(2);
  app_.PickMenu(L"More");
  app_.PickMenu(L"Deep");
  EXPECT_EQ(said_.Text(), L"deep");
}

TEST_F(Driver, AnswersFileDialogs) {
  // The first pair names the element type, which the braced ones after it take on.
  for (const auto& [button, path] : {std::pair{L"Open", L"C:\\Suite\\Lang\\English.lng"},
                                     {L"Save", L"C:\\Suite\\new name.txt"},
                                     {L"Folder", L"C:\\Suite\\Lang"}}) {
    window_.Find(button).Click();
    app_.AnswerFileDialog(path);
    said_.WaitText(path);
  }
  window_.Find(L"Open").Click();
  app_.CancelFileDialog();
  said_.WaitText(L"nothing");
}

}  // namespace
}  // namespace support
