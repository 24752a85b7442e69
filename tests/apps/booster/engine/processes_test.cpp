#include <gtest/gtest.h>

#include "apps/booster/helpers/fixtures.h"
#include "apps/booster/processes/device_table.h"
#include "apps/booster/processes/high_memory_list.h"
#include "win/path.h"

namespace booster {
namespace {

static_assert(LevelOf(99'000) == MemoryLevel::kAtLimit && LevelOf(199'000) == MemoryLevel::kHigh &&
              LevelOf(199'001) == MemoryLevel::kVeryHigh);

constexpr wchar_t kTerminationFile[] = L"C:\\Apps\\list.atf";

using Ids = std::vector<DWORD>;

Ids IdsOf(const HighMemoryList& list) {
  Ids ids;
  for (const ProcessRow& row : list.rows()) ids.push_back(row.process.id);
  return ids;
}

TEST(HighMemoryList, ListsAndEndsByIdAndSparesTheSystemAndItself) {
  const MemoryHog large(L"C:\\Apps\\hog.exe", 120);
  const MemoryHog modest(L"C:\\Apps\\hog.exe", 1);
  const MemoryHog system(win::JoinPath(win::SystemFolder(), L"hog.exe"), 120);
  const std::vector<char> own_memory(120 << 20, 1);

  HighMemoryList list(kTerminationFile);
  list.Refresh();
  ASSERT_EQ(IdsOf(list), Ids{large.process().id()});
  const ProcessRow& row = list.rows()[0];
  EXPECT_EQ(row.process.folder, L"C:\\Apps\\");
  EXPECT_EQ(row.description, L"memory_hog");
  EXPECT_EQ(row.priority, DWORD{NORMAL_PRIORITY_CLASS});
  EXPECT_GT(list.total_processes(), 4);

  list.EndAll();
  EXPECT_TRUE(large.process().Wait(60'000));
  EXPECT_TRUE(modest.process().IsRunning());
  EXPECT_TRUE(system.process().IsRunning());
}

TEST(HighMemoryList, AnIdThatWentToAnotherProgramIsLeftAlone) {
  const MemoryHog other(L"C:\\Apps\\other.exe", 1);
  const ScannedProcess stale{other.process().id(), L"hog.exe", L"C:\\Apps\\"};
  EXPECT_FALSE(cScanProcesses::TerminateProcess(stale));
  EXPECT_FALSE(SetProcessPriority(stale, IDLE_PRIORITY_CLASS));
  EXPECT_EQ(GetProcessPriority(stale.id), DWORD{NORMAL_PRIORITY_CLASS});
  EXPECT_TRUE(other.process().IsRunning());
}

TEST(HighMemoryList, MemorySortsAsANumberAlsoAfterARefresh) {
  const MemoryHog huge(L"C:\\Apps\\a.exe", 1000);
  const MemoryHog large(L"C:\\Apps\\b.exe", 110);
  HighMemoryList list(kTerminationFile);
  list.SortBy(HighMemoryList::Column::kMemory);
  list.Refresh();
  EXPECT_EQ(IdsOf(list), (Ids{large.process().id(), huge.process().id()}));
  list.SortBy(HighMemoryList::Column::kMemory);
  EXPECT_EQ(IdsOf(list), (Ids{huge.process().id(), large.process().id()}));
}

TEST(HighMemoryList, AutomaticTerminationNeedsTheExactPathOfAListedProgram) {
  const MemoryHog named(L"C:\\Apps\\named.exe", 110);
  const MemoryHog second_copy(L"C:\\Apps\\named.exe", 110);
  const MemoryHog other_case(L"C:\\Apps\\case.exe", 110);
  const MemoryHog modest(L"C:\\Apps\\modest.exe", 1);
  support::PlantFile(
      kTerminationFile,
      "\r\n  C:\\Apps\\named.exe \r\nC:\\Apps\\CASE.exe\r\nC:\\Apps\\modest.exe\r\n");
  HighMemoryList list(kTerminationFile);
  list.Refresh();
  list.EndListedForTermination();
  EXPECT_NE(named.process().IsRunning(), second_copy.process().IsRunning());
  EXPECT_TRUE(other_case.process().IsRunning());
  EXPECT_TRUE(modest.process().IsRunning());
}

TEST(HighMemoryList, AScanIgnoresARefreshAndCanBeCancelled) {
  int met = 0;
  HighMemoryList list(kTerminationFile, [&] {
    list.Refresh();
    if (++met == 2) list.CancelScan();
  });
  list.Refresh();
  EXPECT_EQ(list.total_processes(), 2);
}

TEST(ProcessScanner, EndsTheProcessThatIsBeingReported) {
  const MemoryHog by_flag(L"C:\\Apps\\flag.exe", 1);
  const MemoryHog by_call(L"C:\\Apps\\call.exe", 1);
  EXPECT_EQ(cScanProcesses::GetExePathFromPID(by_flag.process().id()), L"C:\\Apps\\flag.exe");
  cScanProcesses scanner;
  DWORD id = cScanProcesses::kCurrent;
  EXPECT_FALSE(scanner.TerminateProcess(id));
  scanner.CurrentProcess = [&](const ScannedProcess& process, bool& terminate) {
    terminate = process.file == L"flag.exe";
    if (scanner.CurrentProcessPath() == L"C:\\Apps\\call.exe" && process.file == L"call.exe") {
      EXPECT_TRUE(scanner.TerminateProcess(id));
    }
  };
  scanner.BeginScanning();
  EXPECT_EQ(id, by_call.process().id());
  EXPECT_TRUE(by_flag.process().Wait(60'000));
  EXPECT_TRUE(by_call.process().Wait(60'000));
  EXPECT_EQ(scanner.CurrentProcessID(), cScanProcesses::kCurrent);
}

TEST(DeviceTable, MatchesWholeDeviceNames) {
  const DeviceTable devices{
      {L"", L'A'}, {L"\\Device\\Volume1", L'C'}, {L"\\Device\\Volume10", L'E'}};
  EXPECT_EQ(WithDriveLetter(devices, L"\\Device\\Volume10\\x.exe"), L"E:\\x.exe");
  EXPECT_EQ(WithDriveLetter(devices, L"\\Device\\Volume2\\x.exe"), L"\\Device\\Volume2\\x.exe");
  EXPECT_EQ(WithDriveLetter(ReadDeviceTable(), GetDeviceName(L"C:") + L"\\x.exe"), L"C:\\x.exe");
}

}  // namespace
}  // namespace booster
