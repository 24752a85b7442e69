#include <windows.h>

#include <gtest/gtest.h>
#include <wininet.h>

#include <algorithm>

#include "apps/cleaners/privacy/engine/fix.h"
#include "apps/cleaners/privacy/engine/scan.h"
#include "apps/cleaners/privacy/engine/url_cache.h"
#include "apps/cleaners/privacy/profiles.h"
#include "support/files.h"
#include "support/registry.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/handle.h"
#include "win/launch.h"
#include "win/path.h"

namespace privacy {
namespace {

using support::Names;

Names Listed(const Findings& findings, Source source) {
  Names paths;
  for (const Trace& trace : findings[source].traces) paths.push_back(trace.path());
  std::ranges::sort(paths);
  return paths;
}

Options Without(std::initializer_list<Option> off) {
  Options options;
  for (const Option option : off) options.Set(option, false);
  return options;
}

class Engine : public testing::Test {
 protected:
  Findings Clean() {
    const Findings findings = Scan({}, folders_);
    fixall(findings, {});
    return findings;
  }

  const support::TempTree tree_;
  const std::wstring user_ = tree_ / L"\u0418\u0432\u0430\u043D";
  const Folders folders_{.roaming = user_ + L"\\Roaming",
                         .local = user_ + L"\\Local",
                         .recent = user_ + L"\\Recent",
                         .all_users = tree_ / L"All",
                         .windows = tree_ / L"Windows"};
};

TEST_F(Engine, ExactlyTheListedTracesGo) {
  const Profiles profiles(folders_);
  support::Must(win::SetAttributes(profiles.Trace(L"feed"), FILE_ATTRIBUTE_SYSTEM));
  support::Must(win::SetAttributes(profiles.Trace(L"patch.cab"), FILE_ATTRIBUTE_READONLY));
  const Findings findings = Clean();
  for (const Collector& collector : Collectors()) {
    EXPECT_EQ(Listed(findings, collector.source), profiles.traces(collector.source));
  }
  EXPECT_EQ(findings.Count(), profiles.AllTraces().size() - 1) << "the media player is not counted";
  EXPECT_EQ(Present(profiles.AllTraces()), Names());
  EXPECT_EQ(Present(profiles.treasures()), profiles.treasures());
}

TEST_F(Engine, WhatLiesBehindALinkStaysButTheStartFolderMayBeOne) {
  const support::TempTree documents, moved;
  documents.Write(L"thesis.doc");
  const std::wstring files = folders_.local + L"\\Microsoft\\Windows\\Temporary Internet Files";
  moved.Write(L"Content.IE5\\AB12\\page.htm");
  moved.Link(L"Content.IE5\\out", documents.path());
  moved.Link(L"Content.IE5\\AB12\\out", documents.path());
  moved.Link(L"Content.IE5\\AB12\\loop", moved.path());
  support::Must(win::CreateFolders(win::ParentFolder(files)));
  support::PlantLink(files, moved.path());

  EXPECT_EQ(Listed(Clean(), Source::kInternetExplorer),
            Names{files + L"\\Content.IE5\\AB12\\page.htm"});
  EXPECT_EQ(moved.Files(), Names());
  EXPECT_EQ(documents.Files(), Names{L"thesis.doc"});
}

TEST_F(Engine, AFolderTurnedIntoALinkOrAFileReplacedAfterTheScanStays) {
  const support::TempTree documents;
  documents.Write(L"x\\thesis.doc");
  const std::wstring queue = folders_.all_users + L"\\Microsoft\\Windows\\WER\\ReportQueue";
  const std::wstring report = support::PlantFile(queue + L"\\x\\thesis.doc");
  const std::wstring beside = support::PlantFile(queue + L"\\y\\Report.wer");
  const std::wstring replaced = support::PlantFile(queue + L"\\y\\Other.wer");
  const Findings findings = Scan({}, folders_);
  support::Must(win::Remove(queue + L"\\x", {.folders = true}).status);
  support::PlantLink(queue + L"\\x", documents / L"x");
  support::Must(
      win::MovePath(documents.Write(L"new.wer", "user's"), replaced, win::IfExists::kReplace));

  EXPECT_EQ(fixall(findings, {}).files_deleted, 1u);
  EXPECT_EQ(Present({report, beside, replaced}), (Names{report, replaced}));
  EXPECT_EQ(documents.Files(), Names{L"x\\thesis.doc"});
}

// A hostile program puts a file of its own in a trace's place with the trace's number, size and
// times; only the time of change tells it apart, also where the trace is a single named file.
TEST_F(Engine, AFileGivenTheTracesNumberSizeAndTimesStays) {
  const Profiles profiles(folders_);
  const std::wstring named = profiles.Trace(L"Default\\Visited Links");
  const std::wstring walked = profiles.Trace(L"Default\\Cache\\data_0");
  const Findings findings = Scan({}, folders_);
  for (const std::wstring& path : {named, walked}) {
    const auto listed = win::QueryFile(path);
    ASSERT_TRUE(listed) << path;
    Sleep(20);
    support::ReplaceKeepingIndex(path, std::string(listed->size, 'u'));
    const win::UniqueHandle file(
        CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(SetFileTime(file.get(), &listed->created, nullptr, &listed->modified)) << path;
  }
  fixall(findings, {});
  EXPECT_EQ(Present({named, walked}), (Names{named, walked}));
}

TEST_F(Engine, WhatIsUntickedBeforeOrAfterTheScanIsUntouched) {
  using enum Option;
  const Profiles profiles(folders_);
  const Options options =
      Without({kChrome, kRecentFiles, kFirefoxCookies, kOperaSearch, kOperaThumbnails});
  Names spared = profiles.traces(Source::kChrome);
  for (const wchar_t* ending :
       {L"cookies.sqlite", L"Opera\\thumbnails\\a", L"Thumbnails-journal", L"thumbnails.db",
        L"thumbnails.db-journal", L"search_field_history.dat", L"letter.lnk"}) {
    spared.push_back(profiles.Trace(ending));
  }
  EXPECT_EQ(Scan(options, folders_).FileCount(), profiles.AllTraces().size() - spared.size());

  const Findings findings = Scan({}, folders_);
  const FixResult fixed = fixall(findings, options);
  EXPECT_EQ(Present(spared), spared);
  EXPECT_EQ(Present(profiles.AllTraces()).size(), spared.size());
  // Found and kept is left, as is the URL cache without its clearing.
  EXPECT_EQ(fixed.outcome.left, spared.size() + findings.cached_addresses.size());
  EXPECT_EQ(fixed.outcome.removed + fixed.outcome.left, findings.Count());
}

TEST_F(Engine, AFileInUseStaysAndADatabaseKeepsItsJournal) {
  const Profiles profiles(folders_);
  const std::wstring chrome = folders_[Base::kChromeProfile];
  const std::wstring needed = support::PlantFile(chrome + L"\\History-journal");
  const std::wstring empty = support::PlantFile(chrome + L"\\Cookies-journal", "");
  const support::HeldOpen held(chrome + L"\\Top Sites",
                               FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE);
  const Findings findings = Scan({}, folders_);
  const FixResult fixed = fixall(findings, {});
  EXPECT_EQ(Present(profiles.AllTraces()),
            (Names{chrome + L"\\Top Sites", chrome + L"\\Top Sites-journal"}));
  EXPECT_EQ(Present({needed, empty}), Names{needed});

  // Only what went counts as fixed.
  uint64_t stayed = 0, bytes_stayed = 0, bytes = findings.recycle_bin.bytes;
  for (const Collector& collector : Collectors()) {
    for (const Trace& trace : findings[collector.source].traces) {
      const bool there = win::Exists(trace.path());
      stayed += there && collector.source != Source::kMediaPlayer;
      bytes_stayed += there ? trace.bytes : 0;
      bytes += trace.bytes;
    }
  }
  EXPECT_GE(stayed, 2u);
  EXPECT_EQ(fixed.outcome.left, stayed);
  EXPECT_EQ(fixed.outcome.removed + stayed, findings.Count());
  EXPECT_EQ(fixed.outcome.bytes_removed + bytes_stayed, bytes);
}

TEST_F(Engine, ADamagedProfileListsNothing) {
  const std::wstring firefox = folders_.roaming + L"\\Mozilla\\Firefox";
  // What an overlong path would come to once the reader has cut it.
  const std::wstring cut = firefox + L"\\" + std::wstring(254, L'p');
  const Names bait = {support::PlantFile(firefox + L"\\cookies.sqlite"),
                      support::PlantFile(cut + L"\\cookies.sqlite"),
                      support::PlantFile(folders_.local + L"\\Mozilla\\Firefox\\Cache\\a"),
                      support::PlantFile(folders_.local + L"\\Mozilla\\Cache\\a")};
  EXPECT_TRUE(Clean()[Source::kFirefox].browser_missing);
  const std::string overlong = "[Profile0]\nPath=" + std::string(300, 'p') + "\n";
  for (const char* content :
       {"", "\xFF\x01[[[", "[Profile0]\nPath=\n", "[Profile0]\nPath=/\n", "[Profile0]\nPath=.\n",
        "[Profile0]\nPath=..\n", "[Profile0]\nPath=gone\n", "[Profile1]\nPath=.\n",
        overlong.c_str()}) {
    support::PlantFile(firefox + L"\\profiles.ini", content);
    EXPECT_EQ(Clean().FileCount(), 0u) << content;
  }
  EXPECT_EQ(Present(bait), bait);
}

TEST_F(Engine, UnknownBaseFoldersDoNotTurnIntoTheRoot) {
  const support::TempTree bait(L"C:\\SoftwareDistribution");
  bait.Write(L"Download\\a");
  SetCurrentDirectoryW(L"C:\\");
  const Findings findings = Scan({}, Folders());
  EXPECT_EQ(findings.FileCount(), 0u);
  EXPECT_TRUE(findings[Source::kChrome].browser_missing);
  EXPECT_TRUE(findings[Source::kOpera].browser_missing);
}

win::Result<win::Process> StartCommand(const wchar_t* arguments) {
  return win::StartProgram(win::WindowsProgram(L"cmd.exe"),
                           {.raw_arguments = arguments, .show = SW_HIDE});
}

// It waits for a file that never comes.
win::Result<win::Process> StartHanging() {
  return win::StartProgram(L"C:\\Tests\\privacy_fake_browser.exe", {.arguments = {L"C:\\nowhere"}});
}

TEST(TrackClearing, HasClearedOnlyWhenItEndedWellInTime) {
  const auto always = [] { return true; };
  EXPECT_TRUE(TrackClearing(StartCommand(L"/c exit 0")).HasCleared(always));
  EXPECT_FALSE(TrackClearing(StartCommand(L"/c exit 3")).HasCleared(always));
  EXPECT_FALSE(TrackClearing().HasCleared(always)) << "none started";

  TrackClearing hanging(StartHanging(), 300);
  const ULONGLONG start = GetTickCount64();
  EXPECT_FALSE(hanging.HasCleared(always));
  EXPECT_GE(GetTickCount64() - start, 250u);
  EXPECT_LT(GetTickCount64() - start, 5000u);

  int asked = 0;
  EXPECT_FALSE(TrackClearing(StartHanging()).HasCleared([&] { return ++asked < 3; }));
  EXPECT_EQ(asked, 3);
  support::Must(win::TerminateProcesses(L"privacy_fake_browser.exe", INFINITE));
}

TEST(TrackClearing, TheUrlCacheCountsAsRemovedOnlyWhenItsClearingHasRun) {
  Findings findings;
  findings.cached_addresses = {L"http://a.example/", L"http://b.example/"};
  const struct {
    const wchar_t* command;  // None started without one.
    Options options;
    uint64_t removed;
  } kCases[] = {{L"/c exit 0", {}, 2},
                {L"/c exit 1", {}, 0},
                {nullptr, {}, 0},
                {L"/c exit 0", Without({Option::kWindows}), 0}};
  for (const auto& [command, options, removed] : kCases) {
    TrackClearing clearing = command ? TrackClearing(StartCommand(command)) : TrackClearing();
    const FixResult fixed = fixall(findings, options, std::move(clearing));
    EXPECT_EQ(fixed.outcome.removed, removed) << (command ? command : L"none");
    EXPECT_EQ(fixed.outcome.left, 2 - removed);
  }
}

TEST(Figures, HaveNoLimitAndRoundToHundredths) {
  constexpr uint64_t kMegabyte = 1024 * 1024;
  Findings findings;
  findings.recycle_bin = {.items = 12, .bytes = kMegabyte * 3 / 2};
  EXPECT_EQ(findings.Count(), 0u);
  EXPECT_EQ(findings.TotalMegabytes(), L"0");
  findings.counts_recycle_bin = true;
  EXPECT_EQ(findings.TotalMegabytes(), L"1.5");
  findings[Source::kOpera] = {.traces = std::vector<Trace>(40'000),
                              .bytes = 5000 * kMegabyte + kMegabyte / 8};
  EXPECT_EQ(findings.Count(), 40'012u);
  EXPECT_EQ(findings.TotalMegabytes(), L"5001.62");
}

TEST(StoredOptions, AnUnusableValueCostsOnlyItself) {
  SettingOf(Option::kMediaPlayer).Write(L"yes");
  common::SettingsStore::WriteValue(L"PC Vorlen 2013", L"tracewipe", L"opco", L"0").Ignore();
  const Options options = Options::Load();
  support::ClearSettings();
  for (size_t i = 0; i < kOptionCount; ++i) {
    EXPECT_EQ(options[Option(i)], Option(i) != Option::kOperaThumbnails) << i;
  }
}

TEST(RecentLists, GoByTheirOptionsAndNeverWithSubkeys) {
  const win::KeyPath windows{HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion"};
  const std::wstring paint = L"Applets\\Paint\\Recent File List", regedit = L"Applets\\Regedit";
  const Names kept = {regedit + L"\\Favorites", L"Explorer\\ComDlg32\\OpenSavePidlMRU\\xlsx",
                      L"Explorer\\TypedPaths", L"Explorer\\TypedPaths\\Below"};
  Names all = kept;
  all.insert(all.end(), {regedit, L"Explorer\\RunMRU", L"Explorer\\ComDlg32\\OpenSavePidlMRU\\*"});
  const auto left = [&] {
    Names keys;
    for (const std::wstring& key : all) {
      if (win::ReadRegString(windows.Child(key), L"a")) keys.push_back(key);
    }
    return keys;
  };
  for (const auto& key : all) support::Must(win::WriteRegString(windows.Child(key), L"a", L"x"));
  support::Must(win::WriteRegString(windows.Child(paint), L"File1", L"x"));

  fixall({}, Without({Option::kCommonDialogs}));
  EXPECT_EQ(left(), all);
  EXPECT_FALSE(win::KeyExists(windows.Child(paint)));
  fixall({}, Without({Option::kRegistryEditor}));
  EXPECT_EQ(left(), Names(all.begin(), all.end() - 2));
  fixall({}, {});
  EXPECT_EQ(left(), kept);
}

TEST(UrlCache, ListsEachEntryOnceWhateverItsLength) {
  const Names addresses = {L"http://a.example/", L"http://b.example/" + std::wstring(1500, L'x')};
  const support::TempTree tree;
  for (const std::wstring& address : addresses) {
    wchar_t file[MAX_PATH];
    ASSERT_TRUE(CreateUrlCacheEntryW(address.c_str(), 0, L"htm", file, 0));
    std::wstring headers(1000, L'h');
    ASSERT_TRUE(CommitUrlCacheEntryW(address.c_str(), file, {}, {}, NORMAL_CACHE_ENTRY,
                                     headers.data(), headers.size(), nullptr, nullptr));
  }
  Names listed = ListUrlCacheEntries();
  for (const std::wstring& address : addresses) DeleteUrlCacheEntryW(address.c_str());
  std::ranges::sort(listed);
  EXPECT_EQ(listed, addresses);
}

}  // namespace
}  // namespace privacy
