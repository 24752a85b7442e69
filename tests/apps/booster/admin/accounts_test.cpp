#include "apps/booster/admin/admin_fixture.h"

namespace booster {
namespace {

// What the stand-ins for the system answer, and what they were last asked.
DWORD answer;
std::wstring asked;

template <class... Arguments>
DWORD WINAPI Answer(Arguments...) {
  SetLastError(ERROR_BAD_FORMAT);  // These calls leave nothing of use here.
  return answer;
}

const std::wstring kUnknown5 = L"! An unknown error has occured. Error# 5";

using Accounts = AdminTest;

TEST_F(Accounts, EachStatusHasItsResultAndEvent) {
  calls_.user_add = Answer;
  calls_.user_delete = Answer;
  calls_.user_get_info = Answer;
  calls_.user_set_info = Answer;
  calls_.user_change_password = Answer;
  calls_.group_add = Answer;
  calls_.group_delete = Answer;
  calls_.group_get_users = Answer;
  calls_.local_group_add = Answer;
  calls_.local_group_add_members = Answer;
  calls_.local_group_delete_members = Answer;

  const auto create = [&] { return admin_.User_Create({}, L"u", L"p", {}, {}, {}); };
  const auto exist = [&] { return admin_.User_Exist({}, L"u"); };
  const auto reset = [&] { return admin_.User_Password({}, L"u", {}, L"new"); };
  const auto change = [&] { return admin_.User_Password({}, L"u", L"old", L"new"); };
  const auto flags = [&] { return admin_.User_SetData({}, L"u", WinAdmin::kAccountDisabled); };
  const struct {
    std::function<bool()> member;
    DWORD status;
    std::wstring event;
  } cases[] = {
      {create, 0, L"The User account was Created successfully"},
      {create, 2224, L"User_Create! User already exists. Error #2224"},
      {[&] { return admin_.User_Delete({}, L"u"); }, 5, L"User_Delete" + kUnknown5},
      {exist, 0, L"The User account: u Exists."},
      {exist, 2221, L"The User account: u does Not Exist."},
      {exist, 5, L"User_Exist" + kUnknown5},
      {reset, 0, L"The User account: u password has been changed."},
      {change, 2221, L"The User account: u does not exist."},
      {change, 5, L""},
      {flags, 5, L"The User account: u could not be changed."},
      {[&] { return admin_.User_Data({}, L"u").has_value(); }, 5, L"User_Data" + kUnknown5},
      {[&] { return admin_.Users_List({}, L"g", false).has_value(); }, 5,
       L"Users_List" + kUnknown5},
      {[&] { return admin_.Group_Create({}, L"g", {}, false); }, 1379,
       L"The Group: g already exists."},
      {[&] { return admin_.Group_Create({}, L"g", {}, true); }, 5, L"Group_Create" + kUnknown5},
      {[&] { return admin_.Group_Add({}, L"u", L"g"); }, 0, L"The User: u has been added to g"},
      {[&] { return admin_.Group_Remove({}, L"u", L"g"); }, 5, L"Group_Remove" + kUnknown5},
      {[&] { return admin_.Group_Delete({}, L"g", true); }, 0, L"The Group: g has been removed."},
  };
  for (const auto& [member, status, event] : cases) {
    answer = status;
    EXPECT_EQ(member(), status == 0) << event;
    EXPECT_EQ(Events(), event);
  }
}

TEST_F(Accounts, RecordsGoOutAndComeBackWhole) {
  calls_.user_add = [](LPCWSTR server, DWORD, BYTE* record, DWORD*) -> DWORD {
    const auto& user = *reinterpret_cast<USER_INFO_1*>(record);
    EXPECT_EQ(server, nullptr);
    EXPECT_EQ(user.usri1_flags, 0x241u);
    asked = win::Join({user.usri1_name, user.usri1_password, user.usri1_home_dir,
                       user.usri1_comment, user.usri1_script_path},
                      L",");
    return 0;
  };
  EXPECT_TRUE(admin_.User_Create({}, L"u", L"p", L"home", L"note", L"script"));
  EXPECT_EQ(asked, L"u,p,home,note,script");

  calls_.user_get_info = [](LPCWSTR, LPCWSTR, DWORD, BYTE** buffer) -> DWORD {
    NetApiBufferAllocate(sizeof(USER_INFO_3), reinterpret_cast<void**>(buffer));
    *reinterpret_cast<USER_INFO_3*>(*buffer) = {.usri3_priv = 1,
                                                .usri3_acct_expires = TIMEQ_FOREVER,
                                                .usri3_bad_pw_count = 2,
                                                .usri3_num_logons = 3,
                                                .usri3_country_code = 49};
    return 0;
  };
  EXPECT_EQ(win::Join(admin_.User_Data({}, L"u").value(), L"|"),
            L"Account Expires in: -1|Bad Password Count: 2|Country Code: 49|Number of Logons: "
            L"3|Privilege Level: 1");

  asked = L"DOMAIN\\" + std::wstring(200, L'n');
  calls_.local_group_get_members = [](LPCWSTR, LPCWSTR, DWORD, BYTE** buffer, DWORD limit,
                                      DWORD* read, DWORD*, DWORD_PTR*) -> DWORD {
    if (limit != MAX_PREFERRED_LENGTH) return ERROR_MORE_DATA;
    *read = 40;
    NetApiBufferAllocate(*read * sizeof(LOCALGROUP_MEMBERS_INFO_2),
                         reinterpret_cast<void**>(buffer));
    std::fill_n(reinterpret_cast<LOCALGROUP_MEMBERS_INFO_2*>(*buffer), *read,
                LOCALGROUP_MEMBERS_INFO_2{nullptr, SidTypeUser, asked.data()});
    return 0;
  };
  EXPECT_EQ(admin_.Users_List({}, L"g", true), std::vector(40, asked));
}

TEST_F(Accounts, ReadsTheRealUserAndComputer) {
  const std::wstring user = admin_.User_Name();
  EXPECT_EQ(admin_.Users_List({}, {}, false), std::vector{user});
  EXPECT_EQ(ItemOf(admin_.Groups_List(), L"Administrators").size(), 3u);
  EXPECT_TRUE(admin_.Computer_Name().starts_with(L"\\\\"));
  EXPECT_EQ(admin_.Get_Domain(L"nowhere"), L"nowhere");
  EXPECT_TRUE(Events().ends_with(L"The query found no results."));
}

TEST_F(Accounts, EveryLogonTokenIsClosedExactlyOnce) {
  calls_.logon = [](LPCWSTR, LPCWSTR, LPCWSTR, DWORD, DWORD, HANDLE* token) {
    return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY | TOKEN_DUPLICATE, token);
  };
  const auto is_open = [](HANDLE handle) {
    DWORD flags;
    return GetHandleInformation(handle, &flags) != FALSE;
  };
  ASSERT_TRUE(admin_.User_Impersonate(L"u", L"p", L"d"));
  const HANDLE first = admin_.LogonToken();
  ASSERT_TRUE(admin_.User_Impersonate(L"u", L"p", L"d"));
  EXPECT_FALSE(is_open(first));
  EXPECT_TRUE(admin_.User_Revert());

