#include "apps/registry-cleaner/engine/rules.h"

#include <algorithm>

#include "apps/registry-cleaner/engine/path_extraction.h"
#include "apps/registry-cleaner/engine/problem.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kDriveMark = L":\\";
constexpr std::wstring_view kSystemFileEndings[] = {L"dll", L"sys", L"vxd", L"ocx"};

// The path that is gone; empty for a blank start-up command. Nothing for a value to keep.
using DeadPath = std::optional<std::wstring>;

// One value under one reading of the path variables.
class Reading {
 public:
  Reading(std::wstring_view name, std::wstring_view data, const SystemFolders& folders,
          PathTester& paths)
      : raw_data_(data),
        name_(ExpandPathVariables(name, folders)),
        data_(ExpandPathVariables(data, folders)),
        paths_(paths) {}

  DeadPath Apply(Rule rule, Match matched) {
    switch (rule) {
      case Rule::kStartup:
        return Startup();
      case Rule::kNameIsPath:
        return IfMissing(name_);
      case Rule::kDataIsPath:
        return IfMissing(data_);
      case Rule::kPathInText:
        return PathInText(matched == kNames ? name_ : data_);
      case Rule::kCommand:
        return Command();
      case Rule::kHelpFile:
        return HelpFile();
      case Rule::kFont:
        return Font();
      case Rule::kOpenWithList:
        break;
    }
    return std::nullopt;
  }

 private:
  DeadPath IfMissing(const std::wstring& path) {
    return paths_.IsMissing(path) ? DeadPath(path) : std::nullopt;
  }

  // A command that begins with a network path or an unknown variable cannot be judged, and a
  // drive path behind that is only its argument.
  static bool FollowsOtherPath(std::wstring_view text) {
    const std::wstring_view before = text.substr(0, text.find(kDriveMark));
    return win::Contains(before, L"\\") || HasAnyVariable(before);
  }

  DeadPath PathInText(std::wstring_view text) {
    if (FollowsOtherPath(text)) return std::nullopt;
    return IfMissing(ExtractFilePath(text, paths_));
  }

  DeadPath Startup() {
    if (win::EqualsNoCase(name_, L"OptionalComponents") ||
        win::EqualsNoCase(name_, L"Synchronization Manager") ||
        win::ContainsNoCase(data_, L"mobsync.exe")) {
      return std::nullopt;
    }
    if (win::Trim(raw_data_).empty()) return std::wstring();
    if (!win::Contains(raw_data_, kDriveMark)) return std::nullopt;
    const DeadPath path = PathInText(data_);
    return path && paths_.ExistsWithProgramExtension(*path) ? std::nullopt : path;
  }

  // Dead only when the last path is gone and the first, which is the program, is too.
  DeadPath Command() {
    const std::wstring_view text = data_;
    const size_t first = text.find(kDriveMark);
    if (first == kNone || FollowsOtherPath(text)) return std::nullopt;
    // Windows Installer is always there, whatever its log file is called.
    if (win::ContainsNoCase(text.substr(0, first), L"msiexec")) return std::nullopt;
    const size_t second = text.find(kDriveMark, first + 1);
    if (second != kNone && !PathInText(text.substr(0, second - 1))) return std::nullopt;
    return PathInText(ExtractDrivePath(text));
  }

  DeadPath HelpFile() {
    // Some programs record the file itself in place of its folder.
    if (paths_.IsFile(data_)) return std::nullopt;
    return IfMissing(data_ + (data_.ends_with(L'\\') ? L"" : L"\\") + name_);
  }

  DeadPath Font() {
    if (win::Contains(data_, kDriveMark)) return IfMissing(data_);
    if (data_.starts_with(L'\\')) return std::nullopt;
    return IfMissing(paths_.folders().windows + L"\\Fonts\\" + data_);
  }

  std::wstring_view raw_data_;
  std::wstring name_;
  std::wstring data_;
  PathTester& paths_;
};

// Only the first string of a multi-string is ever read, and the others may be good.
bool HasFurtherStrings(const win::RegValue& value) {
  return value.type == REG_MULTI_SZ && value.Texts().size() > (value.Text().empty() ? 0u : 1u);
}

bool IsSystemFile(std::wstring_view path) {
  return std::ranges::any_of(kSystemFileEndings, [&](std::wstring_view ending) {
    return win::EndsWithNoCase(path, ending);
  });
}

}  // namespace

std::optional<Risk> Rules::Judge(const Search& search, const win::RegValue& value, Match matched) {
  const bool by_name =
      search.rule == Rule::kNameIsPath || (search.rule == Rule::kPathInText && matched == kNames);
  if (!by_name && HasFurtherStrings(value)) return std::nullopt;

  std::wstring_view name = value.name;
  if (name.starts_with(L'\\')) name.remove_prefix(1);
  const std::wstring data = DataText(value);
  const auto dead_with = [&](const SystemFolders& folders) {
    return Reading(name, data, folders, paths_).Apply(search.rule, matched);
  };

  const DeadPath path = dead_with(paths_.folders());
  if (!path) return std::nullopt;
  // The entry may be a 32-bit program's, for which the variables name other folders.
  if ((HasPathVariable(name) || HasPathVariable(data)) && !dead_with(folders_32_)) {
    return std::nullopt;
  }
  return search.category == Category::kDeepScan && IsSystemFile(*path) ? Risk::kHigh : search.risk;
}

}  // namespace registry_cleaner
