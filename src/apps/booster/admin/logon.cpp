// WinAdmin: logons, profiles, hives and the names of the user and the computer.

#include "apps/booster/admin/account_calls.h"
#include "apps/booster/admin/win_admin.h"

namespace booster {
namespace {

constexpr DWORD kProfileFlags = 3;  // PI_NOUI | PI_APPLYPOLICY

}  // namespace

bool WinAdmin::User_Impersonate(Str user, Str password, Str domain) {
  return RunAccount(__func__, [&](const Call& call) {
    win::UniqueHandle token;
    if (!accounts().logon(user.c_str(), domain.c_str(), password.c_str(), LOGON32_LOGON_INTERACTIVE,
                          LOGON32_PROVIDER_DEFAULT, token.put())) {
      return false;
    }
    logon_token_ = std::move(token);
    const DWORD error = ErrorOf(ImpersonateLoggedOnUser(logon_token_.get()));
    return call.Finish(error, L"Impersonation of: " + user + L" was successful.");
  });
}

bool WinAdmin::User_Revert() {
  logon_token_.reset();
  const DWORD error = ErrorOf(RevertToSelf());
  return Call(*this, __func__, ErrorForm::kSentence)
      .Finish(error, L"Reversion to native token was successful.");
}

bool WinAdmin::User_LoadHive(HKEY root, Str subkey, Str file) {
  return RunAccount(__func__, [&](const Call& call) {
    return call.Finish(RegLoadKeyW(root, subkey.c_str(), file.c_str()),
                       L"The Key " + subkey + L" was loaded successfully.");
  });
}

bool WinAdmin::User_UnloadHive(HKEY root, Str subkey) {
  return RunAccount(__func__, [&](const Call& call) {
    return call.Finish(RegUnLoadKeyW(root, subkey.c_str()),
                       L"The Key " + subkey + L" was unloaded successfully.");
  });
}

bool WinAdmin::User_LoadProfile(Str user, Str) {
  return RunAccount(__func__, [&](const Call& call) {
    std::wstring name = user;
    PROFILEINFOW info{};
    info.dwSize = sizeof info;
    info.dwFlags = kProfileFlags;
    info.lpUserName = name.data();
    if (!accounts().load_profile(logon_token_.get(), &info)) return call.Fail(GetLastError());
    profile_ = info.hProfile;
    return call.Done(L"The Profile for user: " + user + L" was loaded successfully.");
  });
}

bool WinAdmin::User_UnloadProfile(HANDLE token, HANDLE profile) {
  return RunAccount(__func__, [&](const Call& call) {
    if (!accounts().unload_profile(token, profile)) return call.Fail(GetLastError());
    if (profile == profile_) profile_ = nullptr;
    return call.Done(L"The Profile was unloaded successfully.");
  });
}

bool WinAdmin::User_RunAs(Str user, Str password, Str domain, Str command_line) {
  return Run(__func__, [&](const Call& call) {
    std::wstring command = command_line;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!accounts().create_process(
            user.c_str(), domain.c_str(), password.c_str(), LOGON_WITH_PROFILE, nullptr,
            command.data(),
            CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP | CREATE_NEW_CONSOLE, nullptr,
            nullptr, &startup, &started)) {
      return false;
    }
    const win::UniqueHandle process(started.hProcess);
    const win::UniqueHandle thread(started.hThread);
    return call.Done(L"The Application: " + command_line + L" launched successfully.");
  });
}

std::wstring WinAdmin::User_Name() {
  wchar_t name[UNLEN + 1];
  DWORD size = std::size(name);
  return GetUserNameW(name, &size) ? name : L"";
}

std::wstring WinAdmin::Computer_Name() {
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  DWORD size = std::size(name);
  return std::wstring(L"\\\\") + (GetComputerNameW(name, &size) ? name : L"");
}

}  // namespace booster
