#include <windows.h>

#include <gtest/gtest.h>

#include "apps/utilities/volsheet/drive_report.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/text.h"

namespace utilities {
namespace {

using Analyzer = classDriveAnalyzer;

constexpr wchar_t kReport[] = L"C:\\Suite\\dspc.tmp";
const std::string kRule = "------------------------------------------------------------------\r\n";

TEST(DriveReport, IsExactToTheByte) {
  const std::vector<DriveFacts> drives = {
      {L"A:\\", L"Floppy"},
      {L"C:\\", L"Fixed", true, L"Syst\u00E8me=1", L"NTFS", L"1A2B-3C4D", 500'105'249'280,
       129'385'889'792},
      {L"E:\\", L"", true},
  };
  EXPECT_EQ(DriveReport(drives),
            "\r\nA:\\ - No Disk present on Floppy\r\n" + kRule +
                "C:\\\r\nDrive Label: [Syst\xE8me=1]\r\nType: Fixed\r\nFile System: NTFS\r\n"
                "Serial Number: 1A2B-3C4D\r\nTotal Space: 465.76 GB\r\nFree Space: 120.5 GB\r\n"
                "Used space: 345.26 GB\r\nUsage: 74.13%\r\n" +
                kRule +
                "E:\\\r\nDrive Label: []\r\nType: \r\nFile System: \r\nSerial Number: \r\n"
                "Total Space: 0 Bytes\r\nFree Space: 0 Bytes\r\nUsed space: 0 Bytes\r\n"
                "Usage: 0%\r\n" +
                kRule);
}

TEST(DriveReport, WordsSizesSerialsAndTypes) {
  const std::pair<uint64_t, const wchar_t*> sizes[] = {
      {1023, L"1023 Bytes"}, {1024, L"1 KB"},       {1152, L"1.12 KB"},
      {1408, L"1.38 KB"},    {1ull << 40, L"1 TB"}, {1ull << 51, L"2048 TB"}};
  for (const auto& [size, text] : sizes) EXPECT_EQ(Analyzer::ParseSize(size, 2), text);
  EXPECT_EQ(Analyzer::SerialText(0x12AB), L"0000-12AB");
  EXPECT_EQ(Analyzer::SerialText(0), L"No SN");
  EXPECT_EQ(Analyzer::GetDriveTypeName({L"B:\\", DRIVE_REMOVABLE}), L"Floppy");
  EXPECT_EQ(Analyzer::GetDriveTypeName({L"F:\\", DRIVE_REMOVABLE}), L"USB Drive");
  EXPECT_EQ(Analyzer::GetDriveTypeName({L"Q:\\", DRIVE_CDROM}), L"");
  EXPECT_FALSE(Analyzer::Exists(L"Q:\\"));
}

TEST(Volsheet, ReplacesTheReportAndTakesAnEmptyDriveAsReady) {
  const support::ExtraDrive empty(L'E', DRIVE_REMOVABLE);
  support::PlantFile(kReport, std::string(5000, 'x'));
  EXPECT_EQ(support::App(L"volsheet", {L"ignored"}).WaitExit(), 0u);

  // The host's free space moves, so those lines are compared up to their figure.
  const auto steady = [](const std::string& report) {
    std::vector<std::wstring> lines = win::Split(win::FromAnsi(report), L"\r\n");
    for (std::wstring& line : lines) {
      if (line.starts_with(L"Free") || line.starts_with(L"Us")) line.resize(line.find(L':'));
    }
    return lines;
  };
  const std::vector<std::wstring> lines = steady(support::Content(kReport));
  EXPECT_EQ(lines, steady(DriveReport(Analyzer::GetDrives())));
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[1], L"C:\\");
  EXPECT_EQ(lines[4], L"File System: NTFS");
  EXPECT_EQ(lines[6],
            L"Total Space: " + Analyzer::ParseSize(win::QueryDriveSpace(L"C:")->total, 2));
  EXPECT_EQ(lines[11], L"E:\\");
  EXPECT_EQ(lines[13], L"Type: USB Drive");
}

TEST(Volsheet, SaysWhenTheReportCannotBeWritten) {
  support::PlantFile(kReport, "old");
  support::HeldOpen held(kReport);
  const support::App app(L"volsheet");
  EXPECT_FALSE(app.AnswerMessage().empty());
  EXPECT_NE(app.WaitExit(), 0u);
  held.Release();
  EXPECT_EQ(support::Content(kReport), "old");
}

}  // namespace
}  // namespace utilities
