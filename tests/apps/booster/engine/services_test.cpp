#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "apps/booster/helpers/fixtures.h"
#include "apps/booster/services/tune_up.h"
#include "apps/booster/services/turbo_mode.h"
#include "common/language.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/regional.h"

namespace booster {
namespace {

using Kind = Outcome::Kind;
using Start = ServiceRecord::Start;
using State = ServiceRecord::State;

// Sees only the services that a test installed, and refuses to change those in `protect`.
class TestManager : public ServiceManager {
 public:
  using ServiceManager::ServiceManager;

  std::set<std::wstring> protect;
  std::set<std::wstring> unreadable;

  std::vector<win::ServiceEntry> List() override {
    std::vector<win::ServiceEntry> services = ServiceManager::List();
    std::erase_if(services, [](const auto& one) { return Preinstalled().contains(one.name); });
    return services;
  }
  win::Result<DWORD> State(const std::wstring& name) override {
    return unreadable.contains(name) ? kDenied : ServiceManager::State(name);
  }
  win::Status SetStartType(const std::wstring& name, DWORD type) override {
    return protect.contains(name) ? kDenied : ServiceManager::SetStartType(name, type);
  }
  win::Status Start(const std::wstring& name) override {
    return protect.contains(name) ? kDenied : ServiceManager::Start(name);
  }
  win::Status Stop(const std::wstring& name) override {
    return protect.contains(name) ? kDenied : ServiceManager::Stop(name);
  }

  static const std::set<std::wstring>& Preinstalled() {
    static const std::set<std::wstring> names = [] {
      std::set<std::wstring> found;
      for (const auto& service : win::ListServices().services) found.insert(service.name);
      return found;
    }();
    return names;
  }

 private:
  static constexpr win::Status kDenied{ERROR_ACCESS_DENIED};
};

class Services : public testing::Test {
 protected:
  Services() {
    TestManager::Preinstalled();
    ResetBooster();
  }

  TurboList List(const Answers& answers = {}) { return TurboList::Build(manager_, answers); }

  static Answers Keeping(std::initializer_list<std::wstring_view> display_names) {
    Answers answers;
    for (size_t i = 0; i < answers.size(); ++i) {
      answers[i] = std::ranges::count(display_names, kQuestions[i].services[0]);
    }
    return answers;
  }

  static bool Holds(const ServiceRecords& records, const ServiceRecord& record) {
    return std::ranges::count(records, record) == 1;
  }

