#include "apps/file-tools/engine/finding.h"

#include "common/size_text.h"
#include "win/regional.h"

namespace file_tools {
namespace {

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

std::wstring FileSizeText(uint64_t bytes) { return common::FormatSizeText(bytes); }
std::wstring SizeToText(uint64_t bytes) { return common::FormatSizeText(bytes, L""); }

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
