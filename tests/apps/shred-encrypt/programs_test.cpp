#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <tuple>

#include "apps/shred-encrypt/cipher/sine_cipher.h"
#include "apps/shred-encrypt/grinder/grinder_window.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/header_band.h"
#include "win/bytes.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/registry.h"
#include "win/remove.h"
#include "win/text.h"

namespace {

using common::Text;
using support::App;
using support::Names;
using support::Window;

std::string RandomContent(size_t size) {
  win::Bytes bytes(size);
  support::Must(win::FillRandom(bytes));
  return std::string(win::AsChars(bytes));
}

// Only a whole REG_SZ, with its terminating zero, counts.
std::wstring ClassValue(const wchar_t* key) {
  const win::Result<win::RegValue> value = win::ReadRegValue({HKEY_CLASSES_ROOT, key}, L"");
  if (!value) return L"(none)";
  return *value == win::RegValue::String(L"", value->Text()) ? value->Text() : L"(unterminated)";
}

Window OpenCloak(const App& app, const std::wstring& target) {
  Window window = app.WaitWindow(L"Encrypt /Decrypt");
  window.Edit(1).WaitText(target);
  window.Edit(2).Type(L"secret");
  window.Edit(3).Type(L"secret");
  return window;
}

void Erase(const App& app, const Window& window) {
  window.Find(Text::EraseNow).Click();
  app.WaitWindow(Text::EraseAllTitle).Find(Text::Ok).Click();
}

// Through filegrinder's own folder window and the shell's folder dialog behind it.
void AddFolder(const App& app, const Window& window, const std::wstring& folder,
               const wchar_t* screenshot = nullptr) {
  window.Find(Text::AddFolder).Click();
  const Window picker = app.WaitWindow(Text::SelectFolder);
  picker.Find(Text::Select).Click();
  app.AnswerFileDialog(folder);
  picker.Edit().WaitText(folder);
  if (screenshot) {
    picker.Screenshot(screenshot);
    EXPECT_FALSE(support::BandShowsATile(picker));
  }
  picker.Find(Text::Ok).Click();
}

TEST(Filecloak, EncryptsAndDecryptsBackToTheSameBytes) {
  for (const size_t size : {size_t{0}, shred::kChunkSize, 3 * shred::kChunkSize + 17}) {
    const support::TempTree tree;
    const std::string content = RandomContent(size);
    const std::wstring plain = tree.Write(L"my report.txt", content);
    const std::wstring coded = plain + L".ecp";
    {
      const App app(L"filecloak", {plain});
      OpenCloak(app, coded).Find(Text::Encrypt).Click();
      EXPECT_EQ(app.AnswerMessage(), TextOf(Text::FileEncrypted));
    }
    EXPECT_EQ(support::Content(coded).size(), size);
    EXPECT_EQ(support::Content(coded) == content, size == 0);

    tree.Write(L"my report.txt", "newer");
    const App app(L"filecloak", {coded});
    const Window window = OpenCloak(app, plain);
    window.Find(Text::Decrypt).Click();
    app.AnswerMessage(IDNO);
    EXPECT_EQ(support::Content(plain), "newer");
    window.Find(Text::Decrypt).Click();
    app.AnswerMessage(IDYES);
    EXPECT_EQ(app.AnswerMessage(), TextOf(Text::FileDecrypted));
    EXPECT_TRUE(support::Content(plain) == content);
  }
}

TEST(Filecloak, RefusesBadInputAndAcceptsAGeneratedPassword) {
  const support::TempTree tree;
  const std::wstring good = tree.Write(L"good.txt");
  const App app(L"filecloak", {good});
  const Window window = OpenCloak(app, good + L".ecp");
  window.Screenshot(L"filecloak");
  EXPECT_FALSE(support::BandShowsATile(window));

  window.Find(L"..", 0).Click();
  app.AnswerFileDialog(support::PlantSparseFile(tree / L"huge", shred::kRefusedSize));
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::FileTooLargeToEncrypt));
  window.Find(Text::Encrypt).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::ChooseSourceAndTarget));

  window.Find(L"..", 0).Click();
  app.AnswerFileDialog(good);
  window.Edit(3).Type(L"other");
  window.Find(Text::Encrypt).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::PasswordEmptyOrDifferent));

  window.Find(L"..", 2).Click();
  window.Find(Text::GeneratePassword).Click();
  EXPECT_EQ(window.Edit(1).Text().size(), 8u);
  // The generator has its own title over it, and gives the window's back.
  EXPECT_TRUE(window.Has(Text::PasswordGeneratorTitle));
  EXPECT_FALSE(window.Has(Text::FilecloakTitle));
  window.Screenshot(L"filecloak-generator");
  window.Find(Text::Apply).Click();
  EXPECT_TRUE(window.Has(Text::FilecloakTitle));
  support::HeldOpen busy(good);
  window.Find(Text::Encrypt).Click();
  EXPECT_NE(app.AnswerMessage().find(L"could not be written"), std::wstring::npos);
  EXPECT_EQ(tree.Files(), (Names{L"good.txt", L"huge"}));
  busy.Release();
  window.Find(Text::Encrypt).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::FileEncrypted));
}

