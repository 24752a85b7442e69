#include <windows.h>

#include <commctrl.h>

#include "fixture.h"
#include "support/seams.h"
#include "win/exists.h"
#include "win/launch.h"
#include "win/text.h"

namespace uninstaller {
namespace {

using common::Text;
using support::Names;
using support::WaitUntil;
using support::Window;

std::wstring ErrorText(DWORD code) { return win::Status(code).Text(); }

class Appevict : public UninstallKeysTest {
 protected:
  Appevict() {
    Plant(view32_, L"Chess", L"Chess Tutor", L"C:\\windows\\notepad.exe /remove");
    view32_.Write(L"Chess", L"Publisher", L"Rook & Pawn");
    view32_.Write(L"Chess", L"DisplayVersion", L"2.4");
    view32_.Write(L"Chess", L"InstallDate", L"20200105");
    view32_.Write(L"Chess", L"URLInfoAbout", L"https://chess.example/");
    Plant(view64_, L"Studio", L"Photo Studio", L"C:\\Gone\\unins000.exe");
  }

  void Start() {
    main_ = app_.emplace(L"appevict").WaitWindow(L"appevict");
    list_ = main_.ListView();
  }

  void Pick(Text menu, Text item) const {
    main_.Find(menu).Click();
    app_->PickMenu(item);
  }

  // Selects a program and opens a dialog from its bar.
  Window Open(const wchar_t* program, Text bar, Text dialog) const {
    list_.Select(program);
    main_.Find(bar, bar == Text::Uninstall).Click();
    return app_->WaitWindow(dialog);
  }

  Window OpenBackup() const {
    Pick(Text::MenuFile, Text::BackupUninstallReg);
    const Window window = app_->WaitWindow(Text::Backup);
    window.FindContaining(L">> Backup For : ");
    return window;
  }

  static void SaveAs(const Window& backup, const wchar_t* name) {
    backup.Edit(1).Type(name);
    backup.Find(L"Save").Click();
  }

