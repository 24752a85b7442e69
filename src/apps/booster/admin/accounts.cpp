// WinAdmin: user accounts and groups.

#include <span>

#include "apps/booster/admin/account_calls.h"
#include "apps/booster/admin/win_admin.h"

namespace booster {
namespace {

using NetBuffer = win::Unique<BYTE*, NetApiBufferFree>;

constexpr DWORD kPasswordLevel = 1003;
constexpr DWORD kFlagsLevel = 1008;

const wchar_t* Server(const std::wstring& machine) {
  return machine.empty() ? nullptr : machine.c_str();
}

// The network records take writable pointers to texts that they only read.
wchar_t* Field(const std::wstring& text) { return const_cast<wchar_t*>(text.c_str()); }

template <class Record>
BYTE* Bytes(Record& record) {
  return reinterpret_cast<BYTE*>(&record);
}

template <class Record>
std::vector<std::wstring> Names(const NetBuffer& buffer, DWORD count, LPWSTR Record::*name) {
  std::vector<std::wstring> names;
  for (const Record& record : std::span(reinterpret_cast<const Record*>(buffer.get()), count)) {
    names.emplace_back(record.*name ? record.*name : L"");
  }
  return names;
}

struct Account {
  std::wstring name;
  SID_NAME_USE use = SidTypeUnknown;
};

std::optional<Account> LookUp(PSID sid) {
  wchar_t name[UNLEN + 1];
  wchar_t domain[UNLEN + 1];
  DWORD name_size = std::size(name);
  DWORD domain_size = std::size(domain);
  SID_NAME_USE use;
  if (!LookupAccountSidW(nullptr, sid, name, &name_size, domain, &domain_size, &use)) return {};
  return Account{name, use};
}

bool AdministratorsResolve() {
  BYTE sid[SECURITY_MAX_SID_SIZE];
  DWORD size = sizeof sid;
  return CreateWellKnownSid(WinBuiltinAdministratorsSid, nullptr, sid, &size) && LookUp(sid);
}

}  // namespace

const AccountCalls& WinAdmin::accounts() const {
  static const AccountCalls kSystem;
  return accounts_ ? *accounts_ : kSystem;
}

bool WinAdmin::User_Create(Str machine, Str user, Str password, Str home, Str comment, Str script) {
  return RunAccount(__func__, [&](const Call& call) {
    USER_INFO_1 info{.usri1_name = Field(user),
                     .usri1_password = Field(password),
                     .usri1_password_age = 3,
                     .usri1_priv = USER_PRIV_USER,
                     .usri1_home_dir = Field(home),
                     .usri1_comment = Field(comment),
                     .usri1_flags = UF_SCRIPT | UF_PASSWD_CANT_CHANGE | UF_NORMAL_ACCOUNT,
                     .usri1_script_path = Field(script)};
    const DWORD status = accounts().user_add(Server(machine), 1, Bytes(info), nullptr);
    if (status == NERR_UserExists) return call.Fail(status, L"User already exists. Error #2224");
    return call.Finish(status, L"The User account was Created successfully");
  });
}

bool WinAdmin::User_Delete(Str machine, Str user) {
  return RunAccount(__func__, [&](const Call& call) {
    return call.Finish(accounts().user_delete(Server(machine), user.c_str()),
                       L"The User account was Deleted successfully");
  });
}

bool WinAdmin::User_Exist(Str machine, Str user) {
  return RunAccount(__func__, [&](const Call& call) {
    NetBuffer buffer;
    const DWORD status = accounts().user_get_info(Server(machine), user.c_str(), 3, buffer.put());
    const std::wstring subject = L"The User account: " + user;
    if (status == NERR_UserNotFound) return call.Outcome(subject + L" does Not Exist.");
    return call.Finish(status, subject + L" Exists.");
  });
}

bool WinAdmin::User_Password(Str machine, Str user, Str old_password, Str new_password) {
  return RunAccount(__func__, [&](const Call& call) {
    USER_INFO_1003 info{Field(new_password)};
    const DWORD status =
        old_password.empty()
            ? accounts().user_set_info(Server(machine), user.c_str(), kPasswordLevel, Bytes(info),
                                       nullptr)
            : accounts().user_change_password(Server(machine), user.c_str(), old_password.c_str(),
                                              new_password.c_str());
    const std::wstring subject = L"The User account: " + user;
    if (status == NERR_UserNotFound) return call.Outcome(subject + L" does not exist.");
    return status == NERR_Success && call.Done(subject + L" password has been changed.");
  });
}

bool WinAdmin::User_SetData(Str machine, Str user, DWORD flags) {
  return RunAccount(__func__, [&](const Call& call) {
    USER_INFO_1008 info{flags | UF_SCRIPT};
    const DWORD status =
        accounts().user_set_info(Server(machine), user.c_str(), kFlagsLevel, Bytes(info), nullptr);
    const std::wstring subject = L"The User account: " + user;
    if (status != NERR_Success) return call.Outcome(subject + L" could not be changed.");
    return call.Done(subject + L" has been changed.");
  });
}

WinAdmin::List WinAdmin::User_Data(Str machine, Str user) {
  return RunAccount(__func__, [&](const Call& call) {
    NetBuffer buffer;
    const DWORD status = accounts().user_get_info(Server(machine), user.c_str(), 3, buffer.put());
    if (status != NERR_Success) return call.NoList(status);
    const auto& info = *reinterpret_cast<const USER_INFO_3*>(buffer.get());
    return call.Listed({L"Account Expires in: " + Number(info.usri3_acct_expires),
                        L"Bad Password Count: " + Number(info.usri3_bad_pw_count),
                        L"Country Code: " + Number(info.usri3_country_code),
                        L"Number of Logons: " + Number(info.usri3_num_logons),
                        L"Privilege Level: " + Number(info.usri3_priv)},
                       L"User data for: " + user + L" has been recovered.");
  });
}

WinAdmin::List WinAdmin::Users_List(Str machine, Str group, bool local_group) {
  return RunAccount(__func__, [&](const Call& call) {
    NetBuffer buffer;
    DWORD read = 0;
    DWORD total = 0;
    const auto finish = [&](DWORD status, auto name) {
      if (status != NERR_Success) return call.NoList(status);
      return call.Listed(Names(buffer, read, name), L"User list has been recovered.");
    };
    if (group.empty()) {
      return finish(accounts().user_enum(Server(machine), 0, FILTER_NORMAL_ACCOUNT, buffer.put(),
                                         MAX_PREFERRED_LENGTH, &read, &total, nullptr),
                    &USER_INFO_0::usri0_name);
    }
    if (local_group) {
      return finish(
          accounts().local_group_get_members(Server(machine), group.c_str(), 2, buffer.put(),
                                             MAX_PREFERRED_LENGTH, &read, &total, nullptr),
          &LOCALGROUP_MEMBERS_INFO_2::lgrmi2_domainandname);
    }
    return finish(accounts().group_get_users(Server(machine), group.c_str(), 0, buffer.put(),
                                             MAX_PREFERRED_LENGTH, &read, &total, nullptr),
                  &GROUP_USERS_INFO_0::grui0_name);
  });
}

std::wstring WinAdmin::Get_Domain(Str domain) {
  const Call call(*this, __func__, ErrorForm::kSentence);
  NetBuffer buffer;
  if (accounts().get_controller(nullptr, domain.c_str(), buffer.put()) != NERR_Success) {
    call.Outcome(L"The query found no results.");
    return domain;
  }
  call.Done(L"Query completed successfully.");
  return reinterpret_cast<const wchar_t*>(buffer.get());
}

bool WinAdmin::Group_Create(Str machine, Str group, Str comment, bool domain_group) {
  return RunAccount(__func__, [&](const Call& call) {
    GROUP_INFO_1 global{Field(group), Field(comment)};
    LOCALGROUP_INFO_1 local{Field(group), Field(comment)};
    const DWORD status =
        domain_group ? accounts().group_add(Server(machine), 1, Bytes(global), nullptr)
                     : accounts().local_group_add(Server(machine), 1, Bytes(local), nullptr);
    const std::wstring subject = L"The Group: " + group;
    if (status == ERROR_ALIAS_EXISTS) return call.Outcome(subject + L" already exists.");
    return call.Finish(status, subject + L" has been created.");
  });
}

bool WinAdmin::Group_Add(Str machine, Str user, Str group) {
  return RunAccount(__func__, [&](const Call& call) {
    const std::wstring name = L'\\' + user;
    LOCALGROUP_MEMBERS_INFO_3 member{Field(name)};
    return call.Finish(
        accounts().local_group_add_members(Server(machine), group.c_str(), 3, Bytes(member), 1),
        L"The User: " + user + L" has been added to " + group);
  });
}

bool WinAdmin::Group_Remove(Str machine, Str user, Str group) {
  return RunAccount(__func__, [&](const Call& call) {
    const std::wstring name = L'\\' + user;
    LOCALGROUP_MEMBERS_INFO_3 member{Field(name)};
    return call.Finish(
        accounts().local_group_delete_members(Server(machine), group.c_str(), 3, Bytes(member), 1),
        L"The User: " + user + L" was removed from " + group);
  });
}

bool WinAdmin::Group_Delete(Str machine, Str group, bool domain_group) {
  return RunAccount(__func__, [&](const Call& call) {
    const auto remove = domain_group ? accounts().group_delete : accounts().local_group_delete;
    return call.Finish(remove(Server(machine), group.c_str()),
                       L"The Group: " + group + L" has been removed.");
  });
}

WinAdmin::List WinAdmin::Groups_List() {
  return RunAccount(__func__, [&](const Call& call) {
    win::UniqueHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_READ, token.put())) {
      return call.NoList(GetLastError());
    }
    DWORD size = 0;
    GetTokenInformation(token.get(), TokenGroups, nullptr, 0, &size);
    std::vector<BYTE> buffer(size);
    if (!GetTokenInformation(token.get(), TokenGroups, buffer.data(), size, &size) ||
        !AdministratorsResolve()) {
      return call.NoList(GetLastError());
    }
    const auto& groups = *reinterpret_cast<const TOKEN_GROUPS*>(buffer.data());
    if (groups.GroupCount == 0) return call.NoList(ERROR_NO_SUCH_GROUP);
    std::vector<std::wstring> items;
    for (const SID_AND_ATTRIBUTES& group : std::span(groups.Groups, groups.GroupCount)) {
      const Account account = LookUp(group.Sid).value_or(Account{});
      items.push_back(Item({account.name, Number(group.Attributes), Number(account.use)}));
    }
    return call.Listed(std::move(items), L"User Groups enumerated Succesfully.");
  });
}

}  // namespace booster