  TestManager manager_;
  const Pace pace_{.wait = [](DWORD milliseconds) { Sleep(std::min<DWORD>(milliseconds, 100)); }};
};

TEST_F(Services, ListGoesByExactDisplayNameAndByTheAnswers) {
  const SampleServices services{
      {L"Paused", L"Telnet", SERVICE_AUTO_START, SERVICE_PAUSED},
      {L"OtherCase", L"windows time", SERVICE_AUTO_START, SERVICE_STOPPED},
      {L"Blue", L"Bluetooth Support Service", SERVICE_DISABLED, SERVICE_STOPPED},
      {L"Cards", L"Certificate Propagation", SERVICE_DEMAND_START, SERVICE_RUNNING},
  };
  const TurboList all = List();
  EXPECT_EQ(all.rows.size(), 3u);
  EXPECT_EQ(all.RunningCount(), 1);
  EXPECT_TRUE(Holds(all.records, {L"Paused", Start::kAutomatic, State::kRunning}));
  EXPECT_TRUE(Holds(all.records, {L"Blue", Start::kDisabled, State::kStopped}));

  const TurboList answered = List(Keeping({L"Bluetooth Support Service", L"Smart Card"}));
  EXPECT_EQ(answered.TickedNames(), std::vector<std::wstring>{L"Paused"});
  EXPECT_EQ(answered.records.size(), 2u);
  EXPECT_TRUE(Holds(answered.records, {L"Blue", Start::kAutomatic, State::kRunning}));
}

TEST_F(Services, AnUnreadableStartTypeIsReportedAndRecordedAsUnknown) {
  std::vector<std::wstring> messages;
  ServiceManager manager([&](const std::wstring& text) { messages.push_back(text); });
  EXPECT_EQ(manager.GetSvcInfo1(L" Spooler "), Start::kManual);
  EXPECT_EQ(manager.GetSvcInfo1(L"NoSuchService"), Start::kUnknown);
  EXPECT_EQ(messages, std::vector<std::wstring>{L"Error - 1060"});
  EXPECT_EQ(StartCode(DWORD{SERVICE_SYSTEM_START}), Start::kUnknown);
  EXPECT_EQ((ServiceRecord{L"x", Start::kUnknown, StateCode(SERVICE_STOP_PENDING)}).Line(),
            L"x**wa**9**wa**0");
}

TEST_F(Services, TurboKeepsItsFirstRecordAndNormalModeAppliesItOnce) {
  const SampleServices services;
  TurboList list = List();
  // Changed after the list was built, and so to be recorded as it is now.
  ASSERT_TRUE(win::Service(L"ManualDown").SetStartType(SERVICE_AUTO_START));
  const auto before = services.Now();
  for (ServiceRow& row : list.rows) row.ticked = row.service.name != L"ManualUp";

  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, list, pace_).Message(), L"");
  EXPECT_EQ(services.Now()[L"ManualUp"].second, DWORD{SERVICE_RUNNING});
  EXPECT_NE(support::Content(TurboRecordPath(kSuiteFolder)).find("ManualUp**wa**1**wa**1\r\n"),
            std::string::npos);
  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, List(), pace_).Message(), L"");
  EXPECT_TRUE(IsTurboOn());
  EXPECT_TRUE(services.AllStopped());

  EXPECT_EQ(EndTurbo(manager_, kSuiteFolder, pace_).Message(), L"");
  EXPECT_EQ(services.Now(), before);
  EXPECT_FALSE(IsTurboOn());

  ASSERT_TRUE(win::Service(L"AutoDown").SetStartType(SERVICE_DISABLED));
  EXPECT_EQ(EndTurbo(manager_, kSuiteFolder, pace_).Message(), L"");
  EXPECT_EQ(services.Now()[L"AutoDown"].first, DWORD{SERVICE_DISABLED});
}

TEST_F(Services, AStateThatCannotBeReadIsNotGuessedFromAnOldList) {
  const SampleServices services{{L"S", L"Telnet", SERVICE_DEMAND_START, SERVICE_RUNNING}};
  const TurboList list = List();
  ASSERT_TRUE(win::Service(L"S").Stop());
  WaitForState(L"S", SERVICE_STOPPED);
  manager_.unreadable = {L"S"};
  const ServiceRecords present = list.PresentRecords(manager_);
  EXPECT_EQ(present, (ServiceRecords{{L"S", Start::kManual, State::kUnknown}}));
  EXPECT_EQ(present[0].Line(), L"S**wa**1**wa**9");

  manager_.unreadable.clear();
  EXPECT_EQ(RestoreServices(manager_, present, pace_).Message(), L"");
  EXPECT_EQ(services.Now()[L"S"], (std::pair<DWORD, DWORD>{SERVICE_DEMAND_START, SERVICE_STOPPED}));
}

TEST_F(Services, RestoreCopesWithSlowStopsAndDependencies) {
  const SampleServices services{
      {L"Upper", L"Alerter", SERVICE_AUTO_START, SERVICE_RUNNING, false, {L"Lower"}},
      {L"Lower", L"Messenger", SERVICE_DEMAND_START, SERVICE_RUNNING},
      {L"Slow", L"ClipBook", SERVICE_AUTO_START, SERVICE_RUNNING, true},
  };
  for (const wchar_t* name : {L"Upper", L"Lower"}) {
    ASSERT_TRUE(win::Service(name).Stop());
    WaitForState(name, SERVICE_STOPPED);
  }
  ASSERT_TRUE(win::Service(L"Lower").SetStartType(SERVICE_DISABLED));
  ASSERT_TRUE(win::Service(L"Slow").Stop());
  const ServiceRecords records = {{L"Slow", Start::kAutomatic, State::kRunning},
                                  {L"Upper", Start::kAutomatic, State::kRunning},
                                  {L"Lower", Start::kManual, State::kRunning}};
  EXPECT_EQ(RestoreServices(manager_, records, pace_).Message(), L"");
  EXPECT_EQ(services.Now(), services.AsInstalled());
}