  const support::Seams seams_;
  const support::TempTree backups_{L"C:\\Suite\\Backup Registry"};
  std::optional<support::App> app_;
  Window main_{nullptr};
  Window list_{nullptr};
};

TEST_F(Appevict, ListsBothViewsAndShowsTheSelectedEntry) {
  Start();
  EXPECT_EQ(
      list_.Rows(),
      (std::vector<Names>{{L"Chess Tutor", L"C:\\windows\\notepad.exe /remove", L"Rook & Pawn",
                           L"2.4", L"https://chess.example/", L"2020/01/05"},
                          {L"Photo Studio", L"C:\\Gone\\unins000.exe", L"?", L"?", L"?", L"?"}}));
  main_.Find(L"2 Installed Programs");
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

TEST_F(Appevict, ShowsSavesAndOpensAReport) {
  const support::TempTree tree;
  Start();
  const Window choice = Open(L"Chess Tutor", Text::Report, Text::ReportInformation);
  choice.Find(Text::ReportAllDetails).Click();
  choice.Screenshot(L"appevict-report-choice");
  choice.Find(Text::UninstallerOk).Click();
  const Window viewer = app_->WaitWindowWith(Text::Print);
  WaitUntil([&] { return win::Contains(viewer.Edit().Text(), L"--> Studio\r\n"); }, "the report");
  viewer.Screenshot(L"appevict-report");

  viewer.Find(Text::Save).Click();
  app_->AnswerFileDialog(tree / L"programs");
  WaitUntil([&] { return tree.Has(L"programs.txt"); }, "the report is saved");
  EXPECT_EQ(tree.Read(L"programs.txt"), win::ToAnsi(viewer.Edit().Text()) + "\r\n");

  viewer.Find(Text::Print).Click();  // The sandbox has no printer.
  EXPECT_TRUE(app_->AnswerMessage().ends_with(TextOf(Text::PrintFailed)));

  const std::wstring big = tree.Write(L"big.txt", std::string(30'000, 'x'));
  viewer.Find(Text::Open).Click();
  app_->AnswerFileDialog(big);
  EXPECT_EQ(app_->AnswerMessage(), L"{" + big + L" } " + TextOf(Text::FileTooLargeToShow));
  viewer.Find(Text::Open).Click();
  app_->AnswerFileDialog(tree.Write(L"small.txt", "hello"));
  viewer.Edit().WaitText(L"hello");
}

TEST_F(Appevict, RegeditRestoresBackupsExactly) {
  view32_.Write(L"Chess", win::RegValue::String(L"Quoted \"\\", L"two\r\nlines \u4e2d"));
  view32_.Write(L"Chess\\Sub", win::RegValue::MultiString(L"Many", {L"a", L"b"}));
  view64_.Write(L"Studio", win::RegValue::String(L"Path", L"%A%", REG_EXPAND_SZ));
  view64_.Write(L"Studio", win::RegValue::Dword(L"Size", 7));
  const std::wstring before = Dump();
  const support::ScratchKey extension({HKEY_CLASSES_ROOT, L".reg"});
  const support::ScratchKey type({HKEY_CLASSES_ROOT, L"regfile"});
  extension.Write(L"", L"", L"regfile");
  type.Write(L"shell\\open\\command", L"", win::WindowsProgram(L"regedit.exe") + L" /S \"%1\"");
  Start();

  const Window backup = OpenBackup();
  backup.Screenshot(L"appevict-backup");
  SaveAs(backup, L"My Chess");
  backup.Edit(0).WaitText(L"");
  backup.Find(Text::BackupAllUninstallKeys).SetChecked(true);
  SaveAs(backup, L"All");
  backup.Edit(0).WaitText(L"");
  ASSERT_EQ(backups_.Files(), (Names{L"all.reg", L"my chess.reg"}));

  support::Must(win::DeleteRegTree(view32_ / L"Chess"));
  backup.Find(Text::ShowPreviousBackups).SetChecked(true);
  const Window tree = backup.Tree();
  tree.Select(L"my chess.reg");
  WaitUntil([&] { return win::Contains(backup.Edit(0).Text(), L"Wow6432Node"); }, "its text shows");
  backup.Screenshot(L"appevict-backups");
  tree.DoubleClickRow(2);
  WaitUntil([&] { return Dump() == before; }, "the entry is back");

  support::Must(win::DeleteRegTree(view32_.path()));
  support::Must(win::DeleteRegTree(view64_.path()));
  support::MergeRegFile(backups_ / L"all.reg");
  EXPECT_EQ(Dump(), before);

  tree.RightClickRow(1);
  app_->PickMenu(Text::DeleteFileBackup);
  app_->AnswerMessage(IDYES);
  tree.WaitRowCount(2);
  EXPECT_EQ(backups_.Files(), Names{L"my chess.reg"});
}

TEST_F(Appevict, BackupThatFailsSaysSoAndKeepsItsText) {
  const support::HeldOpen held(backups_.Write(L"held.reg", "old"), FILE_SHARE_READ);
  Start();
  list_.Select(L"Photo Studio");
  const Window backup = OpenBackup();
  SaveAs(backup, L"..\\escape");
  app_->AnswerMessage();
  EXPECT_FALSE(win::Exists(L"C:\\Suite\\escape.reg"));
  SaveAs(backup, L"Held");
  app_->AnswerMessage(IDYES);
  app_->AnswerMessage();
  EXPECT_EQ(backups_.Read(L"held.reg"), "old");
  EXPECT_TRUE(win::Contains(backup.Edit(0).Text(), L"SOFTWARE\\Microsoft\\Windows"));
  backup.Find(L"Cancel").Click();

  support::Must(win::DeleteRegTree(view64_ / L"Studio"));
  Pick(Text::MenuFile, Text::BackupUninstallReg);
  app_->AnswerMessage();
  SaveAs(app_->WaitWindow(Text::Backup), L"gone");
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::NothingToSave));
  EXPECT_EQ(backups_.Files(), Names{L"held.reg"});
}

}  // namespace
}  // namespace uninstaller
