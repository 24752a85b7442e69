#include "apps/booster/admin/admin_fixture.h"
#include "apps/booster/helpers/fixtures.h"

namespace booster {
namespace {

using System = AdminTest;

TEST_F(System, TakesAServiceThroughItsLife) {
  const std::wstring name = L"Sample";
  ASSERT_TRUE(admin_.Service_Add(name, L"Sample Service", kSampleService, {}, {}, {}));
  EXPECT_TRUE(admin_.Service_Desc(name, L"Does nothing"));
  EXPECT_TRUE(admin_.Service_Start(name));
  WaitForState(name, SERVICE_RUNNING);
  EXPECT_TRUE(admin_.Service_Pause(name));
  WaitForState(name, SERVICE_PAUSED);
  EXPECT_EQ(ItemOf(admin_.Service_Enumerate(), L"Sample Service"),
            (std::vector<std::wstring>{L"Sample Service", name, L"Paused"}));
  EXPECT_TRUE(admin_.Service_Resume(name));
  WaitForState(name, SERVICE_RUNNING);
  Events();
  EXPECT_EQ(admin_.Service_Query(name), DWORD{SERVICE_RUNNING});
  EXPECT_FALSE(admin_.Service_Start(name));
  EXPECT_TRUE(admin_.Service_Change(name, SERVICE_DISABLED));
  EXPECT_EQ(*win::Service(name).StartType(), DWORD{SERVICE_DISABLED});
  EXPECT_TRUE(admin_.Service_Remove(name));
  EXPECT_EQ(Events(),
            L"Service is Running\nService could Not be Started\n"
            L"Service startup type has been changed\nService has been removed");
}

TEST_F(System, AFailedServiceRequestNeverSoundsLikeSuccess) {
  EXPECT_FALSE(admin_.Service_Change(L"Gone", SERVICE_DISABLED) || admin_.Service_Stop(L"Gone") ||
               admin_.Service_Pause(L"Gone") || admin_.Service_Resume(L"Gone") ||
               admin_.Service_Query(L"Gone"));
  EXPECT_EQ(Events(),
            L"Service_Change! 1060\nService_Stop! 1060\nService_Pause! 1060\n"
            L"Service_Resume! 1060\nService does not exist");
}

TEST_F(System, FindsChangesAndEndsAProcess) {
  const MemoryHog hog(L"C:\\Apps\\Hog.exe", 1);
  const DWORD id = hog.process().id();
  const std::wstring number = std::to_wstring(id);
  EXPECT_EQ(ItemOf(admin_.Process_Enumerate(), L"Hog.exe").at(4),
            std::to_wstring(GetCurrentProcessId()));
  EXPECT_EQ(ItemOf(admin_.Process_EnumG2(), L"Hog.exe"),
            (std::vector<std::wstring>{L"Hog.exe", number, L"C:\\Apps\\Hog.exe"}));
  EXPECT_FALSE(admin_.Process_Exists(L"HOG.exe", false) ||
               admin_.Process_ExistsG2(L"HOG.exe", false));
  EXPECT_TRUE(admin_.Process_Exists(L"HOG.exe", true) && admin_.Process_ExistsG2(L"HOG.exe", true));
  EXPECT_EQ(admin_.Return_ProcessID(L"HOG.exe"), id);
  EXPECT_EQ(admin_.Return_ProcessIDG2(L"HOG.exe"), id);

  EXPECT_TRUE(admin_.Process_SetClass(id, BELOW_NORMAL_PRIORITY_CLASS));
  Events();
  EXPECT_EQ(admin_.Process_GetClass(id), DWORD{BELOW_NORMAL_PRIORITY_CLASS});
  EXPECT_EQ(Events(), L"Process ID: " + number + L" priority class is Unknown.");

  EXPECT_TRUE(admin_.Process_Terminate(id));
  hog.process().Wait();
  EXPECT_EQ(*hog.process().ExitCode(), 1u);
  Events();
  EXPECT_FALSE(admin_.Process_Terminate(0xFFFFF0) || admin_.Process_GetClass(0xFFFFF0));
  EXPECT_EQ(Events(), L"Process_Terminate! 87\nProcess_GetClass! Could not aquire process handle.");
}

TEST_F(System, CountsSuspensionsOfAThread) {
  const MemoryHog hog(L"C:\\Apps\\Hog.exe", 1);
  const DWORD thread =
      std::stoul(Fields(admin_.Thread_Enumerate(hog.process().id()).value()[0])[0]);
  EXPECT_TRUE(admin_.Thread_Suspend(thread, L"t"));
  EXPECT_FALSE(admin_.Thread_Suspend(thread, L"t"));
  EXPECT_FALSE(admin_.Thread_Resume(thread, L"t"));
  EXPECT_TRUE(admin_.Thread_Resume(thread, L"t"));
  EXPECT_TRUE(admin_.Thread_SetPriority(thread, THREAD_PRIORITY_BELOW_NORMAL));
  Events();
  EXPECT_EQ(admin_.Thread_GetPriority(thread), -1);
  EXPECT_EQ(Events(), L"Thread: " + std::to_wstring(thread) + L" is .");
  EXPECT_FALSE(admin_.Thread_Terminate(0));
  EXPECT_TRUE(admin_.Thread_Terminate(thread));
  EXPECT_EQ(admin_.Thread_Enumerate(0xFFFFF0), std::nullopt);
}

TEST_F(System, WritesModuleHandlesAtFullWidth) {
  const auto handle = std::to_wstring(reinterpret_cast<uintptr_t>(GetModuleHandleW(nullptr)));
  const auto item =
      ItemOf(admin_.Module_Enumerate(GetCurrentProcessId()), L"booster_admin_test.exe");
  ASSERT_EQ(item.size(), 8u);
  EXPECT_EQ(item[3], handle);
  EXPECT_EQ(item[4], handle);
  EXPECT_EQ(item[7], L"");
  EXPECT_EQ(ItemOf(admin_.Module_EnumG2(GetCurrentProcessId()), L"booster_admin_test.exe").at(2),
            handle);
}

}  // namespace
}  // namespace booster
