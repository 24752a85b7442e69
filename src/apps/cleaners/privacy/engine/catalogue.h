// Where the browsers and Windows leave their traces. No other file is ever listed or deleted.
#pragma once

#include <span>
#include <string_view>

#include "apps/cleaners/privacy/engine/folders.h"
#include "apps/cleaners/privacy/engine/options.h"

namespace privacy {

// In the order of the scan.
enum class Source {
  kChrome,
  kFirefox,
  kInternetExplorer,
  kOpera,
  kRecentFiles,
  kErrorReports,
  kMediaPlayer,
  kUpdateDownloads,
};
inline constexpr size_t kSourceCount = 8;

enum class Listing {
  kFile,          // The file of that name, if there is one.
  kVisibleFiles,  // The folder's own files, but for hidden and system ones.
  kTree,          // Every file below the folder.
  kSubtrees,      // Every file below its subfolders.
};

struct Place {
  Base base;
  std::wstring_view path;
  Listing listing;
  Option sub_option = Option::kAlways;
};

struct Collector {
  Source source;
  Option category;
  std::span<const Place> places;
};

// In the order of `Source`.
std::span<const Collector, kSourceCount> Collectors();

// False for a browser of which the user has no copy.
bool IsInstalled(Source source, const Folders& folders);

}  // namespace privacy