  // These take the numbers that the tokens had.
  const win::UniqueHandle a(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  const win::UniqueHandle b(CreateEventW(nullptr, FALSE, FALSE, nullptr));
  EXPECT_TRUE(admin_.User_Revert());
  EXPECT_TRUE(is_open(a.get()) && is_open(b.get()));
}

TEST_F(Accounts, RunAsStartsTheCommandWithTheProfileAndKeepsNoHandle) {
  static HANDLE started_process;
  calls_.create_process = [](LPCWSTR user, LPCWSTR domain, LPCWSTR password, DWORD logon,
                             LPCWSTR application, LPWSTR command, DWORD flags, LPVOID, LPCWSTR,
                             LPSTARTUPINFOW startup, LPPROCESS_INFORMATION started) -> BOOL {
    asked = win::Join({user, domain, password, command}, L",");
    if (asked.ends_with(L"refused")) return FALSE;
    EXPECT_EQ(application, nullptr);
    EXPECT_EQ(logon, DWORD{LOGON_WITH_PROFILE});
    EXPECT_EQ(flags,
              DWORD{CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP | CREATE_NEW_CONSOLE});
    EXPECT_EQ(startup->cb, sizeof *startup);
    DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(),
                    &started->hProcess, 0, FALSE, DUPLICATE_SAME_ACCESS);
    started_process = started->hProcess;
    return TRUE;
  };
  EXPECT_TRUE(admin_.User_RunAs(L"u", L"p", L"d", L"notepad.exe a.txt"));
  EXPECT_EQ(asked, L"u,d,p,notepad.exe a.txt");
  EXPECT_EQ(Events(), L"The Application: notepad.exe a.txt launched successfully.");
  DWORD flags;
  EXPECT_FALSE(GetHandleInformation(started_process, &flags));
  EXPECT_FALSE(admin_.User_RunAs(L"u", L"p", L"d", L"refused"));
  EXPECT_EQ(Events(), L"");
}

TEST_F(Accounts, ALoadedProfileCanBeUnloaded) {
  calls_.load_profile = [](HANDLE, PROFILEINFOW* info) -> BOOL {
    info->hProfile = HKEY_USERS;
    return info->dwSize == sizeof *info;
  };
  calls_.unload_profile = [](HANDLE, HANDLE profile) -> BOOL { return profile == HKEY_USERS; };
  EXPECT_TRUE(admin_.User_LoadProfile(L"u"));
  EXPECT_TRUE(admin_.User_UnloadProfile(admin_.LogonToken(), admin_.LoadedProfile()));
  EXPECT_EQ(Events(),
            L"The Profile for user: u was loaded successfully.\n"
            L"The Profile was unloaded successfully.");
  EXPECT_FALSE(admin_.User_LoadHive(HKEY_USERS, L"Absent", L"C:\\absent.dat"));
  EXPECT_TRUE(Events().starts_with(L"User_LoadHive! An unknown error has occured. Error# "));
}

}  // namespace
}  // namespace booster