TEST(Filecloak, ARunOntoTheSourceItselfFinishesBeforeTheProgramEnds) {
  const support::TempTree tree;
  constexpr size_t kSize = 256 << 20;
  const std::wstring path = support::PlantSparseFile(tree / L"film.avi", kSize);
  const App app(L"filecloak", {path});
  const Window window = OpenCloak(app, path + L".ecp");
  window.Find(L"..", 1).Click();
  app.AnswerFileDialog(path);
  window.Edit(1).WaitText(path);
  window.Find(Text::Encrypt).Click();
  app.AnswerMessage(IDYES);
  window.FindContaining(Text::PercentDone);
  window.Screenshot(L"filecloak-progress");
  window.Close();
  support::WaitUntil([&] { return !app.IsRunning() || app.HasMessage(); }, "the run has ended");
  if (app.IsRunning()) {  // The run was quicker than the click.
    EXPECT_EQ(app.AnswerMessage(), TextOf(Text::FileEncrypted));
    window.Close();
  }
  EXPECT_EQ(app.WaitExit(), 0u);

  EXPECT_EQ(tree.Files(), Names{L"film.avi"});
  win::Bytes expected(shred::kChunkSize), last_chunk(shred::kChunkSize);
  shred::SineCipher().KeyFor(L"secret", shred::Direction::kEncrypt).Apply(expected);
  win::File file = *win::File::Open(path);
  support::Must(file.Seek(kSize - shred::kChunkSize));
  support::Must(file.Read(last_chunk).status());
  EXPECT_TRUE(last_chunk == expected);
}

TEST(Filecloak, ClearsThePlainTextThatAKilledDecryptionLeft) {
  const support::TempTree tree;
  const std::wstring coded = support::PlantSparseFile(tree / L"film.avi.ecp", 1 << 30);
  const std::wstring plain = tree / L"film.avi";
  {
    App killed(L"filecloak", {coded});
    const Window window = OpenCloak(killed, plain);
    window.Find(Text::Decrypt).Click();
    window.FindContaining(Text::PercentDone);
    killed.Kill();
  }
  ASSERT_EQ(tree.Files().size(), 2u);
  EXPECT_FALSE(tree.Has(L"film.avi"));

  {
    const App next(L"filecloak", {coded});
    next.WaitWindow(L"Encrypt /Decrypt").Edit(1).WaitText(plain);
    EXPECT_EQ(tree.Files(), Names{L"film.avi.ecp"});
  }

  // Into a folder that no later run uses: the next start clears it, even with no file.
  const std::wstring elsewhere = tree / L"elsewhere\\film.avi";
  support::Must(win::CreateFolders(tree / L"elsewhere"));
  {
    App killed(L"filecloak", {coded});
    const Window window = OpenCloak(killed, plain);
    window.Find(L"..", 1).Click();
    killed.AnswerFileDialog(elsewhere);
    window.Edit(1).WaitText(elsewhere);
    window.Find(Text::Decrypt).Click();
    window.FindContaining(Text::PercentDone);
    killed.Kill();
  }
  ASSERT_EQ(tree.Files().size(), 2u);
  const App next(L"filecloak");
  next.WaitWindow(L"Encrypt /Decrypt");
  EXPECT_EQ(tree.Files(), Names{L"film.avi.ecp"});
}

