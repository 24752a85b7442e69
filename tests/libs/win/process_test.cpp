/*
 * Checks how programs are started, found, measured and ended, and how requests to the shell, the
 * session and WMI turn out. Most launch tests copy or start one small echo program, which writes
 * its arguments to the file named first, so a test can compare what arrived with what was sent.
 * Where support::Seams is in place, it keeps a list of launches and session ends, and the tests
 * compare that list with the exact text expected.
 */
#include "win/process.h"

#include <gtest/gtest.h>

#include "support/seams.h"
#include "win/file.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/text.h"
#include "win/wmi.h"

namespace {

using support::Names;
using win::Status;

constexpr wchar_t kEcho[] = L"C:\\Tests\\echo_arguments.exe";

TEST(Launch, PassesEveryArgumentUnchanged) {
  const support::TempTree tree;
  const std::wstring program = tree.Folder(L"a b") + L"\\echo.exe";
  ASSERT_TRUE(win::CopyFileTo(kEcho, program));
  // Each of these breaks a simple way of quoting. By the usual Windows rules a backslash before a
  // quote must be doubled, so `a b\` has to travel as `"a b\\"`, or its last backslash would
  // escape the closing quote.
  const Names odd = {L"", L"a b\\", L"\" /evil \"", L"\\\\\"", L"\u0416&%x%"};
  Names arguments = odd;
  arguments.insert(arguments.begin(), tree / L"out");
  // Five odd arguments, the output path and the program's own name make 7. A failed start gives 0
  // and cannot match.
  EXPECT_EQ(win::RunProgram(program, {.arguments = arguments}).value_or(0), 7u);
  EXPECT_EQ(*win::ReadFileText(tree / L"out"), win::Join(odd, L"|"));

  // A bare name is refused although a system search could find it; a full path to a missing file
  // is reported as not found.
  EXPECT_FALSE(win::StartProgram(L"notepad.exe"));
  EXPECT_TRUE(win::StartProgram(tree / L"absent.exe").status().NotFound());
}

TEST(Launch, AStoredCommandCannotBeTakenOverByALookalike) {
  const support::TempTree tree;
  const support::Seams seams;
  const std::wstring program = tree.Folder(L"a b") + L"\\echo.exe";
  ASSERT_TRUE(win::CopyFileTo(kEcho, program));
  // The stored line below has no quotes, so Windows itself would first try the text up to the
  // space in `a b`, which leads to this a.exe.
  tree.Write(L"a.exe", "not the program");
  // The last argument also ends in .exe, so cutting the line at its last .exe would take too much
  // as the program.
  const std::wstring arguments = L" " + tree / L"out" + L" x.exe";
  for (const std::wstring& line : {program + arguments, std::wstring(L"cmd /c rem x.exe")}) {
    const auto started = win::StartCommandLine(line, {.show = SW_HIDE});
    ASSERT_TRUE(started) << line;
    started->Wait();
  }
  // The launched line has the program's full path in quotes and the arguments untouched; the bare
  // `cmd` has become the one in the system folder.
  EXPECT_EQ(seams.Launches(), (Names{L'"' + program + L'"' + arguments,
                                     L'"' + win::SystemFolder() + L"\\cmd.exe\" /c rem x.exe"}));
}

// Under Wine a program's path of MAX_PATH or more starts what its first 259 characters name, and
// a program's or the shell's path of a thousand or so overruns a buffer of Wine's, which ends this
// process.
TEST(Launch, StartsNothingByAPathTooLongForTheSystemToStart) {
  const support::TempTree tree;
  const std::wstring folder = tree.Folder(std::wstring(200, L'f'));
  const std::wstring program = folder + L"\\" + std::wstring(120, L'g') + L".exe";
  // The copy sits at the first 259 characters of the path, so a start that cut the path short
  // would find a working program.
  ASSERT_TRUE(win::CopyFileTo(kEcho, program.substr(0, MAX_PATH - 1)));
  // Five names of 230 characters, four separators and the ending add 1158 characters to the tree's
  // own path.
  const std::wstring deep =
      tree.Write(win::Join(Names(5, std::wstring(230, L'd')), L"\\") + L".exe");
  ASSERT_TRUE(win::CopyFileTo(kEcho, deep, win::IfExists::kReplace));
  for (const std::wstring& path : {program, deep}) {
    EXPECT_EQ(win::StartProgram(path, {.arguments = {tree / L"out", L"x"}}).status(),
              Status(ERROR_FILENAME_EXCED_RANGE))
        << path.size();
    EXPECT_EQ(win::ShellOpen(path, {}, {.arguments = {tree / L"out", L"x"}}),
              Status(ERROR_FILENAME_EXCED_RANGE));
    EXPECT_EQ(win::ShellOpen(path, L"properties"), Status(ERROR_FILENAME_EXCED_RANGE));
    const auto stored = win::StartCommandLine(L'"' + path + L"\" " + tree / L"out" + L" x");
    EXPECT_FALSE(stored);
  }
  // A program started by mistake needs time to write its file; without the pause the check could
  // pass too early.
  Sleep(1000);
  EXPECT_FALSE(tree.Has(L"out"));
}

TEST(Process, IsFoundMeasuredAndEnded) {
  const win::Process started = *win::StartProgram(kEcho);
  // The name matches in any case, and the list must hold just this process, so no other echo
  // program may be running.
  ASSERT_EQ(win::FindProcesses(L"ECHO_arguments.exe"), std::vector<DWORD>{started.id()});
  const win::Process opened = *win::Process::Open(started.id());
  EXPECT_EQ(*opened.Path(), kEcho);
  EXPECT_GT(opened.Memory()->working_set, 0u);
  EXPECT_EQ(win::TerminateProcesses(L"echo_arguments.exe", 90'000), Status());
  EXPECT_FALSE(started.IsRunning());
}

// The handle that a started program inherits is taken only where it leads to the process that
// started this one. A variable that came down from further up, or was made up, names another
// handle of this process, which stays open, or none.
TEST(Launch, AHandedDownProcessIsTakenOnlyFromTheStarter) {
  const win::Process child = *win::StartProgram(kEcho);
  const support::TempTree tree;
  win::File file = *win::File::Open(tree / L"open", win::File::Mode::kCreate);
  // In turn: a process that this one started, a handle that is no process, and a made-up number.
  for (const HANDLE handle : {child.get(), file.get(), reinterpret_cast<HANDLE>(0x7FFC)}) {
    SetEnvironmentVariableW(win::kStarterVariable,
                            win::Format(L"{:x}", reinterpret_cast<uintptr_t>(handle)).c_str());
    EXPECT_FALSE(win::TakeStarter());
    // A length of 0 means the variable is gone, so it is removed even when its handle is refused.
    EXPECT_EQ(GetEnvironmentVariableW(win::kStarterVariable, nullptr, 0), 0u);
  }
  EXPECT_TRUE(file.Write(win::AsBytes("still open")));
  EXPECT_TRUE(child.IsRunning());
  EXPECT_TRUE(child.Terminate());
}

TEST(SingleInstance, EndsWithTheFirst) {
  std::optional<win::SingleInstance> first(std::in_place);
  // The second stays alive while the first is reset, so the last check also shows that a latecomer
  // holds no claim.
  const win::SingleInstance second;
  EXPECT_TRUE(first->IsFirst());
  EXPECT_FALSE(second.IsFirst());
  first.reset();
  EXPECT_TRUE(win::SingleInstance().IsFirst());
}

TEST(Seams, ShowWhatWasAskedFor) {
  const support::Seams seams;
  EXPECT_TRUE(win::EndSession(win::SessionEnd::kShutDown, true));
  seams.RefuseSessionEnd();
  EXPECT_FALSE(win::EndSession(win::SessionEnd::kRestart));
  // The refused restart is listed too: the list shows requests, not successes.
  EXPECT_EQ(seams.SessionEnds(), (Names{L"shut down (forced)", L"restart"}));

  EXPECT_FALSE(win::OpenAddress(kEcho));
  EXPECT_TRUE(win::OpenAddress(L"https://a.example/\" --flag"));
  EXPECT_TRUE(win::ShowInExplorer(L"C:\\a,b"));
  EXPECT_EQ(seams.Launches(), (Names{L"https://a.example/%22 --flag",
                                     L"\"C:\\windows\\explorer.exe\" /select,\"C:\\a,b\""}));

  // In the field order of SYSTEMTIME the third number is the weekday, 0 for Sunday. Monday is
  // expected, so the name has to come from the date.
  seams.SetClock({2031, 5, 0, 5, 12});
  EXPECT_EQ(win::DateText(win::Now(), L"dddd yyyy-MM-dd"), L"Monday 2031-05-05");
}

TEST(Wmi, GivesRowsOfText) {
  auto rows = win::QueryWmi(L"SELECT * FROM Win32_OperatingSystem");
  ASSERT_EQ(rows.status(), Status());
  // WMI spells this property Caption, yet the row gives it under the lower-case name.
  EXPECT_TRUE(win::Contains(rows->at(0)[L"caption"], L"Windows"));
  EXPECT_FALSE(win::QueryWmi(L"nonsense"));
}

}  // namespace
