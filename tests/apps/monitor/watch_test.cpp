#include <algorithm>

#include "tests/apps/monitor/monitor_fixture.h"
#include "win/file.h"
#include "win/regional.h"

namespace monitor {
namespace {

using enum Place;

class WatchTest : public MonitorTest {
 protected:
  // As after a restart of the program.
  Names Restart() {
    watch_.emplace(folder_.path());
    return Pending();
  }
  Names Pending() {
    changes_ = watch_->Check()->pending;
    Names lines;
    for (const Change& change : changes_) lines.push_back(change.PendingLine());
    return lines;
  }
  Change First() {
    Pending();
    return changes_.at(0);
  }

  std::optional<StartupWatch> watch_;
  std::vector<Change> changes_;
};

TEST_F(WatchTest, FirstStartAcceptsAllThatIsNotBlocked) {
  Plant(kMachineKey32, L"b", L"%SystemRoot%\\b.exe", REG_EXPAND_SZ);
  Plant(kMachineKey64, L"Empty", L"");
  Plant(kMachineKey64, L"Bad", L"bad.exe");
  Must(win::WriteRegDword(RunKey(kMachineKey32), L"Number", 1));
  support::PlantShortcut(InStartup(L"A.LNK"), L"C:\\Program Files (x86)\\gone.exe");
  support::PlantFile(InStartup(L"Broken.lnk"));
  support::PlantFile(InStartup(L"desktop.ini"));
  folder_.Write(kBlockListFile, "HKLM,Bad,bad.exe\r\n");

  EXPECT_EQ(Restart(), Names{});
  EXPECT_EQ(Baseline(), (Names{L"HKLM,b,%SystemRoot%\\b.exe", L"HKLM,Empty,",
                               L"s,A.LNK,C:\\Program Files\\gone.exe", L"s,Broken.lnk,"}));
  EXPECT_EQ(Value(kMachineKey64, L"Bad"), kAbsent);
}

TEST_F(WatchTest, RemovalsComeFirstAndHideNoAddition) {
  folder_.Write(kBaselineFile, "HKCU,a,1\r\n\r\nHKCU,x.lnk,2\r\ns,Gone.lnk,3\r\nHKCU,A,1\r\n");
  Plant(kUserKey, L"New", L"n");
  Plant(kMachineKey32, L"Newer", L"m");
  EXPECT_EQ(Restart(), (Names{L"r#*#,HKCU,x.lnk,2", L"r#*#,HKCU,a,1", L"a#*#,HKLM,Newer,m",
                              L"a#*#,HKCU,New,n"}));
}

TEST_F(WatchTest, OddValuesAreAllowedBlockedAndRestoredExactly) {
  const std::wstring victim = support::PlantFile(InStartup(L"..\\victim.lnk"));
  Plant(kUserKey, L"Foo", L"innocent.exe");
  Plant(kUserKey, L"zz", L"last.exe");
  Restart();
  const Names before = Baseline();

  const std::pair<std::wstring, std::wstring> cases[] = {
      {L"Foo,bar", L"a.exe"},
      {L"..\\victim.lnk", L"b.exe"},
      {L"Two\r\nHKCU,lines", L"c.exe\rHKCU,d,e\n"},
      {L"\u65E5\u672C", L"\u8A9E.exe"},
      {std::wstring{L'h', wchar_t{0xD800}}, L"half.exe"},
      {std::wstring(16000, L'N'), std::wstring(100000, L'd')},
  };
  for (const auto& [name, data] : cases) {
    SCOPED_TRACE(&name - &cases[0].first);
    Plant(kUserKey, name, data);
    EXPECT_EQ(Pending().size(), 1u);
    Must(watch_->Allow(First()));
    EXPECT_EQ(Baseline().size(), before.size() + 1);
    EXPECT_EQ(Restart(), Names{});

    Unplant(kUserKey, name);
    Must(watch_->Block(First(), false));
    EXPECT_TRUE(Value(kUserKey, name) == data);
    Unplant(kUserKey, name);
    Must(watch_->Allow(First()));

    Plant(kUserKey, name, data);
    Must(watch_->Block(First(), true));
    EXPECT_TRUE(Value(kUserKey, name) == kAbsent);
    Plant(kUserKey, name, data);
    EXPECT_EQ(Restart(), Names{});
    EXPECT_TRUE(Value(kUserKey, name) == kAbsent);
    EXPECT_EQ(Baseline(), before);
  }
  EXPECT_EQ(BlockList().size(), std::size(cases));
  EXPECT_EQ(Value(kUserKey, L"Foo"), L"innocent.exe");
  EXPECT_TRUE(win::Exists(victim));
  EXPECT_FALSE(DeleteEntry({kStartupFolder, L"..\\victim.lnk"}));
  EXPECT_FALSE(DeleteEntry({kUserKey, std::wstring(L"Foo\0x", 5), L"innocent.exe"}));
}

TEST_F(WatchTest, NoValueHidesBehindAnotherOnesLine) {
  Plant(kUserKey, L"Tool", L"rundll32 a.dll,evil.exe");
  Plant(kUserKey, L"\u65E5", L"x");
  Restart();
  Plant(kUserKey, L"Tool,rundll32 a.dll", L"evil.exe");
  Plant(kUserKey, L"\u672C", L"x");
  EXPECT_EQ(Pending().size(), 2u);
  Must(watch_->Block(First(), false));
  Must(watch_->Block(First(), false));
  EXPECT_EQ(Pending(), Names{});
  EXPECT_EQ(Value(kUserKey, L"Tool"), L"rundll32 a.dll,evil.exe");
}

TEST_F(WatchTest, NoValueHidesTheRemovalOfAnotherWithTheSameLine) {
  Plant(kUserKey, L"Tool", L"rundll32 a.dll,evil.exe");
  Plant(kUserKey, L"Tool,rundll32 a.dll", L"evil.exe");
  Plant(kMachineKey64, L"Both", L"b.exe");
  Plant(kMachineKey32, L"Both", L"b.exe");
  Restart();
  for (const auto& [place, name] :
       {std::pair{kUserKey, L"Tool"}, std::pair{kMachineKey32, L"Both"}}) {
    const std::wstring data = Value(place, name);
    Unplant(place, name);
    EXPECT_EQ(Pending().size(), 1u);
    Must(watch_->Block(First(), false));
    EXPECT_EQ(Value(place, name), data);
    EXPECT_EQ(Pending(), Names{});

    Unplant(place, name);
    Must(watch_->Allow(First()));
    EXPECT_EQ(Pending(), Names{});
    // Back again it is new, unless its twin in the other view vouches for it.
    Plant(place, name, data);
    if (place == kUserKey) Must(watch_->Allow(First()));
    EXPECT_EQ(Pending(), Names{});
  }
  EXPECT_EQ(Baseline().size(), 2u);
}

TEST_F(WatchTest, EachViewKeepsItsOwnValue) {
  for (const auto& [good, bad] :
       {std::pair{kMachineKey64, kMachineKey32}, std::pair{kMachineKey32, kMachineKey64}}) {
    const std::wstring name = good == kMachineKey64 ? L"One" : L"Two";
    Plant(good, name, L"%ProgramFiles%\\good.exe,1", REG_EXPAND_SZ);
    const auto original = win::ReadRegValue(RunKey(good), name);
    win::Remove(folder_ / kBaselineFile).Ignore();
    Restart();

    Plant(bad, name, L"bad.exe");
    Must(watch_->Block(First(), true));
    Plant(bad, name, L"bad.exe");
    EXPECT_TRUE(watch_->Check()->met_blocked);
    EXPECT_EQ(Pending(), Names{});

    Unplant(good, name);
    Must(watch_->Block(First(), false));
    EXPECT_TRUE(*win::ReadRegValue(RunKey(good), name) == *original);
    EXPECT_EQ(Value(bad, name), kAbsent);
  }
}

TEST_F(WatchTest, AValueKnownOnlyFromTheFileOverwritesNoAcceptedOne) {
  folder_.Write(kBaselineFile, "HKLM,Foo,good.exe\r\nHKLM,Foo,bar,x.exe\r\nHKLM,Old,a.dll,Go\r\n");
  Plant(kMachineKey32, L"Foo", L"good.exe");
  Restart();
  Must(watch_->Block(First(), false));
  EXPECT_EQ(Value(kMachineKey32, L"Old"), L"a.dll,Go");
  EXPECT_FALSE(watch_->Block(First(), false));
  EXPECT_EQ(Value(kMachineKey32, L"Foo"), L"good.exe");
}

TEST_F(WatchTest, ALostOrLockedBaselineAcceptsNothing) {
  Plant(kUserKey, L"Old", L"o");
  Restart();
  Plant(kUserKey, L"New", L"n");
  win::Remove(folder_ / kBaselineFile).Ignore();
  EXPECT_EQ(Pending(), Names{L"a#*#,HKCU,New,n"});

  support::HeldOpen lock(folder_ / kBaselineFile);
  EXPECT_EQ(Restart(), Names{});
  lock.Release();
  EXPECT_EQ(Pending(), Names{L"a#*#,HKCU,New,n"});
}

TEST_F(WatchTest, ABlockListThatWasLockedAtTheStartIsNotLost) {
  support::HeldOpen lock(folder_.Write(kBlockListFile, "HKCU,Old,o\r\n"));
  Restart();
  EXPECT_FALSE(watch_->AddToBlockList(L"HKCU,Early,e"));
  lock.Release();
  Plant(kUserKey, L"Old", L"o");
  EXPECT_TRUE(watch_->Check()->met_blocked);
  Must(watch_->AddToBlockList(L"HKCU,New,n"));
  EXPECT_EQ(BlockList(), (Names{L"HKCU,Old,o", L"HKCU,New,n"}));
}

TEST_F(WatchTest, NeedsOnlyTheRightToRead) {
  Plant(kMachineKey64, L"A", L"a");
  {
    const support::DeniedKey read_only(RunKey(kMachineKey64));
    EXPECT_EQ(Collector().Collect()->size(), 1u);
  }
  const support::DeniedKey closed(RunKey(kMachineKey64), KEY_QUERY_VALUE);
  EXPECT_FALSE(Collector().Collect());
}

TEST_F(WatchTest, NoticesARetargetedShortcut) {
  support::PlantShortcut(InStartup(L"A.lnk"), L"C:\\a.exe");
  Restart();
  support::PlantShortcut(InStartup(L"A.lnk"), L"C:\\other.exe");
  EXPECT_EQ(Pending(), Names{L"a#*#,s,A.lnk,C:\\other.exe"});
}

// Only the target's last letter differs, and the time is put back: the size and time alone would
// vouch for the old target.
TEST_F(WatchTest, AfterANotificationEveryShortcutIsReadAgain) {
  const std::wstring link = InStartup(L"A.lnk");
  support::PlantShortcut(link, L"C:\\a.exe");
  const win::FileInfo before = *win::QueryFile(link);
  watch_.emplace(folder_.path());
  ASSERT_TRUE(watch_->CheckForChanges()->pending.empty());
  ASSERT_TRUE(watch_->CheckForChanges()->pending.empty());

  support::PlantShortcut(link, L"C:\\b.exe");
  auto file = win::File::Open(link, win::File::Mode::kReadWrite);
  support::Must(file->SetModified(before.modified));
  file->Close();
  const win::FileInfo after = *win::QueryFile(link);
  ASSERT_EQ(after.size, before.size);
  ASSERT_EQ(win::Ticks(after.modified), win::Ticks(before.modified));
  Sleep(500);
  const auto found = watch_->CheckForChanges();
  ASSERT_EQ(found->pending.size(), 1u);
  EXPECT_EQ(found->pending[0].PendingLine(), L"a#*#,s,A.lnk,C:\\b.exe");
}

// Writing a file through a hard link in another folder tells the Startup folder's watch nothing.
TEST_F(WatchTest, TheFullCheckFindsWhatNoNotificationTold) {
  const std::wstring startup_link = InStartup(L"A.lnk");
  support::PlantShortcut(startup_link, L"C:\\a.exe");
  ASSERT_TRUE(CreateHardLinkW((folder_ / L"alias.lnk").c_str(), startup_link.c_str(), nullptr));
  support::PlantShortcut(folder_ / L"B.lnk", L"C:\\other place\\b.exe");
  watch_.emplace(folder_.path());
  ASSERT_TRUE(watch_->CheckForChanges()->pending.empty());

  folder_.Write(L"alias.lnk", folder_.Read(L"B.lnk"));
  Sleep(500);
  int quiet_calls = 0;
  while (watch_->CheckForChanges()->pending.empty()) {
    ASSERT_LT(++quiet_calls, StartupWatch::kFullCheckEvery) << "the full check came too late";
  }
  EXPECT_EQ(quiet_calls, StartupWatch::kFullCheckEvery - 1) << "the write was told after all";
  EXPECT_EQ(Pending(), Names{L"a#*#,s,A.lnk,C:\\other place\\b.exe"});
}

}  // namespace
}  // namespace monitor
