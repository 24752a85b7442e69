// The scan of all three tools: walks locations, and reports the entries that a query takes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apps/file-tools/engine/finding.h"
#include "apps/file-tools/engine/query.h"
#include "win/file.h"

namespace file_tools {

struct ScanProgress {
  uint64_t entries_seen = 0;
  uint64_t rows_added = 0;
  std::wstring current_folder;
};

// One search. It keeps its own copy of the query, so options that change meanwhile do not reach it.
class Scan {
 public:
  struct Callbacks {
    // Once for each pattern that takes an entry. A folder comes before what is in it.
    std::function<void(Finding)> on_found;
    // Before each entry: pump messages here, and answer false to leave this location.
    std::function<bool()> keep_going = [] { return true; };
  };

  Scan(const Query& query, ScanProgress& progress, Callbacks callbacks);

  // "C:" or a folder. Whatever cannot be listed yields nothing.
  void ScanLocation(std::wstring_view location);

 private:
  void Examine(const win::FileInfo& entry);
  Finding Describe(const win::FileInfo& entry, const Pattern& pattern);
  std::wstring TypeOf(const Finding& finding, const Pattern& pattern) const;

  Tool tool_;
  std::vector<Pattern> patterns_;
  SizeLimits sizes_;
  ScanProgress& progress_;
  Callbacks callbacks_;
  std::wstring upper_name_;  // Kept for its memory.
  std::shared_ptr<const std::wstring> last_folder_;
  size_t walked_ = 0;  // Of the present location.
};

}  // namespace file_tools
