#include "apps/registry-cleaner/engine/rules.h"

#include <algorithm>
#include <span>

#include "apps/registry-cleaner/engine/path_extraction.h"
#include "apps/registry-cleaner/engine/problem.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::wstring_view kDriveMark = L":\\";
constexpr std::wstring_view kSystemFileEndings[] = {L"dll", L"sys", L"vxd", L"ocx"};
// What a host program such as wscript or java is started in order to run.
constexpr std::wstring_view kCodeEndings[] = {L".exe", L".dll", L".ocx", L".cpl", L".bat", L".cmd",
                                              L".vbs", L".js",  L".wsf", L".ps1", L".hta", L".jar"};

constexpr std::wstring_view kUserVariables[] = {L"%USERPROFILE%", L"%APPDATA%", L"%TEMP%",
                                                L"%TMP%"};

// The path that is gone; empty for a blank start-up command. Nothing for a value to keep.
using DeadPath = std::optional<std::wstring>;

bool EndsWithAny(std::wstring_view path, std::span<const std::wstring_view> endings) {
  return std::ranges::any_of(
      endings, [&](std::wstring_view ending) { return win::EndsWithNoCase(path, ending); });
}

// Whether the text around a drive path would be worth keeping even if that path were gone.
bool HoldsMoreThanThePath(std::wstring_view before, std::wstring_view rest) {
  // A network path or an unknown variable cannot be judged, and what follows is only its argument.
  if (win::Contains(before, L"\\") || HasAnyVariable(before)) return true;
  // JSON, XML and name=value pairs hold other settings too.
  if (before.find_first_of(L"<=\r\n") != kNone || win::Contains(before, L"\":") ||
      win::Contains(before, L"[\"")) {
    return true;
  }
  // So does a list with a further path.
  return rest.find_first_of(L"\\%", rest.find_first_of(L";|")) != kNone;
}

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

  DeadPath PathInText(std::wstring_view text) {
    const size_t mark = text.find(kDriveMark);
    if (mark == kNone || mark == 0) return std::nullopt;
    const std::wstring_view before = text.substr(0, mark - 1);
    if (HoldsMoreThanThePath(before, text.substr(mark))) return std::nullopt;

    DeadPath path = IfMissing(win::TrimRight(ExtractFilePath(text, paths_)));
    if (!path || EndsWithAny(*path, kCodeEndings)) return path;
    // A program that is found on the search path still works without its log or output file.
    const bool is_argument = win::Contains(win::TrimLeft(before), L" ");
    return is_argument || paths_.ExistsWithProgramExtension(*path) ? std::nullopt : path;
  }

  DeadPath Startup() {
    if (win::EqualsNoCase(name_, L"OptionalComponents") ||
        win::EqualsNoCase(name_, L"Synchronization Manager") ||
        win::ContainsNoCase(data_, L"mobsync.exe")) {
      return std::nullopt;
    }
    if (win::Trim(raw_data_).empty()) return std::wstring();
    if (!win::Contains(raw_data_, kDriveMark)) return std::nullopt;
    return PathInText(data_);
  }

  // Dead only when every path in it is gone.
  DeadPath Command() {
    const std::wstring_view text = data_;
    const size_t first = text.find(kDriveMark);
    if (first == kNone) return std::nullopt;
    size_t start = 0;
    for (size_t next = first; (next = text.find(kDriveMark, next + 1)) != kNone; start = next - 1) {
      if (!PathInText(text.substr(start, next - 1 - start))) return std::nullopt;
    }
    return PathInText(start == 0 ? text : ExtractDrivePath(text));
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

bool HasUserVariable(std::wstring_view text) {
  return std::ranges::any_of(
      kUserVariables, [&](std::wstring_view name) { return win::ContainsNoCase(text, name); });
}

}  // namespace

std::optional<Verdict> Rules::Judge(const Search& search, const win::RegValue& value,
                                    Match matched) {
  const bool by_name =
      search.rule == Rule::kNameIsPath || (search.rule == Rule::kPathInText && matched == kNames);
  if (!by_name && HasFurtherStrings(value)) return std::nullopt;

  std::wstring_view name = value.name;
  if (name.starts_with(L'\\')) name.remove_prefix(1);
  const std::wstring data = DataText(value);
  // An entry that all users share may work for another one.
  if (search.root != HKEY_CURRENT_USER && HasUserVariable(by_name ? name : data))
    return std::nullopt;
  const auto dead_with = [&](const SystemFolders& folders) {
    return Reading(name, data, folders, paths_).Apply(search.rule, matched);
  };

  const DeadPath path = dead_with(paths_.folders());
  if (!path) return std::nullopt;
  // The entry may be a 32-bit program's, for which the variables name other folders.
  if ((HasPathVariable(name) || HasPathVariable(data)) && !dead_with(folders_32_)) {
    return std::nullopt;
  }
  const bool raised =
      search.category == Category::kDeepScan && EndsWithAny(*path, kSystemFileEndings);
  return Verdict{raised ? Risk::kHigh : search.risk, *path};
}

}  // namespace registry_cleaner