TEST_F(Services, DamagedLinesChangeNoService) {
  const SampleServices services{{L"S", L"Telnet", SERVICE_AUTO_START}, {L"T", L"Alerter"}};
  const std::wstring path = win::JoinPath(kSuiteFolder, L"damaged.bac");
  using std::operator""sv;
  support::PlantFile(
      path,
      "\r\nS\r\nS**wa**0\r\nS**wa****wa**\r\nS**wa**x**wa**0\r\nS**wa**0**wa**off\r\n"
      "S**wa**5**wa**7\r\nS**wa**4294967296**wa**4294967296\r\nS\0x**wa**0**wa**0\r\n"
      "**wa**0**wa**0\r\nGone**wa**2**wa**1\r\nT**wa**0**wa**0**wa**more"sv);
  EXPECT_EQ(RestoreFile(manager_, path, pace_).Message(), L"");
  auto expected = services.AsInstalled();
  expected[L"T"] = {SERVICE_DISABLED, SERVICE_STOPPED};
  EXPECT_EQ(services.Now(), expected);
}

TEST_F(Services, NothingChangesWithoutAWayBack) {
  const SampleServices services{{L"S", L"Telnet"}};
  ASSERT_TRUE(win::CreateFolders(TurboRecordPath(kSuiteFolder)));
  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, List(), pace_).kind, Kind::kRecordNotSaved);
  EXPECT_FALSE(IsTurboOn());
  EXPECT_EQ(services.Now(), services.AsInstalled());

  ResetBooster();
  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, List(), pace_).kind, Kind::kDone);
  const auto held = win::File::Open(TurboRecordPath(kSuiteFolder), win::File::Mode::kReadWrite);
  EXPECT_EQ(EndTurbo(manager_, kSuiteFolder, pace_).kind, Kind::kRecordNotRead);
  EXPECT_TRUE(IsTurboOn());
}

TEST_F(Services, RefusalsLeaveTheModeAloneOrAreNamed) {
  const SampleServices services{{L"A", L"Telnet"}, {L"B", L"Alerter"}};
  manager_.protect = {L"A", L"B"};
  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, List(), pace_).kind, Kind::kAccessDenied);
  EXPECT_FALSE(IsTurboOn());

  manager_.protect = {L"A"};
  EXPECT_EQ(StartTurbo(manager_, kSuiteFolder, List(), pace_).Message(), L"");
  WaitForState(L"B", SERVICE_STOPPED);

  manager_.protect = {L"A", L"B"};
  EXPECT_EQ(EndTurbo(manager_, kSuiteFolder, pace_).kind, Kind::kAccessDenied);
  EXPECT_TRUE(IsTurboOn());

  manager_.protect = {L"B"};
  EXPECT_EQ(EndTurbo(manager_, kSuiteFolder, pace_).not_restored, std::vector<std::wstring>{L"B"});
  EXPECT_FALSE(IsTurboOn());
}

TEST_F(Services, ASnapshotUndoesATuneUpAndAProfileKeepsTheAnswers) {
  const SampleServices services;
  const TurboList list = List(Keeping({L"Bluetooth Support Service"}));
  EXPECT_EQ(TuneUp(manager_, kSuiteFolder, list, {L"Work", true}, pace_).Message(), L"");
  EXPECT_TRUE(services.AllStopped());
  const ServiceRecords profile = LoadRecords(ProfilePath(kSuiteFolder, L"Work")).value_or({});
  EXPECT_TRUE(Holds(profile, {L"AutoUp", Start::kManual, State::kStopped}));
  EXPECT_TRUE(Holds(profile, {L"DisabledDown", Start::kAutomatic, State::kRunning}));

  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(TuneUp(manager_, kSuiteFolder, {}, {}, pace_).Message(), L"");
  EXPECT_TRUE(win::IsFile(win::JoinPath(kSuiteFolder, L".ubac")));
  const std::vector<SavedState> snapshots = ListSnapshots(kSuiteFolder);
  ASSERT_EQ(snapshots.size(), 3u);
  EXPECT_EQ(snapshots[0].title, L"Default Snapshot");
  EXPECT_EQ(snapshots[1].title, L"snapshot1");
  EXPECT_EQ(snapshots[2].title, L"snapshot2");

  EXPECT_EQ(RestoreFile(manager_, snapshots[0].path, pace_).Message(), L"");
  EXPECT_EQ(services.Now(), services.AsInstalled());

  ASSERT_TRUE(win::CreateFolders(ProfilePath(kSuiteFolder, L"Lost")));
  EXPECT_EQ(TuneUp(manager_, kSuiteFolder, {}, {L"Lost"}, pace_).kind, Kind::kProfileNotSaved);
}

