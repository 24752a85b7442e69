#include <windows.h>

#include <commctrl.h>

#include "window_fixture.h"

namespace uninstaller {
namespace {

std::wstring ErrorText(DWORD code) { return win::Status(code).Text(); }

TEST_F(Appevict, ListsBothViewsAndShowsTheSelectedEntry) {
  Start();
  EXPECT_EQ(
      list_.Rows(),
      (std::vector<Names>{{L"Chess Tutor", L"C:\\windows\\notepad.exe /remove", L"Rook & Pawn",
                           L"2.4", L"https://chess.example/", L"2020/01/05"},
                          {L"Photo Studio", L"C:\\Gone\\unins000.exe", L"?", L"?", L"?", L"?"}}));
  main_.Find(L"2 Installed Programs");
  // The menu bar's words lie beyond the right edge; "Uninstall" is also the first bar's text.
  for (const Text word :
       {Text::MenuFile, Text::MenuEdit, Text::MenuView, Text::MenuTools, Text::MenuHelp}) {
    EXPECT_FALSE(main_.Has(word)) << TextOf(word);
  }
  main_.Edit(2).WaitText(L"Rook & Pawn");
  main_.Find(Text::EditEntry).Hover();
  main_.Screenshot(L"appevict");
  list_.Press(VK_DOWN);
  main_.Edit(4).WaitText(L"Studio");

  const Window details = Open(L"Chess Tutor", Text::ShowEntryDetails, Text::ProgramInformation);
  details.Screenshot(L"appevict-details");
  details.Find(L"open help link").Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::NoHelpLink));
  details.Find(Text::UninstallerOk).Click();

  Pick(Text::MenuHelp, Text::UninstallerAbout);
  const Window about = app_->WaitWindow(L"About");
  about.Screenshot(L"appevict-about");
  about.FindContaining(L"Click anywhere").Click();
  about.WaitGone();

  main_.Press('V', {.alt = true});
  app_->MenuItems();
  support::ScreenshotOfDesktop(L"appevict-view-menu");
  app_->PickMenu(Text::List);
  main_.Screenshot(L"appevict-list");
  Pick(Text::MenuView, Text::SmallIcons);
  main_.Screenshot(L"appevict-small-icons");
  Pick(Text::MenuView, Text::LargeIcons);
  Pick(Text::MenuView, Text::Maximize);
  WaitUntil([&] { return IsZoomed(main_.hwnd()); }, "the window is maximised");
  EXPECT_EQ(list_.Send(LVM_GETVIEW), LV_VIEW_ICON);
  main_.Screenshot(L"appevict-maximised");
  Pick(Text::MenuFile, Text::UninstallerExit);
  EXPECT_EQ(app_->WaitExit(), 0u);
}

TEST_F(Appevict, RunsTheUninstallerAndClearsTheEntry) {
  const support::TempTree programs;
  programs.Write(L"one\\one.exe");
  programs.Write(L"two\\two.exe");
  const std::wstring remover = L"%SystemDrive%\\Tests\\sample_uninstaller.exe ";
  view64_.Write(L"Studio", win::RegValue::String(L"UninstallString", remover + programs / L"one",
                                                 REG_EXPAND_SZ));
  view32_.Write(L"Chess", win::RegValue::String(L"UninstallString", remover + programs / L"two",
                                                REG_EXPAND_SZ));
  Start();

  const Window dialog = Open(L"Photo Studio", Text::Uninstall, Text::Uninstall);
  dialog.Screenshot(L"appevict-uninstall");
  dialog.Find(Text::Uninstall).Click();
  WaitUntil([&] { return !programs.Has(L"one"); }, "the program is gone");
  dialog.Screenshot(L"appevict-clear");
  dialog.Find(Text::Clear).Click();
  list_.WaitRowCount(1);
  EXPECT_FALSE(win::KeyExists(view64_ / L"Studio"));

  Pick(Text::MenuTools, Text::UninstallerOptions);
  const Window options = app_->WaitWindow(Text::UninstallerOptions);
  options.Screenshot(L"appevict-options");
  options.Find(Text::ConfirmBeforeUninstall).SetChecked(false);
  options.Find(Text::UninstallerOk).Click();
  list_.DoubleClickRow(0);
  WaitUntil([&] { return !programs.Has(L"two"); }, "the program is gone unasked");
  EXPECT_TRUE(win::KeyExists(view32_ / L"Chess"));
}

