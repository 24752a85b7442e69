#include <windows.h>

#include <gtest/gtest.h>

#include "apps/utilities/appbarrier/barred_programs.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/header_band.h"
#include "support/registry.h"

namespace utilities {
namespace {

using common::Text;
using support::App;
using support::Window;
using win::RegValue;
using Values = std::vector<RegValue>;
using Rows = std::vector<support::Row>;

constexpr wchar_t kList[] = L"Explorer\\DisAllowRun";

class Policies : public testing::Test {
 protected:
  // Wine gives them sorted by name.
  Values In(const wchar_t* subkey) const {
    const auto key = win::Key::Open(policies_ / subkey);
    return key ? key->Values() : Values();
  }

  static void Confirmed(const App& app) {
    EXPECT_EQ(app.AnswerMessage(), TextOf(Text::DoneAfterLogOff));
  }
  static void Refused(const App& app) {
    EXPECT_EQ(app.AnswerMessage(), win::Status(ERROR_ACCESS_DENIED).Text());
  }

  const support::ScratchKey policies_{
      {HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Policies"}};
};
using Drivefence = Policies;
using Appbarrier = Policies;

TEST_F(Drivefence, EachActionWritesExactlyItsValue) {
  const App app(L"drivefence");
  const Window window = app.WaitWindow(L"PC Vorlen 2014 - Drive Restrictions");
  const auto act = [&](Text button) {
    window.Find(button).Click();
    Confirmed(app);
    return In(L"Explorer");
  };
  const auto hidden = [](uint32_t mask) { return RegValue::Dword(L"NoDrives", mask); };
  const auto blocked = [](uint32_t mask) { return RegValue::Dword(L"NoViewOnDrive", mask); };
  window.Screenshot(L"drivefence-start");
  EXPECT_FALSE(support::BandShowsATile(window));

  window.Find(Text::HideDrives).Click();
  EXPECT_EQ(act(Text::HideSelectedDrives), Values{});
  window.Find(L"A:\\").Click();
  window.Find(L"Z:\\").Click();
  EXPECT_EQ(act(Text::HideSelectedDrives), Values{hidden(1 + 33554432)});
  window.Screenshot(L"drivefence-hide");
  EXPECT_EQ(act(Text::UnhideAllDrives), Values{hidden(0)});

  window.Find(Text::Back).Click();
  window.Find(Text::RestrictDrives).Click();
  window.Find(L"Z:\\").Click();
  window.Find(L"C:\\").Click();
  EXPECT_EQ(act(Text::RestrictSelectedDrives), (Values{hidden(0), blocked(5)}));
  window.Screenshot(L"drivefence-restrict");
  EXPECT_EQ(act(Text::UnrestrictAllDrives), (Values{hidden(0), blocked(0)}));
  window.Find(L"A:\\").Click();
  window.Find(L"C:\\").Click();
  EXPECT_EQ(act(Text::RestrictSelectedDrives), Values{hidden(0)});

  window.Find(Text::Exit).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(Drivefence, HidesADriveByKeyboardAlone) {
  const App app(L"drivefence");
  const Window window = app.WaitWindow();
  // The new page's first drive takes the focus.
  for (const UINT key : {VK_TAB, VK_RETURN, VK_RIGHT, VK_RIGHT, VK_SPACE}) window.Press(key);
  for (wchar_t drive = L'C'; drive <= L'Z'; ++drive) window.Press(VK_TAB);
  for (const UINT key : {VK_TAB, VK_RETURN}) window.Press(key);
  Confirmed(app);
  EXPECT_EQ(In(L"Explorer"), Values{RegValue::Dword(L"NoDrives", 4)});
}

TEST_F(Drivefence, LocksWhenChosenButNotWhenFocused) {
  const App app(L"drivefence");
  const Window window = app.WaitWindow();
  const Window lock = window.Find(Text::LockRegistryTools);
  for (int i = 0; i < 4; ++i) window.Press(VK_TAB);
  window.Find(Text::UnlockRegistryTools).Focus();
  window.Press(VK_UP);
  EXPECT_FALSE(lock.IsChecked());
  EXPECT_EQ(In(L"System"), Values{});

  window.Press(VK_SPACE);
  EXPECT_EQ(In(L"System"), Values{RegValue::Dword(L"DisableRegistryTools", 1)});
  window.Find(Text::UnlockRegistryTools).Click();
  EXPECT_EQ(In(L"System"), Values{RegValue::Dword(L"DisableRegistryTools", 0)});
  EXPECT_FALSE(app.HasMessage());

  const support::DeniedKey denied(policies_ / L"System");
  lock.Click();
  Refused(app);
  EXPECT_FALSE(lock.IsChecked());
}

TEST_F(Drivefence, ARefusedWriteIsNotConfirmed) {
  policies_.Write(L"Explorer", RegValue::Dword(L"NoDrives", 4));
  const support::DeniedKey denied(policies_ / L"Explorer");
  const App app(L"drivefence");
  const Window window = app.WaitWindow();
  window.Find(Text::HideDrives).Click();
  for (const Text button : {Text::HideSelectedDrives, Text::UnhideAllDrives}) {
    window.Find(button).Click();
    Refused(app);
  }
  EXPECT_EQ(In(L"Explorer"), Values{RegValue::Dword(L"NoDrives", 4)});
}

TEST_F(Appbarrier, AddsListsAndDeletesEntries) {
  const support::TempTree tree;
  const std::wstring game = tree.Write(L"\u30B2\u30FC\u30E0 2.exe");
  const Values unlisted = {RegValue::String(L"1001", L"x.exe"), RegValue::String(L"abc", L"y.exe")};
  for (const RegValue& value : unlisted) policies_.Write(kList, value);
  policies_.Write(kList, L"1", L"solitaire.exe");
  policies_.Write(kList, L"5", L"chat.exe");
  policies_.Write(kList, L"2", L"notepad.exe");

  const App app(L"appbarrier");
  const Window window = app.WaitWindow(Text::ProgramRestrictions);
  const Window list = window.ListView();
  EXPECT_EQ(list.Rows(),
            (Rows{{L"5", L"chat.exe"}, {L"2", L"notepad.exe"}, {L"1", L"solitaire.exe"}}));
  list.SetRowChecked(0, true);
  window.Screenshot(L"appbarrier");
  EXPECT_FALSE(support::BandShowsATile(window));
  window.Find(Text::AddProgram).Click();
  app.CancelFileDialog();
  EXPECT_EQ(In(L"Explorer"), Values{});

  window.Find(Text::DeleteChecked).Click();
  Confirmed(app);
  window.Find(Text::AddProgram).Click();
  app.AnswerFileDialog(game);
  Confirmed(app);
  EXPECT_EQ(list.Column(0), (support::Row{L"6", L"2", L"1"}));
  EXPECT_EQ(*win::ReadRegValue(policies_ / kList, L"6"),
            RegValue::String(L"6", L"\u30B2\u30FC\u30E0 2.exe"));

  {
    const support::DeniedKey denied(policies_ / kList);
    list.SetRowChecked(0, true);
    window.Find(Text::DeleteChecked).Click();
    Refused(app);
    window.Find(Text::AddProgram).Click();
    app.AnswerFileDialog(game);
    Refused(app);
    EXPECT_EQ(list.RowCount(), 3);
  }

  window.Find(Text::CheckOrUncheckAll).Click();
  window.Find(Text::DeleteChecked).Click();
  Confirmed(app);
  EXPECT_EQ(In(kList), unlisted);
  EXPECT_EQ(In(L"Explorer"), Values{RegValue::Dword(L"DisallowRun", 1)});
}

TEST_F(Appbarrier, DeletesAndAddsByKeyboardAlone) {
  const support::TempTree tree;
  policies_.Write(kList, L"1", L"kept.exe");
  policies_.Write(kList, L"2", L"chat.exe");
  const App app(L"appbarrier");
  const Window window = app.WaitWindow();
  for (const UINT key : {VK_HOME, VK_SPACE, VK_TAB, VK_TAB, VK_RETURN}) window.Press(key);
  Confirmed(app);
  for (const UINT key : {VK_TAB, VK_TAB, VK_RETURN}) window.Press(key);
  app.AnswerFileDialog(tree.Write(L"game.exe"));
  Confirmed(app);
  EXPECT_EQ(In(kList),
            (Values{RegValue::String(L"1", L"kept.exe"), RegValue::String(L"3", L"game.exe")}));
}

TEST_F(Appbarrier, PastTheLastNumberTakesTheLowestFreeOne) {
  for (int number = 1; number <= 1000; ++number) {
    if (number != 7 && number != 500) policies_.Write(kList, std::to_wstring(number), L"old.exe");
  }
  BarredPrograms programs;
  EXPECT_TRUE(programs.Add(L"C:\\first.exe").ok());
  EXPECT_TRUE(programs.Add(L"C:\\second.exe").ok());
  EXPECT_EQ(programs.Add(L"C:\\third.exe"), BarredPrograms::kListFull);
  EXPECT_EQ(*win::ReadRegString(policies_ / kList, L"7"), L"first.exe");
  EXPECT_EQ(*win::ReadRegString(policies_ / kList, L"500"), L"second.exe");
  EXPECT_EQ(In(kList).size(), 1000u);
}

}  // namespace
}  // namespace utilities
