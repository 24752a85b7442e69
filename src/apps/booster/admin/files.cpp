// WinAdmin: encryption, folders and drives.

#include "apps/booster/admin/encryption_calls.h"
#include "apps/booster/admin/win_admin.h"
#include "win/drives.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/path.h"

namespace booster {
namespace {

constexpr const wchar_t* kStatusMessages[] = {
    L"The Object can be Encrypted.",
    L"The Object is Encrypted.",
    L"Aborted: The Object is a System File.",
    L"Aborted: The Object is on a Root Directory.",
    L"Aborted: The Object is on a System Directory.",
    L"Aborted: The Object is a System File or Directory.",
    L"Aborted: This File System does Not Support Encryption.",
    L"",
    L"Aborted: The File is Read Only.",
    L"Reserved.",
};

}  // namespace

// A program that imports it does not load where it is absent.
BOOL WINAPI DisableEncryption(LPCWSTR folder, BOOL disable) {
  using Function = BOOL(WINAPI*)(LPCWSTR, BOOL);
  const auto function = reinterpret_cast<Function>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"advapi32.dll"), "EncryptionDisable")));
  if (function) return function(folder, disable);
  SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
  return FALSE;
}

const EncryptionCalls& WinAdmin::encryption() const {
  static const EncryptionCalls kSystem;
  return encryption_ ? *encryption_ : kSystem;
}

int WinAdmin::EFS_Status(Str path) {
  return Run(__func__, [&](const Call& call) -> int {
    DWORD status = 0;
    if (!encryption().status(path.c_str(), &status)) return call.Fail(GetLastError());
    return call.Done(status < std::size(kStatusMessages) ? kStatusMessages[status] : L"");
  });
}

bool WinAdmin::EFS_Encrypt(Str path) {
  return Run(__func__, [&](const Call& call) {
    const DWORD error = ErrorOf(encryption().encrypt(path.c_str()));
    if (error == ERROR_DIR_EFS_DISALLOWED) {
      return call.Outcome(L"Encrypted is Disabled for this Object.");
    }
    return call.Finish(error, L"The Object has been Encrypted.");
  });
}

bool WinAdmin::EFS_Decrypt(Str path) {
  return Run(__func__, [&](const Call& call) {
    const DWORD error = ErrorOf(encryption().decrypt(path.c_str(), 0));
    if (error == ERROR_DIR_EFS_DISALLOWED) {
      return call.Outcome(L"Encryption is Disabled for this Object.");
    }
    return call.Finish(error, L"The Object has been Decrypted.");
  });
}

bool WinAdmin::AllowEncryption(const Call& call, Str folder, bool allow) {
  if (!win::IsFolder(folder)) return call.Fail(ERROR_DIRECTORY);
  return call.Finish(
      ErrorOf(encryption().disable(folder.c_str(), !allow)),
      L"Encryption for " + folder + (allow ? L" has been enabled." : L" has been disabled."));
}

bool WinAdmin::EFS_Enable(Str path) {
  return Run(__func__, [&](const Call& call) { return AllowEncryption(call, path, true); });
}

bool WinAdmin::EFS_Disable(Str path) {
  return Run(__func__, [&](const Call& call) { return AllowEncryption(call, path, false); });
}

bool WinAdmin::Create_Directory(Str path) {
  const size_t last_slash = path.rfind(L'\\');
  return last_slash == path.npos || win::CreateFolders(path.substr(0, last_slash + 1)).ok();
}

bool WinAdmin::File_Exists(Str path) { return !path.empty() && win::Exists(win::FullPath(path)); }

bool WinAdmin::NTFS_Drive(Str path) {
  const win::QuietErrors quiet;
  DWORD flags = 0;
  return GetVolumeInformationW(path.substr(0, 3).c_str(), nullptr, 0, nullptr, nullptr, &flags,
                               nullptr, 0) &&
         (flags & FILE_NAMED_STREAMS);
}

WinAdmin::List WinAdmin::NTFS_Check() {
  std::vector<std::wstring> roots;
  for (const win::Drive& drive : win::ListDrives()) {
    if (drive.letter() != L'A' && NTFS_Drive(drive.root)) roots.push_back(drive.root);
  }
  return roots.empty() ? List() : roots;
}

}  // namespace booster