TEST_F(Appevict, UninstallsAndClearsByKeyboardAlone) {
  const support::TempTree programs;
  programs.Write(L"one\\one.exe");
  view64_.Write(L"Studio", L"UninstallString",
                L"C:\\Tests\\sample_uninstaller.exe " + programs / L"one");
  Start();
  main_.Press(VK_DOWN);
  main_.Press(VK_RETURN);
  const Window dialog = app_->WaitWindow(Text::Uninstall);
  dialog.Press(VK_TAB);
  dialog.Press(VK_RETURN);
  WaitUntil([&] { return !programs.Has(L"one"); }, "the program is gone");
  WaitUntil([&] { return dialog.Find(Text::Clear).IsEnabled(); }, "Clear is offered");
  dialog.Press(VK_TAB);
  dialog.Press(VK_RETURN);
  list_.WaitRowCount(1);

  // A menu opened by its key starts on its first item, so Down goes on to the second one.
  main_.Press('E', {.alt = true});
  const std::vector<support::MenuItem> items = app_->MenuItems();
  ASSERT_GE(items.size(), 2u);
  EXPECT_TRUE(items[0].selected);
  support::ScreenshotOfDesktop(L"appevict-edit-menu-by-key");
  main_.Press(VK_DOWN);
  main_.Press(VK_RETURN);
  const Window question = app_->WaitWindow(Text::DeleteRegistryTitle);
  // On these forms the arrow keys move the focus from button to button, as Tab does.
  question.Press(VK_RIGHT);
  EXPECT_EQ(question.Focused().Text(), L"Uninstall");
  question.Press(VK_UP);
  EXPECT_EQ(question.Focused().Text(), L"Cancel");
  question.Press(VK_RETURN);
  question.WaitGone();
  EXPECT_TRUE(win::KeyExists(view32_ / L"Chess"));

  PostMessageW(list_.hwnd(), WM_CONTEXTMENU, 0, -1);  // What Windows makes of the menu key.
  app_->PickMenu(Text::InformationDetails);
  const Window details = app_->WaitWindow(Text::ProgramInformation);
  details.Press(VK_ESCAPE);
  details.WaitGone();
}

TEST_F(Appevict, DeadEntryIsReportedAndCanStillBeClearedOrDeleted) {
  Start();
  const Window dead = Open(L"Photo Studio", Text::Uninstall, Text::Uninstall);
  dead.Find(Text::Uninstall).Click();
  EXPECT_EQ(app_->WaitMessage().Text(), TextOf(Text::UninstallerErrorTitle));
  app_->AnswerMessage();
  dead.Find(Text::Clear).Click();
  list_.WaitRowCount(1);

  view32_.Write(L"Chess\\Components", L"", L"x");
  const std::wstring before = Dump();
  const Window dialog = Open(L"Chess Tutor", Text::DeleteEntry, Text::DeleteRegistryTitle);
  dialog.Screenshot(L"appevict-delete");
  dialog.Find(L"Delete").Click();
  EXPECT_EQ(app_->AnswerMessage(), ErrorText(ERROR_ACCESS_DENIED));
  EXPECT_EQ(Dump(), before);

  support::Must(win::DeleteRegKey(view32_ / L"Chess\\Components"));
  dialog.Find(L"Delete").Click();
  main_.Find(L"0 Installed Programs");
  EXPECT_FALSE(win::KeyExists(view32_ / L"Chess"));
}

TEST_F(Appevict, EditsAnEntryInItsOwnView) {
  view64_.Write(L"Studio", win::RegValue::String(L"UninstallString", L"%A%", REG_EXPAND_SZ));
  Start();
  const Window dialog = Open(L"Photo Studio", Text::EditEntry, Text::EditRegistryEntryTitle);
  dialog.Screenshot(L"appevict-edit");
  dialog.Edit(0).Type(L"Renamed");
  {
    const std::wstring before = Dump();
    const support::DeniedKey denied(view64_ / L"Studio");
    dialog.Find(L"OK").Click();
    EXPECT_EQ(app_->AnswerMessage(), ErrorText(ERROR_ACCESS_DENIED));
    EXPECT_EQ(Dump(), before);
  }
  dialog.Edit(1).Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  dialog.Edit(1).WaitText(L"?");
  dialog.Find(L"OK").Click();
  EXPECT_EQ(list_.FindRow(L"Renamed"), 1);
  EXPECT_EQ(*win::ReadRegValue(view64_ / L"Studio", L"UninstallString"),
            win::RegValue::String(L"UninstallString", L"?", REG_EXPAND_SZ));
  EXPECT_FALSE(win::KeyExists(view32_ / L"Studio"));
}

TEST_F(Appevict, AddsAnEntryButOverwritesNone) {
  Start();
  const std::wstring before = Dump();
  list_.RightClickRow(0);
  app_->PickMenu(Text::RegistryEntry);
  app_->MenuItems();
  support::ScreenshotOfDesktop(L"appevict-list-menu");
  app_->PickMenu(Text::NewEntry);
  const Window dialog = app_->WaitWindow(Text::NewEntry);
  dialog.Screenshot(L"appevict-new");
  for (const wchar_t* refused : {L"", L"chess", L"Studio", L"a\\b"}) {
    dialog.Edit(0).Type(refused);
    dialog.Find(L"OK").Click();
    app_->AnswerMessage();
  }
  EXPECT_EQ(Dump(), before);

  dialog.Edit(0).Type(L"Fresh");
  dialog.Find(L"OK").Click();
  main_.Edit(4).WaitText(L"Fresh");
  EXPECT_EQ(list_.Column(), (Names{L"Chess Tutor", L"Program Name", L"Photo Studio"}));
  EXPECT_TRUE(view32_.Has(L"Fresh", L"UninstallString"));
}

}  // namespace
}  // namespace uninstaller
