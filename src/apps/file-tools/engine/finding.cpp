#include "apps/file-tools/engine/finding.h"

#include <cmath>

#include "win/regional.h"

namespace file_tools {
namespace {

std::wstring SizeText(uint64_t bytes, const wchar_t* gap) {
  constexpr std::pair<uint64_t, const wchar_t*> kUnits[] = {
      {1 << 30, L"GB"}, {1 << 20, L"MB"}, {1 << 10, L"KB"}};
  for (const auto& [factor, unit] : kUnits) {
    if (bytes <= factor) continue;
    // Unlike `RoundedText`, this takes a half to its even neighbour.
    const double hundredths = std::nearbyint(static_cast<double>(bytes) / factor * 100);
    return win::RoundedText(hundredths / 100, 2) + gap + unit;
  }
  return std::to_wstring(bytes) + L" byte";
}

std::wstring ModifiedText(FILETIME modified) {
  if (win::Ticks(modified) == 0) return {};
  const SYSTEMTIME time = win::ToLocalTime(modified);
  const bool midnight = time.wHour == 0 && time.wMinute == 0 && time.wSecond == 0;
  return midnight ? win::ShortDateText(time) : win::DateTimeText(time);
}

}  // namespace

std::wstring Finding::path() const {
  std::wstring path = *folder + name;
  if (path.ends_with(L'\\')) path.pop_back();
  return path;
}

std::wstring FileSizeText(uint64_t bytes) { return SizeText(bytes, L" "); }
std::wstring SizeToText(uint64_t bytes) { return SizeText(bytes, L""); }

std::wstring FieldText(const Finding& finding, Field field, SizeSpelling size_text) {
  switch (field) {
    case Field::kName:
      return finding.name;
    case Field::kSize:
      return finding.is_folder ? L"" : size_text(finding.size);
    case Field::kFolder:
      return *finding.folder;
    case Field::kModified:
      return ModifiedText(finding.modified);
    case Field::kDigest:
      return finding.digest;
    case Field::kType:
      return finding.type;
  }
  return {};
}

}  // namespace file_tools
