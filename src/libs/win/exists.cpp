#include "win/exists.h"

#include "win/drives.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace win {
namespace {

bool CanReach(const std::wstring& root) {
  const bool is_share = root.starts_with(L'\\');
  const UINT type = is_share ? DRIVE_REMOTE : DriveType(root);
  return type != DRIVE_NO_ROOT_DIR && type != DRIVE_UNKNOWN && Exists(root);
}

// "Path not found" is also the answer behind a link whose drive is away.
bool LiesBehindDeadLink(std::wstring_view path) {
  for (std::wstring folder = ParentFolder(path); !folder.empty(); folder = ParentFolder(folder)) {
    if (const Result<DWORD> attributes = Attributes(folder)) {
      return (*attributes & FILE_ATTRIBUTE_REPARSE_POINT) && !QueryFileId(folder);
    }
  }
  return false;
}

}  // namespace

Presence PresenceTester::Test(std::wstring_view any_form) {
  const std::wstring path = OrdinaryPath(any_form);
  if (!IsFullPath(path) || path.find(L'\0') != path.npos) return Presence::kUnknown;
  const auto [root, is_new] = reachable_.try_emplace(ToUpper(PathRoot(path)));
  if (is_new) root->second = CanReach(root->first);
  if (!root->second) return Presence::kUnknown;

  const Status status = Attributes(path).status();
  if (status) return Presence::kPresent;
  if (!status.NotFound()) return Presence::kUnknown;
  // Other programs open "a.exe " as "a.exe".
  if (const std::wstring usual = FullPath(path); usual != path && Exists(usual)) {
    return Presence::kPresent;
  }
  // A drive can be pulled out in the middle of a scan. A share that goes away says so itself.
  if (!path.starts_with(L'\\')) root->second = Exists(root->first);
  if (!root->second) return Presence::kUnknown;
  if (status.code() == ERROR_PATH_NOT_FOUND && LiesBehindDeadLink(path)) return Presence::kUnknown;
  return Presence::kMissing;
}

Presence TestPresence(std::wstring_view path) { return PresenceTester().Test(path); }

bool Exists(std::wstring_view path) { return Attributes(path).ok(); }

bool IsFile(std::wstring_view path) {
  return !(Attributes(path).value_or(FILE_ATTRIBUTE_DIRECTORY) & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFolder(std::wstring_view path) {
  return Attributes(path).value_or(0) & FILE_ATTRIBUTE_DIRECTORY;
}

}  // namespace win
