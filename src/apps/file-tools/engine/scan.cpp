#include "apps/file-tools/engine/scan.h"

#include <algorithm>

#include "common/language.h"
#include "win/path.h"
#include "win/text.h"
#include "win/walk.h"

namespace file_tools {
namespace {

using Rule = Pattern::Rule;

// The minimum of a search for "*.*" that has none of its own.
constexpr uint64_t kBigFile = 50 * kMebibyte;
constexpr uint64_t kNotableFile = kMebibyte;

// The duplicate finder keeps out of these at any depth. Programs need their own copies of files,
// and a file that is already deleted must not count as the copy that is kept.
constexpr std::wstring_view kOffLimits[] = {L"Windows", L"Program Files", L"Program Files (x86)",
                                            L"ProgramData", L"$Recycle.Bin"};

bool IsOffLimits(std::wstring_view name) {
  return std::ranges::any_of(kOffLimits,
                             [&](std::wstring_view kept) { return win::EqualsNoCase(name, kept); });
}

std::wstring ExtensionOf(const std::wstring& name) {
  return name.substr(std::min(name.rfind(L'.'), name.size()));
}

}  // namespace

Scan::Scan(const Query& query, ScanProgress& progress, Callbacks callbacks)
    : tool_(query.tool),
      sizes_(query.sizes),
      progress_(progress),
      callbacks_(std::move(callbacks)) {
  for (const std::wstring& text : query.patterns) {
    const Pattern& pattern = patterns_.emplace_back(text, tool_, query.patterns.size() == 1);
    if (pattern.rule() == Rule::kAnyName && sizes_.min == 0) {
      sizes_.min = tool_ == Tool::kBulkfinder ? kBigFile : kNotableFile;
    }
  }
}

void Scan::ScanLocation(std::wstring_view location) {
  walked_ = 0;
  const auto on_enter = [this](std::wstring_view folder) {
    if (walked_ == 0) walked_ = win::JoinPath(folder, {}).size();
    return win::Step::kContinue;
  };
  const auto on_entry = [this](const win::FileInfo& entry) {
    if (!callbacks_.keep_going()) return win::Step::kStop;
    if (tool_ == Tool::kTwinseeker && IsOffLimits(entry.name())) return win::Step::kSkip;
    ++progress_.entries_seen;
    if (entry.IsFolder()) progress_.current_folder.assign(entry.path).push_back(L'\\');
    Examine(entry);
    return win::Step::kContinue;
  };
  win::Walk(location,
            {.on_entry = on_entry, .on_enter = on_enter, .descend_at_once = true, .file_ids = true})
      .Ignore();
}

void Scan::Examine(const win::FileInfo& entry) {
  if (!sizes_.Admit(entry.IsFolder() ? 0 : entry.size)) return;
  // A link holds no content of its own, so it can be neither a copy nor the file that is kept.
  if (tool_ == Tool::kTwinseeker && entry.is_link) return;

  upper_name_.assign(entry.name());
  for (wchar_t& c : upper_name_) c = win::ToUpper(c);
  if (entry.IsFolder()) upper_name_.push_back(L'\\');
  for (const Pattern& pattern : patterns_) {
    if (!pattern.Matches(upper_name_)) continue;
    ++progress_.rows_added;
    callbacks_.on_found(Describe(entry, pattern));
  }
}

Finding Scan::Describe(const win::FileInfo& entry, const Pattern& pattern) {
  const std::wstring_view name = entry.name();
  const std::wstring_view folder(entry.path.data(), name.data());
  if (!last_folder_ || *last_folder_ != folder) {
    last_folder_ = std::make_shared<const std::wstring>(folder);
  }
  Finding finding{.name = std::wstring(name),
                  .folder = last_folder_,
                  .created = entry.created,
                  .changed = entry.changed,
                  .is_folder = entry.IsFolder(),
                  .walked = walked_,
                  .id = entry.id};
  if (!finding.is_folder) {
    finding.size = entry.size;
    finding.modified = entry.modified;
  } else {
    finding.folder_size = entry.size;
    finding.folder_modified = entry.modified;
    if (pattern.rule() != Rule::kContains) finding.name.push_back(L'\\');
  }
  finding.type = TypeOf(finding, pattern);
  return finding;
}

std::wstring Scan::TypeOf(const Finding& finding, const Pattern& pattern) const {
  const bool alone = patterns_.size() == 1;
  const bool bulkfinder = tool_ == Tool::kBulkfinder;
  const bool contains = pattern.rule() == Rule::kContains;
  if (contains && finding.is_folder) {
    return bulkfinder && !alone ? TextOf(common::Text::Folder) : L"Folder";
  }
  const bool by_extension = contains || (bulkfinder && pattern.rule() != Rule::kTwoParts);
  return alone && by_extension ? ExtensionOf(finding.name) : pattern.text();
}

}  // namespace file_tools
