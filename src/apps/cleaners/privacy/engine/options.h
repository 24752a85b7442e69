// Which kinds of traces the user wants collected and removed.
#pragma once

#include <bitset>

#include "common/settings.h"

namespace privacy {

enum class Option {
  // Categories.
  kInternetExplorer,
  kFirefox,
  kChrome,
  kOpera,
  kWindows,
  kRecentFiles,
  kPaint,
  kCommonDialogs,
  kRegistryEditor,
  kMediaPlayer,
  kErrorReports,
  kRecycleBin,
  // These matter only while their browser's category is on.
  kFirefoxIcons,
  kFirefoxThumbnails,
  kFirefoxCookies,
  kFirefoxDownloads,
  kFirefoxCache,
  kFirefoxSearch,
  kOperaIcons,
  kOperaHistory,
  kOperaThumbnails,
  kOperaDownloads,
  kOperaCache,
  kOperaSearch,
  // For traces that no option governs. Always on, and never stored.
  kAlways,
};

inline constexpr size_t kOptionCount = static_cast<size_t>(Option::kAlways);

common::Setting SettingOf(Option option);

// Everything is on at first.
class Options {
 public:
  // Only a stored 0 turns an option off, so an unusable value costs no other one.
  static Options Load();

  bool operator[](Option option) const { return !off_[static_cast<size_t>(option)]; }
  void Set(Option option, bool on) { off_.set(static_cast<size_t>(option), !on); }
  // Also remembers the choice for the next start.
  void Store(Option option, bool on);

 private:
  std::bitset<kOptionCount + 1> off_;
};

}  // namespace privacy
