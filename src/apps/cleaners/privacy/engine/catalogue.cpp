#include "apps/cleaners/privacy/engine/catalogue.h"

#include "win/exists.h"
#include "win/path.h"

namespace privacy {
namespace {

using enum Base;
using enum Listing;

constexpr Place kChromePlaces[] = {
    {kChromeProfile, L"Cache", kVisibleFiles},
    {kChromeProfile, L"JumpListIcons", kVisibleFiles},
    {kChromeProfile, L"JumpListIconsOld", kVisibleFiles},
    {kChromeProfile, L"Local Storage", kVisibleFiles},
    {kChromeProfile, L"Media Cache", kVisibleFiles},
    {kChromeData, L"Safe Browsing Cookies-journal", kFile},
    {kChromeProfile, L"Archived History-journal", kFile},
    {kChromeProfile, L"Cookies-journal", kFile},
    {kChromeProfile, L"Favicons-journal", kFile},
    {kChromeProfile, L"History-journal", kFile},
    {kChromeProfile, L"Network Action Predictor-journal", kFile},
    {kChromeProfile, L"Shortcuts-journal", kFile},
    {kChromeProfile, L"Top Sites-journal", kFile},
    {kChromeProfile, L"Web Data-journal", kFile},
    {kChromeProfile, L"databases\\Databases.db-journal", kFile},
    {kChromeProfile, L"Archived History", kFile},
    {kChromeProfile, L"Visited Links", kFile},
    {kChromeProfile, L"Current Tabs", kFile},
    {kChromeProfile, L"Last Tabs", kFile},
    {kChromeProfile, L"Top Sites", kFile},
    {kChromeProfile, L"History Provider Cache", kFile},
    {kChromeProfile, L"Network Action Predictor", kFile},
    {kChromeProfile, L"Current Session", kFile},
    {kChromeProfile, L"Last Session", kFile},
};

// Never "places.sqlite": besides the history it holds the bookmarks.
constexpr Place kFirefoxPlaces[] = {
    {kFirefoxRoaming, L"search.json", kFile, Option::kFirefoxSearch},
    {kFirefoxRoaming, L"sessionstore.js", kFile},
    {kFirefoxRoaming, L"sessionstore.bak", kFile},
    {kFirefoxRoaming, L"downloads.sqlite", kFile, Option::kFirefoxDownloads},
    {kFirefoxRoaming, L"cookies.sqlite", kFile, Option::kFirefoxCookies},
    {kFirefoxRoaming, L"formhistory.sqlite", kFile},
    {kFirefoxLocal, L"urlclassifier.pset", kFile},
    {kFirefoxLocal, L"urlclassifier3.sqlite", kFile},
    {kFirefoxLocal, L"Cache", kTree, Option::kFirefoxCache},
    {kFirefoxLocal, L"thumbnails", kTree, Option::kFirefoxThumbnails},
    {kFirefoxLocal, L"jumpListCache", kTree, Option::kFirefoxIcons},
};

constexpr Place kInternetExplorerPlaces[] = {
    {kLocal, L"Microsoft\\Windows\\Temporary Internet Files\\Content.IE5", kSubtrees},
    {kLocal, L"Microsoft\\Feeds Cache", kTree},
    {kRoaming, L"Microsoft\\Windows\\Cookies", kTree},
    {kRoaming, L"Microsoft\\Windows\\PrivacIE", kTree},
    {kRoaming, L"Microsoft\\Windows\\IETldCache", kTree},
    {kRoaming, L"Microsoft\\Windows\\IEDownloadHistory", kTree},
    {kRoaming, L"Microsoft\\Windows\\IECompatCache", kTree},
};

// Never "Local State": the saved passwords cannot be read without the key in it.
constexpr Place kOperaPlaces[] = {
    {kOldOperaRoaming, L"global_history.dat", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"Archived History", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"History", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"History Provider Cache", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"History-journal", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"Visited Links", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"session.db", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"session.dbak", kFile, Option::kOperaHistory},
    {kNewOperaRoaming, L"session.db-journal", kFile, Option::kOperaHistory},
    {kOldOperaRoaming, L"search_field_history.dat", kFile, Option::kOperaSearch},
    {kOldOperaRoaming, L"download.dat", kFile, Option::kOperaDownloads},
    {kOldOperaRoaming, L"vlink4.dat", kFile},
    {kOldOperaRoaming, L"typed_history.xml", kFile},
    {kOldOperaRoaming, L"sessions\\autosave.win.bak", kFile},
    {kOldOperaRoaming, L"sessions\\autosave.win", kFile},
    {kOldOperaLocal, L"Cache", kTree, Option::kOperaCache},
    {kNewOperaLocal, L"Cache", kTree, Option::kOperaCache},
    {kOldOperaLocal, L"pstorage", kTree},
    {kOldOperaLocal, L"icons", kTree, Option::kOperaIcons},
    {kOldOperaLocal, L"thumbnails", kTree, Option::kOperaThumbnails},
    {kNewOperaRoaming, L"thumbnails.db", kFile, Option::kOperaThumbnails},
    {kNewOperaRoaming, L"thumbnails.db-journal", kFile, Option::kOperaThumbnails},
    {kNewOperaRoaming, L"Thumbnails-journal", kFile, Option::kOperaThumbnails},
    {kOldOperaLocal, L"vps", kTree},
    {kOldOperaLocal, L"opcache", kTree},
    {kNewOperaRoaming, L"Local Storage", kTree},
    {kNewOperaRoaming, L"GPUCache", kTree},
    {kNewOperaRoaming, L"dictionaries", kTree},
};

constexpr Place kRecentPlaces[] = {{kRecent, L"", kVisibleFiles}};

constexpr Place kErrorReportPlaces[] = {
    {kAllUsers, L"Microsoft\\Windows\\WER\\ReportArchive", kTree},
    {kAllUsers, L"Microsoft\\Windows\\WER\\ReportQueue", kTree},
};

constexpr Place kMediaPlayerPlaces[] = {{kLocal, L"Microsoft\\Media Player", kTree}};

// Never "Installer": programs cannot be repaired or removed without their cached packages.
constexpr Place kUpdatePlaces[] = {{kWindows, L"SoftwareDistribution\\Download", kTree}};

constexpr Collector kCollectors[] = {
    {Source::kChrome, Option::kChrome, kChromePlaces},
    {Source::kFirefox, Option::kFirefox, kFirefoxPlaces},
    {Source::kInternetExplorer, Option::kInternetExplorer, kInternetExplorerPlaces},
    {Source::kOpera, Option::kOpera, kOperaPlaces},
    {Source::kRecentFiles, Option::kRecentFiles, kRecentPlaces},
    {Source::kErrorReports, Option::kErrorReports, kErrorReportPlaces},
    {Source::kMediaPlayer, Option::kMediaPlayer, kMediaPlayerPlaces},
    {Source::kUpdateDownloads, Option::kAlways, kUpdatePlaces},
};

}  // namespace

std::span<const Collector, kSourceCount> Collectors() { return kCollectors; }

bool IsInstalled(Source source, const Folders& folders) {
  switch (source) {
    case Source::kChrome:
      return win::Exists(win::JoinPath(folders.local, L"Google\\Chrome\\Application\\chrome.exe"));
    case Source::kFirefox:
      return win::Exists(folders.FirefoxProfilesFile());
    case Source::kOpera:
      return win::Exists(folders[kOldOperaLocal]) || win::Exists(folders[kNewOperaLocal]);
    default:
      return true;
  }
}

}  // namespace privacy
