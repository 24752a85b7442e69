/*
 * Calls the monitor's engine directly, without starting the program, and compares what it returns
 * for chosen input. The fixture clears the settings and the Run keys before a test and lends a
 * temporary folder for the files that the lookups read. Times, drive sizes and recycle bin
 * contents are passed in as values, so the results depend on neither the clock nor the disk. The
 * disk space test touches no machine state and does without the fixture.
 */
#include <algorithm>

#include "apps/monitor/engine/browser_watch.h"
#include "apps/monitor/engine/disk_space.h"
#include "apps/monitor/engine/known_entries.h"
#include "apps/monitor/engine/process_check.h"
#include "apps/monitor/engine/weekly_scan.h"
#include "common/size_text.h"
#include "tests/apps/monitor/monitor_fixture.h"
#include "win/regional.h"

namespace monitor {
namespace {

using ServicesTest = MonitorTest;

TEST_F(ServicesTest, ProgramPathOfACommand) {
  const std::wstring script = folder_.Write(L"go.bat");
  // A quoted command ends at its closing quote, or at the end of the text if there is none, so the
  // .exe, comma and space inside it cut nothing. An unquoted one ends after its first .exe, past
  // spaces and commas. A bare name gains .exe, while the path of the batch file comes back as it
  // is.
  const std::pair<std::wstring, std::wstring> cases[] = {
      {LR"(C:\A\TOOL.EXE /s)", LR"(C:\A\TOOL.EXE)"},
      {LR"("C:\a.exe b, c\t.com" /x y.exe)", LR"(C:\a.exe b, c\t.com)"},
      {LR"(C:\Foo, Inc\t.exe u.exe)", LR"(C:\Foo, Inc\t.exe)"},
      {LR"(%SystemRoot%\n.exe)", win::Environment(L"SystemRoot") + L"\\n.exe"},
      {LR"("C:\unclosed.exe)", LR"(C:\unclosed.exe)"},
      {L"tool", L"tool.exe"},
      {script, script},
      {L"", L""},
  };
  for (const auto& [command, program] : cases) {
    EXPECT_EQ((Entry{.data = command}.ProgramPath()), program);
  }
}

TEST_F(ServicesTest, KnownEntriesStayInTheirSection) {
  // Nameless has no Filename, so a search that ran past its section would find odd.exe in the next
  // one. The space before the equals sign keeps "Confirmed =X" from being read as Confirmed.
  const std::wstring file = folder_.Write(
      L"Sdef.ini",
      "[Bare]\r\nFilename=bare.exe\r\n[Nameless]\r\n[Odd]\r\nFilename=odd.exe\r\nConfirmed =X\r\n"
      "Description=a description=b\r\n[Good]\r\nfilename=Good.exe\r\nConfirmed=Y\r\n"
      "Description=Fine\r\n");
  // Section, program, expected result. Letter case is ignored; a known section with another
  // program gives the unknown texts, and a section that is missing or has no Filename gives an
  // empty result. Odd's description stops where "description=" comes a second time.
  const wchar_t* const cases[][3] = {
      {L"GOOD", L"good.EXE", L"Y<#>Fine"},
      {L"Good", L"other.exe", L"?<#>Unknown File"},
      {L"Bare", L"bare.exe", L"?<#>Unknown File"},
      {L"Odd", L"odd.exe", L"?<#>a "},
      {L"Nameless", L"odd.exe", L""},
      {L"Missing", L"good.exe", L""},
  };
  for (const auto& [name, program, result] : cases) {
    EXPECT_EQ(LookUpKnownEntry(file, name, program), result) << name;
  }
}

TEST_F(ServicesTest, WeeklyScanIsDueOnceFromItsTime) {
  common::settings::kScheduleDay.Write(win::WeekdayName(1));
  common::settings::kScheduleTime.Write(L"0930");
  WeeklyScan scan;
  // The fields are year, month, day of the week, day, hour and minute, so this is Sunday the 3rd,
  // and the 4th is the scheduled Monday.
  EXPECT_FALSE(scan.Claim({2027, 1, 0, 3, 12, 0}));
  EXPECT_FALSE(scan.Claim({2027, 1, 1, 4, 9, 29}));
  EXPECT_TRUE(scan.Claim({2027, 1, 1, 4, 9, 30}));
  // Still Monday the 4th, which the claim at 9:30 has used up; the 11th is a new one.
  EXPECT_FALSE(scan.Claim({2027, 1, 1, 4, 10, 0}));
  EXPECT_TRUE(scan.Claim({2027, 1, 1, 11, 10, 0}));

  // The schedule is read once for many calls, yet a new time counts at the next.
  common::settings::kScheduleTime.Write(L"1200");
  EXPECT_FALSE(scan.Claim({2027, 1, 1, 18, 11, 0}));
  common::settings::kScheduleTime.Write(L"1100");
  // The same moment was refused just before, when the time was 1200, so only a fresh look at the
  // setting can make it due.
  EXPECT_TRUE(scan.Claim({2027, 1, 1, 18, 11, 0}));
}

TEST_F(ServicesTest, BrowserBlockNeitherCreatesAKeyNorWritesAUserChoice) {
  const win::KeyPath choice{
      HKEY_CURRENT_USER,
      LR"(Software\Microsoft\Windows\Shell\Associations\UrlAssociations\http\UserChoice)"};
  const win::KeyPath xht{HKEY_CLASSES_ROOT, L".xht"};
  Must(win::WriteRegString(choice, L"Progid", L"Old"));
  Must(win::WriteRegString(xht, L"", L"xhtfile"));
  // The first check takes the present values as known and reports none; the changes below are
  // measured against them.
  CheckBrowserSettings([](const BrowserChange&) { ADD_FAILURE(); });

  Must(win::WriteRegString(choice, L"Progid", L"New"));
  Must(win::DeleteRegTree(xht));
  Names seen;
  CheckBrowserSettings([&](const BrowserChange& change) {
    seen.push_back(change.before + L">" + change.after);
    // Undoing either change would mean creating the deleted key or writing the UserChoice, so
    // Block fails and leaves both alone. Allow then accepts the new value, without which the last
    // check would report it again.
    EXPECT_FALSE(change.Block());
    EXPECT_TRUE(change.Allow());
  });
  EXPECT_EQ(seen, (Names{L"xhtfile>", L"Old>New"}));
  EXPECT_EQ(*win::ReadRegString(choice, L"Progid"), L"New");
  EXPECT_FALSE(win::KeyExists(xht));
  CheckBrowserSettings([](const BrowserChange&) { ADD_FAILURE(); });
}

TEST_F(ServicesTest, HashListCountsWholeLines) {
  HashList list(folder_.Write(kHashListFile,
                              "900150983cd24fb0d6963f7d28e17f72\r\n\r\n"
                              " 900150983cd24fb0d6963f7d28e17f72\r\n"
                              "900150983CD24FB0D6963F7D28E17F72\r\n"));
  // Three lines hold the MD5 digest of "abc". The upper-case one counts, the one with a leading
  // space does not, and the empty line matches nothing, not even a missing file.
  EXPECT_EQ(list.Matches(folder_.Write(L"a.exe", "abc")), 2u);
  EXPECT_EQ(list.Matches(folder_.Write(L"b.exe", "abcd")), 0u);
  EXPECT_EQ(list.Matches(folder_ / L"missing.exe"), 0u);
}

TEST(DiskSpaceTest, ThresholdsAndTexts) {
  constexpr uint64_t kLimit = 1610612736, kMegabyte = 1 << 20;
  EXPECT_EQ(LowDiskSize(win::DriveSpace{kLimit * 8, kLimit}), std::nullopt);
  // Exactly 1.5 GB free is still enough; one byte less is low and rounds to the same 1.5 GB, an
  // eighth of the drive.
  EXPECT_EQ(LowDiskSize(win::DriveSpace{(kLimit - 1) * 8, kLimit - 1}), L"1.5 GB 12.5%");
  EXPECT_EQ(LowDiskSize(win::Status(ERROR_NOT_READY)), std::nullopt);
  EXPECT_EQ(LargeRecycleBinSize(win::RecycleBinContent{1, 500 * kMegabyte}), std::nullopt);
  // 10486 bytes are just over a hundredth of a megabyte, the first excess to show in two decimals.
  EXPECT_EQ(LargeRecycleBinSize(win::RecycleBinContent{1, 500 * kMegabyte + 10486}), L"500.01 MB");
  EXPECT_EQ(common::FormatSizeText(1024), L"1024 byte");
  EXPECT_EQ(common::FormatSizeText(1025), L"1 KB");
  // 1152 / 1024 is exactly 1.125 and shows as 1.12. A larger unit starts only above 1024 of the
  // smaller, as 1024 and 1025 bytes show.
  EXPECT_EQ(common::FormatSizeText(1152), L"1.12 KB");
  EXPECT_EQ(common::FormatSizeText(1024 * kMegabyte), L"1024 MB");
}

}  // namespace
}  // namespace monitor