TEST_F(Services, SnapshotAndProfileNames) {
  EXPECT_EQ(SnapshotFileName(L"Default Snapshot", {2014, 3, 0, 15, 21, 5, 7}),
            L"Default Snapshot#03-15-2014  09.05.07 PM.bac");
  EXPECT_EQ(SnapshotFileName(L"s", {2014, 1, 0, 2, 0, 0, 0}), L"s#01-02-2014  12.00.00 AM.bac");
  for (const wchar_t* name :
       {L"a#12-31-2014  11.59.59 PM.bac", L"b.bac", L"c#1#2.bac", L"d.ubac"}) {
    support::PlantFile(win::JoinPath(kSuiteFolder, name), "");
  }
  // What a killed write of a snapshot left, by a process that started a minute ago and is gone
  // (no id of Windows is odd); the listing clears that, but not a file of another kind's name.
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  const uint64_t started = win::Ticks(now) / 10'000 - 60'000;
  const std::wstring killed =
      win::JoinPath(kSuiteFolder, win::Format(L"e.bac.1-{:x}-0.vorlen-new", started));
  const std::wstring other =
      win::JoinPath(kSuiteFolder, win::Format(L"e.txt.1-{:x}-0.vorlen-new", started));
  support::PlantFile(killed, "");
  support::PlantFile(other, "");
  const std::vector<SavedState> snapshots = ListSnapshots(kSuiteFolder);
  EXPECT_FALSE(win::IsFile(killed));
  EXPECT_TRUE(win::IsFile(other));
  DeleteFileW(other.c_str());
  ASSERT_EQ(snapshots.size(), 3u);
  EXPECT_EQ(snapshots[0].date, L"12/31/2014  11:59:59 PM");
  EXPECT_EQ(snapshots[1].title, L"b");
  EXPECT_EQ(snapshots[2].path, win::JoinPath(kSuiteFolder, L"c#1#2.bac"));

  for (const wchar_t* bad : {L"..\\x", L"a/b", L"a:b", L"a?", L"a\tb", L"CON", L"nul", L"COM1.x"}) {
    EXPECT_FALSE(IsValidProfileName(bad)) << bad;
  }
  EXPECT_TRUE(IsValidProfileName(L"Console games v1."));
}

TEST_F(Services, ServiceControlPutsOutcomesIntoWords) {
  ServiceControl control(L"Fresh");
  ASSERT_TRUE(control.InstallService(kSampleService, L"Fresh Service", {}, SERVICE_DEMAND_START));
  EXPECT_EQ(control.InstallRemoveServiceError(), L"Service installed sucessfully");
  EXPECT_EQ(control.ServiceStatus(), common::TextOf(common::Text::ServiceStopped));
  EXPECT_FALSE(control.InstallService(kSampleService, L"Other", {}, SERVICE_DEMAND_START));
  EXPECT_EQ(control.InstallRemoveServiceError(),
            L"The specified service already exists in this database.");

  ServiceControl twin(L"Twin");
  EXPECT_FALSE(twin.InstallService(kSampleService, L"Fresh Service", {}, SERVICE_DEMAND_START));
  EXPECT_TRUE(twin.InstallRemoveServiceError().starts_with(L"The display name already exists"));
  EXPECT_FALSE(twin.InstallService(kSampleService, L"Twin", {}, 7));
  EXPECT_EQ(twin.InstallRemoveServiceError(), L"A parameter that was specified is invalid.");

  EXPECT_TRUE(control.RemoveService());
  EXPECT_EQ(control.InstallRemoveServiceError(), L"Service removed sucessfully");
  EXPECT_FALSE(control.RemoveService());
  EXPECT_EQ(control.InstallRemoveServiceError(), L"Unknown error");
  EXPECT_EQ(control.ServiceStatus(), L"");
}

}  // namespace
}  // namespace booster
