#include "apps/cleaners/privacy/profiles.h"

#include <algorithm>
#include <stdexcept>

#include "win/exists.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace privacy {

Profiles::Profiles(const Folders& folders) {
  const std::wstring &roaming = folders.roaming, &local = folders.local;
  const auto plant = [](support::Names& into, const std::wstring& folder, const wchar_t* names) {
    for (const std::wstring& name : win::Split(names, L"|")) {
      into.push_back(support::PlantFile(win::JoinPath(folder, name)));
    }
    std::ranges::sort(into);
  };
  // The names that go, and those that stay.
  const auto folder = [&](Source source, const std::wstring& path, const wchar_t* traces,
                          const wchar_t* treasures) {
    plant(traces_[static_cast<size_t>(source)], path, traces);
    plant(treasures_, path, treasures);
  };

  folder(Source::kChrome, local + L"\\Google\\Chrome", L"User Data\\Safe Browsing Cookies-journal",
         L"Application\\chrome.exe|User Data\\Local State");
  folder(Source::kChrome, local + L"\\Google\\Chrome\\User Data\\Default",
         L"Cache\\data_0|JumpListIcons\\1.tmp|Local Storage\\site|Media Cache\\f_01|"
         L"Archived History|Archived History-journal|Favicons-journal|Shortcuts-journal|"
         L"Network Action Predictor|Network Action Predictor-journal|Top Sites|Top Sites-journal|"
         L"databases\\Databases.db-journal|Visited Links|Current Tabs|Last Tabs|"
         L"History Provider Cache|Current Session|Last Session",
         L"Bookmarks|Login Data|History|Cookies|Web Data|Cache\\deeper\\data_1");

  treasures_.push_back(support::PlantFile(
      roaming + L"\\Mozilla\\Firefox\\profiles.ini",
      "[Profile1]\r\nPath=Profiles/second\r\n[Profile0]\r\nPath=Profiles/Zo\xC3\xAB.default\r\n"));
  folder(Source::kFirefox, roaming + L"\\Mozilla\\Firefox\\Profiles/Zo\u00EB.default",
         L"search.json|sessionstore.js|sessionstore.bak|downloads.sqlite|cookies.sqlite|"
         L"formhistory.sqlite",
         L"places.sqlite|logins.json|key4.db|bookmarkbackups\\1.json");
  folder(Source::kFirefox, local + L"\\Mozilla\\Firefox\\Profiles",
         L"Zo\u00EB.default\\urlclassifier.pset|Zo\u00EB.default\\urlclassifier3.sqlite|"
         L"Zo\u00EB.default\\Cache\\0\\A\\\u65E5\u672C|Zo\u00EB.default\\thumbnails\\1.png|"
         L"Zo\u00EB.default\\jumpListCache\\1.ico",
         L"second\\Cache\\0");

  folder(Source::kInternetExplorer, local + L"\\Microsoft",
         L"Windows\\Temporary Internet Files\\Content.IE5\\AB12\\page[1].htm|Feeds Cache\\X\\feed",
         L"Windows\\Temporary Internet Files\\Content.IE5\\desktop.ini");
  folder(Source::kInternetExplorer, roaming + L"\\Microsoft\\Windows",
         L"Cookies\\user@site.txt|PrivacIE\\index.dat|IETldCache\\index.dat|"
         L"IEDownloadHistory\\index.dat|IECompatCache\\Low\\index.dat",
         L"Themes\\wallpaper.jpg");

  folder(Source::kOpera, roaming + L"\\Opera\\Opera",
         L"global_history.dat|search_field_history.dat|download.dat|vlink4.dat|typed_history.xml|"
         L"sessions\\autosave.win.bak|sessions\\autosave.win",
         L"bookmarks.adr|wand.dat");
  folder(Source::kOpera, roaming + L"\\Opera Software\\Opera Stable",
         L"Archived History|History|History Provider Cache|History-journal|Visited Links|"
         L"session.db|session.dbak|session.db-journal|thumbnails.db|thumbnails.db-journal|"
         L"Thumbnails-journal|Local Storage\\a|GPUCache\\a|dictionaries\\a",
         L"Local State|Login Data|Bookmarks");
  folder(Source::kOpera, local + L"\\Opera\\Opera",
         L"Cache\\g_0\\a|pstorage\\a|icons\\a|thumbnails\\a|vps\\a|opcache\\a", L"mail\\inbox");
  folder(Source::kOpera, local + L"\\Opera Software\\Opera Stable", L"Cache\\a", L"");

  folder(Source::kRecentFiles, folders.recent, L"letter.lnk",
         L"hidden.ini|AutomaticDestinations\\pinned");
  support::Must(win::SetAttributes(folders.recent + L"\\hidden.ini", FILE_ATTRIBUTE_SYSTEM));
  folder(Source::kErrorReports, folders.all_users + L"\\Microsoft",
         L"Windows\\WER\\ReportArchive\\a\\Report.wer|Windows\\WER\\ReportQueue\\b\\Report.wer",
         L"Windows Defender\\Definition Updates\\mpav.vdm");
  folder(Source::kMediaPlayer, local + L"\\Microsoft\\Media Player", L"Art\\cover.jpg", L"");
  folder(Source::kUpdateDownloads, folders.windows, L"SoftwareDistribution\\Download\\a\\patch.cab",
         L"Installer\\office.msi");
}

Profiles::~Profiles() {
  for (const std::wstring& path : AllTraces()) win::Remove(path).Ignore();
  for (const std::wstring& path : treasures_) win::Remove(path).Ignore();
}

support::Names Profiles::AllTraces() const {
  support::Names all;
  for (const support::Names& names : traces_) all.insert(all.end(), names.begin(), names.end());
  return all;
}

std::wstring Profiles::Trace(std::wstring_view ending) const {
  for (const std::wstring& path : AllTraces()) {
    if (path.ends_with(ending)) return path;
  }
  throw std::logic_error("no such trace");
}

support::Names Present(const support::Names& paths) {
  support::Names present;
  std::ranges::copy_if(paths, std::back_inserter(present), win::Exists);
  return present;
}

}  // namespace privacy
