// What a scan looks at: the categories, and for each the registry searches with their rules.
#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string_view>

#include "common/language.h"
#include "win/registry.h"

namespace registry_cleaner {

// In the order in which they run.
enum class Category {
  kSystemStartup,
  kSharedDlls,
  kInstallFolders,
  kAddRemove,
  kFileExtensions,
  kFonts,
  kHelpFiles,
  kAppPaths,
  kAppEvents,
  kSharedTools,
  kShellFolders,
  kActiveX,
  kDeepScan,
};
inline constexpr size_t kCategoryCount = static_cast<size_t>(Category::kDeepScan) + 1;

enum class Risk { kLow, kMedium, kHigh };

// How a matching value is judged.
enum class Rule {
  kStartup,       // The data is a command that Windows runs at log-on.
  kNameIsPath,    // The value's name is a path and nothing else.
  kDataIsPath,    // The value's data is a path and nothing else.
  kPathInText,    // The matching name or data holds one path among other text.
  kCommand,       // The data may hold several paths.
  kHelpFile,      // The name is a file, and the data its folder.
  kFont,          // The data is a file, by default in the Fonts folder.
  kOpenWithList,  // An extension's list of programs is empty.
};

// What is compared with the search text, and whether all of it must be equal.
enum Match { kNames = 1, kData = 2, kWholeText = 4 };

// What moves the progress bar during a search.
enum class Progress { kMainKeys, kValues, kAllKeys };

// NOLINTNEXTLINE(clang-analyzer-optin.performance.Padding): in the order of the table's columns.
struct Search {
  Category category;
  HKEY root;  // Null for every root in turn.
  std::wstring_view start_key;
  int match;
  std::wstring_view text;  // Empty matches everything.
  Progress progress;
  Rule rule;
  Risk risk;
  bool judge_subkeys;  // Otherwise only the start key's own values can be problems.

  win::KeyPath StartKey() const { return {root, std::wstring(start_key)}; }
};

// All searches, grouped by category in running order.
std::span<const Search> Searches();

common::Text CategoryTitle(Category category);
common::Text RiskText(Risk risk);

}  // namespace registry_cleaner