// A user's files that merely have a leftover's name stay: beside the chosen file, and in folders
// that records of runs name, of an older kind (a folder alone) or of this one (a target).
// A killed decryption's leftover is swapped by the host for a link to the user's file of its name
// and times in a twin of its folder: the next run's clearing leaves that file.
TEST(Filecloak, ClearsNoLeftoverThatIsALinkIntoATwinOfItsFolder) {
  const support::TempTree tree;
  const std::wstring folder = tree / L"films";
  const std::wstring coded = support::PlantSparseFile(folder + L"\\film.avi.ecp", 1 << 30);
  const std::wstring plain = folder + L"\\film.avi";
  {
    App killed(L"filecloak", {coded});
    const Window window = OpenCloak(killed, plain);
    window.Find(Text::Decrypt).Click();
    window.FindContaining(Text::PercentDone);
    killed.Kill();
  }
  std::wstring leftover;
  for (const std::wstring& name : tree.Files()) {
    if (name.ends_with(L".vorlen-new")) leftover = win::FileName(name);
  }
  ASSERT_FALSE(leftover.empty());
  const std::wstring users = support::PlantExactly(tree.path(), L"films.\\" + leftover, "user's");
  support::CopyTimes(folder + L"\\" + leftover, users);
  support::RemoveLinkOnHost(folder + L"\\" + leftover);
  support::PlantLink(folder + L"\\" + leftover, users);
  {
    const App next(L"filecloak", {coded});
    next.WaitWindow(L"Encrypt /Decrypt").Edit(1).WaitText(plain);
  }
  EXPECT_EQ(support::Content(users), "user's");
}

