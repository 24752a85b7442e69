// Reports and backups, through the real windows.

#include "apps/uninstaller/widgets.h"
#include "support/skin_face.h"
#include "support/window_size.h"
#include "win/exists.h"
#include "win/launch.h"
#include "win/text.h"
#include "window_fixture.h"

namespace uninstaller {
namespace {

bool ShowsGlossyFace(const Window& button, controls::skin::State state, bool hovering) {
  return support::ShowsSkinFace(button, SkinLook(), state, hovering, false);
}

class Backups : public Appevict {
 protected:
  Window OpenBackup() const {
    Pick(Text::MenuFile, Text::BackupUninstallReg);
    Window window = app_->WaitWindow(Text::Backup);
    window.FindContaining(L">> Backup For : ");
    return window;
  }

  static void SaveAs(const Window& backup, const wchar_t* name) {
    backup.Edit(1).Type(name);
    backup.Find(L"Save").Click();
  }

  const support::TempTree backups_{L"C:\\Suite\\Backup Registry"};
};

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

TEST_F(Appevict, ReportViewerHasGlossySkinButtons) {
  using controls::skin::State;
  Start();
  Open(L"Chess Tutor", Text::Report, Text::ReportInformation).Find(Text::UninstallerOk).Click();
  const Window viewer = app_->WaitWindowWith(Text::Print);
  const Window close = viewer.Find(Text::CloseButton);
  viewer.Find(Text::Report).Hover();
  WaitUntil([&] { return ShowsGlossyFace(close, State::kUp, false); }, "the face at rest");
  close.Hover();
  WaitUntil([&] { return ShowsGlossyFace(close, State::kUp, true); }, "the face under the pointer");
  close.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  WaitUntil([&] { return ShowsGlossyFace(close, State::kDown, true); }, "the pressed face");
  close.Send(WM_LBUTTONUP, 0, MAKELPARAM(-8, -8));  // Let go beyond the button: no click.
  EXPECT_TRUE(viewer.IsVisible());
}

TEST_F(Backups, RegeditRestoresBackupsExactly) {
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
  support::ExpectWindowSize(backup, 8145, 5490);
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

// Under a taller title bar the window keeps its size; the lists give up what the frame takes, and
// the buttons stay inside the client.
TEST_F(Backups, KeepsItsSizeWhateverTheFrame) {
  const support::TallerCaption taller;
  Start();
  const Window backup = OpenBackup();
  support::ExpectWindowSize(backup, 8145, 5490);
  RECT client;
  GetClientRect(backup.hwnd(), &client);
  EXPECT_EQ(client.bottom, support::TallerCaption::ClientHeight(5490));
  POINT corner{};
  ClientToScreen(backup.hwnd(), &corner);
  const RECT cancel = backup.Find(L"Cancel").Bounds();
  EXPECT_LT(cancel.bottom - corner.y, client.bottom);
  EXPECT_GT(cancel.bottom - corner.y, client.bottom - 12);
  backup.Screenshot(L"appevict-backup-taller-caption");
}

TEST_F(Backups, BackupTooLongToShowIsStillSavedWhole) {
  const std::wstring huge(500'000, L'x');
  view64_.Write(L"Studio", L"Comments", huge);
  Start();
  const Window backup = OpenBackup();
  backup.Find(Text::BackupAllUninstallKeys).Click();
  EXPECT_TRUE(app_->AnswerMessage().ends_with(TextOf(Text::FileTooLargeToShow)));
  SaveAs(backup, L"All");
  backup.Edit(1).WaitText(L"");
  EXPECT_GT(backups_.Read(L"all.reg").size(), 2 * huge.size());
}

TEST_F(Backups, BackupThatFailsSaysSoAndKeepsItsText) {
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
