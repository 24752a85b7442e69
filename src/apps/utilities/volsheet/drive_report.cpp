#include "apps/utilities/volsheet/drive_report.h"

#include <algorithm>

#include "win/file.h"
#include "win/rounding.h"
#include "win/text.h"

namespace utilities {
namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr size_t kRuleLength = 66;
constexpr int kDecimals = 2;

std::wstring SizeText(uint64_t size) { return classDriveAnalyzer::ParseSize(size, kDecimals); }

std::vector<std::wstring> LinesOf(const DriveFacts& drive) {
  if (!drive.ready) return {drive.root + L" - No Disk present on " + drive.type_name};
  // Under a quota the total is the user's share, and the volume may have more than that free.
  const uint64_t used = drive.total - std::min(drive.free, drive.total);
  const double percent = drive.total == 0 ? 0 : 100.0 * used / drive.total;
  return {drive.root,
          L"Drive Label: [" + drive.label + L"]",
          L"Type: " + drive.type_name,
          L"File System: " + drive.file_system,
          L"Serial Number: " + drive.serial,
          L"Total Space: " + SizeText(drive.total),
          L"Free Space: " + SizeText(drive.free),
          L"Used space: " + SizeText(used),
          L"Usage: " + win::EvenRoundedText(percent, kDecimals) + L"%"};
}

}  // namespace

std::string DriveReport(const std::vector<DriveFacts>& drives) {
  std::wstring text = kLineEnd;
  for (const DriveFacts& drive : drives) {
    for (const std::wstring& line : LinesOf(drive)) text += line + kLineEnd;
    text += std::wstring(kRuleLength, L'-') + kLineEnd;
  }
  return win::ToAnsi(text);
}

win::Status WriteDriveReport(std::wstring_view path) {
  return win::RewriteFile(path, win::AsBytes(DriveReport(classDriveAnalyzer::GetDrives())));
}

}  // namespace utilities
