// WinAdmin: permissions of files, folder trees and registry keys.

#include <stdexcept>

#include "apps/booster/admin/access_list.h"
#include "apps/booster/admin/win_admin.h"
#include "win/path.h"
#include "win/registry.h"
#include "win/walk.h"

namespace booster {
namespace {

constexpr DWORD kDaclAccess = WRITE_DAC | READ_CONTROL;

AceRequest Request(const std::wstring& account, DWORD mask, DWORD flags, DWORD type) {
  if (flags > MAXBYTE || type > MAXBYTE) {
    throw std::out_of_range("The flags and the type of an access entry are bytes");
  }
  return {account, mask, static_cast<BYTE>(flags), static_cast<BYTE>(type)};
}

DWORD ApplyToPath(const std::wstring& path, const AceRequest& request) {
  const win::UniqueHandle object(CreateFileW(win::ExtendedPath(path).c_str(), kDaclAccess, 0,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                             nullptr));
  return object ? Sd_ApplyToHandle(object.get(), request) : GetLastError();
}

std::wstring ChangedMessage(const std::wstring& path) {
  return L"The Object: " + path + L" permissions were changed successfully.";
}

// Each folder before its content, and `folder` itself last. Links lead out of the tree and are
// left out.
win::Result<std::vector<std::wstring>> Tree_List(const std::wstring& folder, bool files_too) {
  std::vector<std::wstring> paths;
  win::Status unreadable;
  const win::Status status = win::Walk(
      folder, {.on_entry =
                   [&](const win::FileInfo& entry) {
                     if (entry.is_link) return win::Step::kSkip;
                     if (entry.IsFolder()) {
                       paths.push_back(entry.path + L'\\');
                     } else if (files_too) {
                       paths.push_back(entry.path);
                     }
                     return win::Step::kContinue;
                   },
               .on_unreadable = [&](std::wstring_view, win::Status why) { unreadable = why; },
               .descend_at_once = true});
  if (!status) return status;
  if (!unreadable) return unreadable;
  paths.push_back(folder);
  return paths;
}

}  // namespace

bool WinAdmin::NTFS_Folder(Str path, Str account, DWORD mask, DWORD flags, DWORD type) {
  return ApplyToPath(path, Request(account, mask, flags, type)) == ERROR_SUCCESS &&
         Call(*this, __func__, ErrorForm::kNumber).Done(ChangedMessage(path));
}

bool WinAdmin::NTFS_Recursive(Str folder, Str account, DWORD mask, DWORD flags, DWORD type,
                              bool files_too) {
  return Run(__func__, [&](const Call& call) {
    const AceRequest request = Request(account, mask, flags, type);
    const auto paths = Tree_List(folder, files_too);
    if (!paths) return call.Fail(paths.status().code());
    for (const std::wstring& path : *paths) {
      if (!call.Finish(ApplyToPath(path, request), ChangedMessage(path))) return false;
    }
    return call.Done(ChangedMessage(folder));
  });
}

bool WinAdmin::NTFS_Key(HKEY root, Str key, Str account, DWORD mask, DWORD type, DWORD flags) {
  return Run(__func__, [&](const Call& call) {
    const AceRequest request = Request(account, mask, flags, type);
    const auto opened = win::Key::Open({root, key}, kDaclAccess);
    return opened && Sd_ApplyToKey(opened->get(), request) == ERROR_SUCCESS &&
           call.Done(L"The Key: " + key + L" permissions were changed successfully.");
  });
}

}  // namespace booster
