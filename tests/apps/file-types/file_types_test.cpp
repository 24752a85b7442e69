/*
 * Checks extmapper, which lists file extensions and edits their verbs, against scratch keys under
 * HKEY_CLASSES_ROOT. Most tests start the program, work its windows and then read the registry or
 * the exported files; a few call the reading, saving and deleting functions directly. Start has to
 * come before the fixture's other helpers, which use the window it sets. Where a change is
 * refused, a dump of the key taken before and after shows that nothing was half done.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "apps/file-types/classes.h"
#include "apps/file-types/small_windows.h"
#include "support/driver.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/format.h"
#include "win/text.h"

namespace file_types {
namespace {

using support::Names;
using support::Window;
using win::RegValue;

// The keys exist before a program is started, so its list includes them. The program is not
// started by the constructor, because some tests need none or want to see its first selection.
class FileTypes : public testing::Test {
 protected:
  // The extension .aaa names the type "Score Sheet", which has two verbs: "open", shown as Play,
  // with a command, and "bare", with a DDE entry but no command. Two values are REG_EXPAND_SZ, so
  // a test can see whether the variables stay unexpanded and the value type is kept.
  FileTypes() {
    extension_.Write(L"", L"", L"Score Sheet");
    extension_.Write(L"", L"Content Type", L"text/score");
    type_.Write(L"", L"", L"Music score");
    type_.Write(L"DefaultIcon", RegValue::String(L"", L"%SystemRoot%\\a.ico", REG_EXPAND_SZ));
    type_.Write(L"shell", L"", L"open");
    type_.Write(L"shell\\bare\\ddeexec", L"", L"[Go]");
    type_.Write(L"shell\\open", L"", L"Play");
    type_.Write(L"shell\\open\\command", RegValue::String(L"", L"%A%\\play.exe %1", REG_EXPAND_SZ));
  }

  // The list shows extensions without their dot, hence "aaa" for .aaa.
  void Start(const wchar_t* extension = L"aaa") {
    main_ = app_.emplace(L"extmapper").WaitWindow(L"registered file extensions");
    main_.ListView().Select(extension);
  }

  // The Find whose result is dropped makes sure that the verb page is showing before its list is
  // taken.
  Window OpenVerbs() const {
    main_.Find(Text::Edit).Click();
    main_.Find(Text::ExtensionProperties);
    return main_.ListView();
  }

  // On the verb page the Edit button saves. Two boxes follow, naming the verb and then the key
  // above it; a third, if there is one, is left to the caller.
  void Save(const wchar_t* verb) const {
    main_.Find(Text::Edit).Click();
    EXPECT_EQ(app_->AnswerMessage(), verb);
    EXPECT_EQ(app_->AnswerMessage(), L"Score Sheet\\shell");
  }

  // Returns with the first file dialog open, which the caller has to answer.
  void StartBackup() const {
    main_.ListView().RightClickRow(main_.ListView().SelectedRow());
    app_->PickMenu(Text::BackupRegistryEntry);
  }

  const support::ScratchKey extension_{{HKEY_CLASSES_ROOT, L".aaa"}};
  const support::ScratchKey type_{{HKEY_CLASSES_ROOT, L"Score Sheet"}};
  const support::TempTree files_;
  const support::Seams seams_;
  // Empty until Start or a test fills it. Declared after the keys and folders, it is destroyed
  // before them.
  std::optional<support::App> app_;
  Window main_{nullptr};
};

TEST(Splash, AssumesSixHundredExtensions) {
  // 1200 of 600 would be 200 percent, so the value is capped at 100; 300 below gives the 50 that
  // the window shows.
  EXPECT_EQ(LoadingPercent(1200), 100);
  SplashWindow splash;
  splash.Show();
  splash.ShowPercent(LoadingPercent(300));
  const Window window(splash.hwnd());
  window.Find(L"50%");
  window.Screenshot(L"extmapper-splash");
}

// In a registry call an empty subkey can mean the parent itself, here the whole of
// HKEY_CLASSES_ROOT. Paths of nothing but backslashes must not come down to that either.
TEST_F(FileTypes, AnEmptyPathDeletesNothing) {
  for (const wchar_t* path : {L"", L"\\", L"\\\\"}) (void)DeleteKeyTree(path);
  // The function returns its error as text, so a result that is not empty means the deletion was
  // refused.
  EXPECT_FALSE(DeleteKeyTree(L"").empty());
  EXPECT_TRUE(win::KeyExists(type_.path()));
}

TEST_F(FileTypes, AnExtensionWithoutATypeKeyHasItsOwnVerbs) {
  // With an empty default value the extension names no type, so its verbs are read from the shell
  // key below .aaa itself.
  extension_.Write(L"", L"", L"");
  extension_.Write(L"shell\\own\\command", RegValue::Dword(L"", 1));
  const FileType type = ReadFileType(L".aaa");
  ASSERT_EQ(type.verbs.size(), 1u);
  EXPECT_EQ(type.verbs[0].key(), L".aaa\\shell\\own");
  EXPECT_EQ(type.verbs[0].command, L"");

  // The number was shown as an empty command, so it is not replaced by one.
  const std::wstring before = extension_.Dump();
  EXPECT_EQ(SaveVerb({type.verbs[0].parent, L"own", L"Own", L""}),
            win::Status(ERROR_UNSUPPORTED_TYPE));
  // The display name "Own" was not written either: a refused command leaves the verb as a whole
  // unchanged.
  EXPECT_EQ(extension_.Dump(), before);
}

TEST_F(FileTypes, DetailsFollowTheSelectionFromTheFifthRowOn) {
  // Starts the program itself instead of calling Start, which would replace the first selection
  // that is checked here.
  const support::App app(L"extmapper");
  const Window main = app.WaitWindow(L"registered file extensions");
  const Window list = main.ListView();
  EXPECT_EQ(main.Text(),
            win::Format(L"File Types   -   {} registered file extensions", list.RowCount()));
  EXPECT_EQ(list.SelectedRow(), 4);
  // The boxes are filled after the selection has moved, so the text is waited for.
  main.Edit(0).WaitText(L"." + list.Cells(4)[0]);
  list.Press(VK_DOWN);
  main.Edit(0).WaitText(L"." + list.Cells(5)[0]);

  list.Select(L"aaa");
  int box = 0;
  for (const wchar_t* text :
       {L".aaa", L"Music score", L"Score Sheet", L"text/score", L"%SystemRoot%\\a.ico", L"open"}) {
    main.Edit(box++).WaitText(text);
  }
  main.Screenshot(L"extmapper");
  main.Find(Text::Exit).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(FileTypes, EditsAVerbAndKeepsItsType) {
  Start();
  const Window verbs = OpenVerbs();
  verbs.SelectRow(0);
  // The verbs stand by their shown names, "bare" before "Play", so Down reaches the verb open.
  verbs.Press(VK_DOWN);
  main_.Edit(1).WaitText(L"%A%\\play.exe %1");
  main_.Screenshot(L"extmapper-verbs");
  main_.Find(Text::Select).Click();
  app_->CancelFileDialog();
  EXPECT_EQ(main_.Edit(1).Text(), L"%A%\\play.exe %1");
  main_.Find(Text::Select).Click();
  app_->AnswerFileDialog(files_.Write(L"new.exe"));
  // A picked program is put in quotes and gets a quoted "%1", so that paths with spaces stay one
  // argument.
  const std::wstring command = L'"' + files_ / L"new.exe" + L"\" \"%1\"";
  main_.Edit(1).WaitText(command);
  main_.Edit(0).Type(L"Perform");
  {
    const std::wstring before = type_.Dump();
    // Denied until the closing brace. Only the command's key is closed, so the dump would show it
    // if the new name had been written without the command.
    const support::DeniedKey denied(type_ / L"shell\\open\\command");
    Save(L"open");
    EXPECT_TRUE(win::Contains(app_->AnswerMessage(), L"was not saved"));
    EXPECT_EQ(type_.Dump(), before);
  }
  Save(L"open");
  // Only the shown name changes to Perform; the key is still shell\open.
  EXPECT_EQ(verbs.Cells(verbs.FindRow(L"Perform")),
            (Names{L"Perform", command, L"Score Sheet\\shell\\open"}));
  EXPECT_EQ(*win::ReadRegValue(type_ / L"shell\\open\\command", L""),
            RegValue::String(L"", command, REG_EXPAND_SZ));

  // A verb with a DDE entry and no command gets no command key: after the two boxes of Save a
  // third one opens, and nothing is written.
  verbs.Select(L"bare");
  main_.Edit(1).Type(L"x");
  Save(L"bare");
  app_->AnswerMessage();
  EXPECT_FALSE(win::KeyExists(type_ / L"shell\\bare\\command"));
}

TEST_F(FileTypes, DeletesAVerbOnlyWhenAskedAndAllowed) {
  Start();
  const Window verbs = OpenVerbs();
  EXPECT_EQ(verbs.SelectedRow(), 0);
  verbs.Select(L"bare");
  const std::wstring before = type_.Dump();
  main_.Find(Text::Delete).Click();
  // The question names the key that would go, and Cancel leaves it.
  EXPECT_EQ(app_->AnswerMessage(IDCANCEL), L"Score Sheet\\shell\\bare");
  {
    const support::DeniedKey denied(type_ / L"shell\\bare");
    main_.Find(Text::Delete).Click();
    app_->AnswerMessage(IDOK);
    // The question comes first and the error only after OK, when the deletion is tried.
    EXPECT_EQ(app_->AnswerMessage(), L"Error opening key 'Score Sheet\\shell\\bare'");
  }
  EXPECT_EQ(type_.Dump(), before);
  EXPECT_EQ(verbs.RowCount(), 2);

  main_.Find(Text::Delete).Click();
  app_->AnswerMessage(IDOK);
  verbs.WaitRowCount(1);
  EXPECT_FALSE(win::KeyExists(type_ / L"shell\\bare"));
  EXPECT_TRUE(win::KeyExists(type_ / L"shell\\open\\command"));

  // The next verb takes a deleted one's place; with none left there is nothing to delete.
  EXPECT_EQ(verbs.Cells(verbs.SelectedRow())[0], L"Play");
  main_.Find(Text::Delete).Click();
  app_->AnswerMessage(IDOK);
  verbs.WaitRowCount(0);
  EXPECT_FALSE(main_.Find(Text::Delete).IsEnabled());
}

TEST_F(FileTypes, BacksUpBothKeysSoThatRegeditRestoresThem) {
  const std::wstring before = extension_.Dump() + type_.Dump();
  Start();
  // The steps of StartBackup, done one by one so that the open menu can be photographed.
  main_.ListView().RightClickRow(main_.ListView().SelectedRow());
  app_->MenuItems();
  support::ScreenshotOfDesktop(L"extmapper-menu");
  app_->PickMenu(Text::BackupRegistryEntry);
  app_->AnswerFileDialog(files_ / L"the extension");
  app_->AnswerFileDialog(files_ / L"type.reg");
  const Window backup = app_->WaitWindowWith(Text::BackupFileForType);
  backup.Screenshot(L"extmapper-backup");
  // The name typed without an ending was given .reg; the other was left as typed.
  ASSERT_EQ(files_.Files(), (Names{L"the extension.reg", L"type.reg"}));

  // Both keys are deleted first, so that what the dump finds afterwards can only come from the two
  // files.
  support::Must(win::DeleteRegTree(extension_.path()));
  support::Must(win::DeleteRegTree(type_.path()));
  support::MergeRegFile(backup.Edit(0).Text());
  support::MergeRegFile(backup.Edit(1).Text());
  EXPECT_EQ(extension_.Dump() + type_.Dump(), before);

  // The second button of this label belongs to the type's file, which opens in Notepad.
  backup.Find(L".....", 1).Click();
  support::App::Attach(L"notepad").WaitWindow(L"type.reg");
}

TEST_F(FileTypes, EditsDeletesAndBacksUpByKeyboardAlone) {
  main_ = app_.emplace(L"extmapper").WaitWindow(L"registered file extensions");
  // .aaa is expected to be the first row, so Home is enough to select it.
  main_.Press(VK_HOME);
  main_.Edit(0).WaitText(L".aaa");
  main_.Press(VK_RETURN);
  main_.Find(Text::ExtensionProperties);
  // The page opens on the first verb, so Down goes on to the second one.
  main_.Edit(0).WaitText(L"bare");
  main_.Screenshot(L"extmapper-verbs-by-key");
  // Down selects Play, Return goes to its name box, End and S make it "Plays", and Return saves.
  // The int{} gives the list a single element type, which the loop needs.
  for (const UINT key : {VK_DOWN, VK_RETURN, VK_END, int{'S'}, VK_RETURN}) main_.Press(key);
  app_->AnswerMessage();
  app_->AnswerMessage();
  main_.ListView().FindRow(L"Plays");

  // From the name box, over the command and its button.
  for (const UINT key : {VK_TAB, VK_TAB, VK_TAB, VK_SPACE}) main_.Press(key);
  // The third Tab reached Delete, and Space pressed it.
  EXPECT_EQ(app_->AnswerMessage(IDOK), L"Score Sheet\\shell\\open");
  main_.ListView().WaitRowCount(1);
  main_.Edit(0).WaitText(L"bare");

  main_.Press(VK_ESCAPE);
  main_.Find(Text::Exit);
  // Posted and not sent, because a sent message would return only after the menu had closed, and
  // PickMenu could not run.
  PostMessageW(main_.ListView().hwnd(), WM_CONTEXTMENU, 0,
               -1);  // What Windows makes of the menu key.
  app_->PickMenu(Text::BackupRegistryEntry);
  app_->AnswerFileDialog(files_ / L"a.reg");
  // Giving up the second dialog keeps the file already written for the extension.
  app_->CancelFileDialog();
  EXPECT_EQ(files_.Files(), Names{L"a.reg"});
}

// drivefence's buttons move the focus with the arrow keys; extmapper's leave it where it is.
TEST_F(FileTypes, ArrowKeysDoNothingOnAButton) {
  Start();
  for (const Window& button : {main_.Find(Text::Exit), main_.Find(Text::Edit)}) {
    button.Focus();
    for (const UINT key : {VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}) {
      main_.Press(key);
      EXPECT_EQ(main_.Focused().hwnd(), button.hwnd()) << key;
    }
  }

  const support::App fence(L"drivefence");
  const Window drives = fence.WaitWindow();
  drives.Find(Text::HideDrives).Click();
  drives.Find(L"B:\\").Focus();
  // Each move starts where the one before ended: from B: to C:, back to B:, to C: and back to B:.
  // Right and Down go forward, Left and Up go back.
  const std::pair<UINT, const wchar_t*> kMoves[] = {
      {VK_RIGHT, L"C:\\"}, {VK_UP, L"B:\\"}, {VK_DOWN, L"C:\\"}, {VK_LEFT, L"B:\\"}};
  for (const auto& [key, focused] : kMoves) {
    drives.Press(key);
    EXPECT_EQ(drives.Focused().Text(), focused) << key;
  }
}

TEST_F(FileTypes, ShowsNoPathForAKeyThatWasNotExported) {
  Start();
  // One name holds quotation marks, which would break up a command line; the other is an ordinary
  // name without a key.
  for (const std::wstring type_key : {L"x\" \"y", L"No such type"}) {
    // Written while the program is running, so the backup has to read the type's name afresh.
    extension_.Write(L"", L"", type_key);
    const support::TempTree folder;
    StartBackup();
    app_->AnswerFileDialog(folder / L"a.reg");
    // A second dialog opens only for a name that can be exported; otherwise the message follows at
    // once.
    if (CanExport(type_key)) app_->AnswerFileDialog(folder / L"b.reg");
    EXPECT_TRUE(win::Contains(app_->AnswerMessage(), L"was not backed up"));
    const Window backup = app_->WaitWindowWith(Text::BackupFileForType);
    EXPECT_EQ(backup.Edit(1).Text(), L"");
    EXPECT_EQ(folder.Files(), Names{L"a.reg"});
    EXPECT_FALSE(seams_.Launched(type_key));
    // Closed so that the next round finds its own backup window and not this one.
    backup.Find(Text::Exit).Click();
  }
}

}  // namespace
}  // namespace file_types