TEST(Filecloak, KeepsAUsersFileThatOnlyHasTheNameOfALeftover) {
  const support::TempTree docs, recorded, old_record;
  const std::wstring letter = docs.Write(L"letter.txt", "Dear");
  const std::string holiday = RandomContent(96 << 10);
  constexpr wchar_t kName[] = L"Holiday.txt.ffff4-2-0.vorlen-new";
  const FILETIME in_2020 = {0x69050000, 0x01d5c036};  // 1 January 2020
  Names expected;
  for (const support::TempTree* tree : {&docs, &recorded, &old_record}) {
    const std::wstring path = tree->Write(kName, holiday);
    const win::UniqueHandle file(
        CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 7, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(SetFileTime(file.get(), &in_2020, &in_2020, &in_2020));
  }
  // Of a writer that is gone and made while it ran, but of a target that no run wrote.
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const std::wstring unrecorded = recorded.Write(
      win::Format(L"notes.txt.1-{:x}-0.vorlen-new", win::Ticks(now) / 10'000 - 60'000));
  const win::KeyPath runs = {HKEY_CURRENT_USER,
                             L"Software\\Quorvanex\\Settings\\PC Vorlen 2014\\filecloakRuns"};
  support::Must(win::WriteRegString(runs, recorded / L"Holiday.txt", L"target"));
  support::Must(win::WriteRegString(runs, old_record.path(), L""));

  const App app(L"filecloak", {letter});
  app.WaitWindow(L"Encrypt /Decrypt").Edit(1).WaitText(letter + L".ecp");
  EXPECT_EQ(docs.Files(), (Names{kName, L"letter.txt"}));
  EXPECT_EQ(recorded.Files(), (Names{kName, win::FileName(unrecorded)}));
  EXPECT_EQ(old_record.Files(), Names{kName});
  for (const support::TempTree* tree : {&docs, &recorded, &old_record}) {
    EXPECT_TRUE(support::Content(*tree / kName) == holiday);
  }
  // Both records are of runs that have ended.
  EXPECT_FALSE(win::ReadRegValue(runs, recorded / L"Holiday.txt"));
  EXPECT_FALSE(win::ReadRegValue(runs, old_record.path()));
}

TEST(Filegrinder, ErasesAFolderButNothingBehindALinkAndNamesWhatStays) {
  const support::TempTree tree;
  const std::string secret(100'000, 's');
  const std::wstring hard_link = tree / L"hard link";
  ASSERT_TRUE(
      CreateHardLinkW(hard_link.c_str(), tree.Write(L"doomed\\secret", secret).c_str(), nullptr));
  tree.Write(L"doomed\\deep\\empty", "");
  tree.Write(L"outside\\keep", "keep");
  tree.Link(L"doomed\\link", tree / L"outside");
  support::Must(
      win::SetAttributes(tree.Write(L"doomed\\locked", "locked"), FILE_ATTRIBUTE_READONLY));
  const std::wstring busy_name = L"doomed\\busy" + std::wstring(120, L'y');
  const std::wstring busy = tree.Write(busy_name, "busy");

  const App app(L"filegrinder");
  const Window window = app.WaitWindow(Text::FilegrinderTitle);
  AddFolder(app, window, tree / L"doomed", L"filegrinder-folder");
  window.ListView().WaitRowCount(4);
  // A file that is listed twice is no failure the second time.
  window.Find(Text::AddFiles).Click();
  app.AnswerFileDialog(tree / L"doomed\\secret");
  window.ListView().WaitRowCount(5);
  window.Find(Text::AddFiles).Click();
  app.AnswerFileDialog(tree / L"outside\\keep");
  window.ListView().WaitRowCount(6);
  window.ListView().SelectRow(5);
  window.ListView().Press(VK_DELETE);
  window.ListView().WaitRowCount(5);

  window.Find(Text::EraseNow).Click();
  const Window question = app.WaitWindow(Text::EraseAllTitle);
  question.Screenshot(L"filegrinder-question");
  question.Press(VK_RETURN);
  question.WaitGone();
  EXPECT_TRUE(tree.Has(L"doomed\\secret"));

  support::HeldOpen held(busy);
  Erase(app, window);
  const Window report = app.WaitWindowWith(Text::DialogCancel);
  report.FindContaining(busy);
  EXPECT_FALSE(report.HasContaining(L"doomed\\secret"));
  report.Screenshot(L"filegrinder-failures");
  held.Release();
  // OK on a mere message must not start another run.
  report.Find(Text::Ok).Click();
  window.Screenshot(L"filegrinder");
  EXPECT_FALSE(support::BandShowsATile(window));

  EXPECT_EQ(tree.Files(), (Names{busy_name, L"doomed\\locked", L"hard link", L"outside\\keep"}));
  EXPECT_EQ(tree.Read(busy_name) + tree.Read(L"doomed\\locked") + tree.Read(L"outside\\keep"),
            "busylockedkeep");
  EXPECT_EQ(support::Content(hard_link).size(), secret.size());
  EXPECT_EQ(support::Content(hard_link).find("ssssss"), std::string::npos);
}

// Since it was listed, a folder has turned into a link, a file has been replaced by another and one
// has been written to, as a program that keeps its file there does.
TEST(Filegrinder, ErasesNoFileThatIsNotAsListedAndSaysWhy) {
  const support::TempTree tree;
  tree.Write(L"doomed\\sub\\file", "doomed");
  tree.Write(L"doomed\\gone");
  tree.Write(L"doomed\\replaced", "doomed");
  tree.Write(L"doomed\\written", "doomed");
  tree.Write(L"outside\\file", "keep");
  const App app(L"filegrinder");
  const Window window = app.WaitWindow(Text::FilegrinderTitle);
  AddFolder(app, window, tree / L"doomed");
  window.ListView().WaitRowCount(4);
  support::Must(win::Remove(tree / L"doomed\\sub", {.folders = true}).status);
  tree.Link(L"doomed\\sub", tree / L"outside");
  support::Must(win::MovePath(tree.Write(L"new", "keep"), tree / L"doomed\\replaced",
                              win::IfExists::kReplace));
  support::Must(win::AppendToFile(tree / L"doomed\\written", win::AsBytes(" and kept")));

  Erase(app, window);
  const Window report = app.WaitWindowWith(Text::DialogCancel);
  const std::wstring not_as_listed =
      L"\nThis is no longer the file that was listed, or lies behind a link now, so it is not "
      L"erased.";
  report.FindContaining(tree / L"doomed\\sub\\file" + not_as_listed);
  report.FindContaining(tree / L"doomed\\replaced" + not_as_listed);
  report.FindContaining(tree / L"doomed\\written" +
                        L"\nThis has changed since it was listed, so it is not erased.");
  report.Screenshot(L"filegrinder-not-as-listed");
  EXPECT_EQ(tree.Read(L"outside\\file"), "keep");
  EXPECT_EQ(tree.Read(L"doomed\\replaced"), "keep");
  EXPECT_EQ(tree.Read(L"doomed\\written"), "doomed and kept");
  EXPECT_FALSE(tree.Has(L"doomed\\gone"));
}

// Host's links to the user's files in twins of the folders on their way, in dots, blanks or case,
// each given to the shredder: none is written over, and the report names it with the reason.
TEST(Filegrinder, ErasesNoLinkIntoATwinOfAFolderOnItsWay) {
  const support::TempTree tree;
  const std::wstring twin =
      L"It, or a folder on its path, has a twin beside it whose name differs only in case or in "
      L"dots or blanks at its end, so it is not erased.";
  // Wine shows the last one's place in the other case, which no name on the way has.
  const std::wstring elsewhere =
      L"This is no longer the file that was listed, or lies behind a link now, so it is not "
      L"erased.";
  const std::tuple<const wchar_t*, const wchar_t*, const std::wstring&> planted[] = {
      {L"w\\Doomed\\one.doc", L"w\\doomed\\one.doc", twin},
      {L"w\\doomed.\\two.doc", L"w\\doomed\\two.doc", twin},
      {L"W \\doomed\\sub\\three.doc", L"w\\doomed\\sub\\three.doc", elsewhere},
  };
  for (const auto& [file, link, why] : planted) {
    SCOPED_TRACE(win::ToUtf8(link));
    const std::wstring users = support::PlantExactly(tree.path(), file, "user's");
    const std::wstring listed = support::PlantExactly(tree.path(), link, "", users);
    const App app(L"filegrinder", {listed});
    const Window window = app.WaitWindow(Text::FilegrinderTitle);
    window.ListView().WaitRowCount(1);
    Erase(app, window);
    app.WaitWindowWith(Text::DialogCancel).FindContaining(listed + L"\n" + why);
    EXPECT_EQ(support::Content(users), "user's");
  }
}

TEST(Filegrinder, ClosingTheProgressWindowGivesUpTheFile) {
  const support::TempTree tree;
  const std::wstring big = support::PlantSparseFile(tree / L"big one", (256 << 20) + (1 << 19));
  const App app(L"filegrinder", {big});
  const Window window = app.WaitWindow(Text::FilegrinderTitle);
  EXPECT_EQ(window.ListView().Cells(window.ListView().FindRow(big))[1], L"256.5 MB");
  window.FindClass(UPDOWN_CLASSW).Send(UDM_SETPOS32, 0, 99);
  Erase(app, window);

  const Window progress = app.WaitWindowWith(Text::WorkingPleaseWait);
  progress.FindContaining(Text::Speed);
  progress.Screenshot(L"filegrinder-progress");
  EXPECT_FALSE(support::BandShowsATile(progress));
  progress.Close();
  app.WaitWindowWith(Text::DialogCancel).FindContaining(big);
  EXPECT_EQ(tree.Files(), Names{L"big one"});
}

// In this process, since Wine does not carry a drop from one to another.
TEST(Filegrinder, DropReplacesTheList) {
  const support::TempTree tree;
  tree.Write(L"folder\\a");
  tree.Write(L"folder\\b");
  shred::GrinderWindow window(L"");
  window.Show();
  const HWND list = FindWindowExW(window.hwnd(), nullptr, WC_LISTVIEWW, nullptr);
  const auto drop = [&](const std::wstring& path) {
    const HGLOBAL block =
        GlobalAlloc(GHND, sizeof(DROPFILES) + (path.size() + 2) * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(block));
    *header = {.pFiles = sizeof(DROPFILES), .fWide = TRUE};
    path.copy(reinterpret_cast<wchar_t*>(header + 1), path.size());
    GlobalUnlock(block);
    window.Send(WM_DROPFILES, block);
    return ListView_GetItemCount(list);
  };
  EXPECT_EQ(drop(tree / L"folder"), 2);
  EXPECT_EQ(drop(tree.Write(L"single")), 1);
}

TEST(Verbs, AreWrittenByHivedumpAndRemovedOnRequest) {
  EXPECT_EQ(App(L"hivedump").WaitExit(), 0u);
  EXPECT_EQ(ClassValue(L"*\\SHELL\\ZERizuzari"), L"Shredder with PC Vorlen");
  EXPECT_EQ(ClassValue(L"*\\SHELL\\DIVuvudor\\Command"), L"\"C:\\Suite\\filecloak.exe\" \"%1\"");
  EXPECT_EQ(ClassValue(L"PC_Vorlen_2014_Change_Folder_Icon"), L"(none)");
  EXPECT_TRUE(win::QueryFile(ClassValue(L"PC_Vorlen 2014_Encrypt_File\\DefaultIcon")));

  App(L"filecloak", {L"%1"}).WaitExit();
  App(L"filegrinder", {L"%2"}).WaitExit();
  EXPECT_FALSE(win::KeyExists({HKEY_CLASSES_ROOT, L"*\\SHELL\\DIVuvudor"}));
  EXPECT_FALSE(win::KeyExists({HKEY_CLASSES_ROOT, L"*\\SHELL\\ZERizuzari"}));
  EXPECT_EQ(ClassValue(L".ecp"), L"PC_Vorlen 2014_Encrypt_File");
}

}  // namespace
