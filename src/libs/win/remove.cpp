#include "win/remove.h"

#include <shellapi.h>

#include <optional>
#include <vector>

#include "win/drives.h"
#include "win/erase.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/find_data.h"
#include "win/held.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/text.h"
#include "win/walk.h"

namespace win {
namespace {

using enum Removal::Outcome;

// Empty when the path may not be removed at all.
std::wstring Removable(std::wstring_view any_form) {
  const std::wstring path = OrdinaryPath(any_form);
  // A trailing "\" is what joining a folder with an empty name leaves.
  if (!IsFullPath(path) || path.ends_with(L'\\') || path.find_first_of(L"*?<>\"") != path.npos) {
    return {};
  }
  std::wstring resolved = OrdinaryPath(ExtendedPath(path));
  return IsRootPath(resolved) || resolved.ends_with(L'\\') ? L"" : resolved;
}

Removal Failure(std::wstring_view path, Status status) {
  const bool gone = status.NotFound() && TestPresence(path) == Presence::kMissing;
  return {gone ? kAlreadyGone : kFailed, status};
}

// Runs DeleteFileW or RemoveDirectoryW, taking off a read-only mark that stands in its way.
Removal Erase(std::wstring_view path, BOOL(WINAPI* erase)(const wchar_t*)) {
  const std::wstring extended = ExtendedPath(path);
  Status status = Status::Of(erase(extended.c_str()));
  if (status.code() == ERROR_ACCESS_DENIED) {
    const DWORD attributes = Attributes(path).value_or(0);
    const DWORD writable = (attributes & ~FILE_ATTRIBUTE_READONLY) | FILE_ATTRIBUTE_NORMAL;
    if ((attributes & FILE_ATTRIBUTE_READONLY) && SetAttributes(path, writable)) {
      status = Status::Of(erase(extended.c_str()));
      if (!status) SetAttributes(path, attributes).Ignore();
    }
  }
  return status ? Removal{kRemoved} : Failure(path, status);
}

// One exclusive open is both the test and the deletion, so nobody can come in between.
BOOL WINAPI DeleteUnopenedFile(const wchar_t* path) {
  const UniqueHandle file(CreateFileW(path, GENERIC_READ | DELETE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_DELETE_ON_CLOSE | FILE_FLAG_OPEN_REPARSE_POINT,
                                      nullptr));
  return static_cast<bool>(file);
}

Removal EraseFolderLink(std::wstring_view path) {
  // Wine would remove the link's target instead.
  if (seam::UnderWine()) return {kFailed, Status(ERROR_NOT_SUPPORTED)};
  return Erase(path, RemoveDirectoryW);
}

bool IsInUse(std::wstring_view path) {
  const UniqueHandle file(CreateFileW(
      ExtendedPath(path).c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  return !file && GetLastError() == ERROR_SHARING_VIOLATION;
}

bool IsSameFile(HANDLE a, HANDLE b) {
  BY_HANDLE_FILE_INFORMATION one;
  BY_HANDLE_FILE_INFORMATION other;
  return GetFileInformationByHandle(a, &one) && GetFileInformationByHandle(b, &other) &&
         one.dwVolumeSerialNumber == other.dwVolumeSerialNumber &&
         one.nFileIndexHigh == other.nFileIndexHigh && one.nFileIndexLow == other.nFileIndexLow;
}

// Held from its check until it goes: a folder, itself and no link, and the one that the caller
// holds where it holds one.
Removal EraseTree(const std::wstring& root, HANDLE held, const std::function<void()>& progress) {
  const UniqueHandle folder(
      CreateFileW(ExtendedPath(root).c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!folder) return Failure(root, Status::LastError());
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  if (!GetFileInformationByHandleEx(folder.get(), FileAttributeTagInfo, &tag, sizeof tag)) {
    return {kFailed, Status::LastError()};
  }
  if (!(tag.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) ||
      IsLinkMark(tag.FileAttributes, tag.ReparseTag) || (held && !IsSameFile(folder.get(), held))) {
    return {kFailed, Status(kNotAsListed)};
  }
  if (!progress) return EraseFolder(folder.get(), root);
  return EraseFolder(folder.get(), root, [&](const std::wstring&) { progress(); });
}

UniqueHandle OpenItself(const std::wstring& path) {
  return UniqueHandle(CreateFileW(
      path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
}

// Whether the short form reaches, folder by folder, what the long path reaches, and at its end
// `held` where the caller holds the file. Both are held open while they are compared, so that no
// file can give its number to another meanwhile.
bool LeadsToSame(const std::wstring& short_form, const std::wstring& path, HANDLE held) {
  const std::vector<std::wstring> short_parts = Split(short_form, L"\\");
  const std::vector<std::wstring> long_parts = Split(path, L"\\");
  if (short_parts.size() != long_parts.size()) return false;
  const size_t root = PathRoot(path).size();
  size_t short_end = 0;
  size_t long_end = 0;
  for (size_t part = 0; part < long_parts.size(); ++part) {
    short_end += short_parts[part].size() + (part > 0);
    long_end += long_parts[part].size() + (part > 0);
    if (long_end < root) continue;
    const UniqueHandle by_short = OpenItself(short_form.substr(0, short_end));
    const bool last = part + 1 == long_parts.size();
    UniqueHandle by_long;
    if (!last || !held) by_long = OpenItself(ExtendedPath(path.substr(0, long_end)));
    if (!by_short || !IsSameFile(by_short.get(), last && held ? held : by_long.get())) {
      return false;
    }
  }
  return true;
}

// The shell takes no extended path and nothing of MAX_PATH or more; the 8.3 form of a deeper path
// often fits.
Result<std::wstring> ShellPath(const std::wstring& path, HANDLE held) {
  if (path.size() < MAX_PATH) return path;
  const std::wstring short_form = ShortPath(path);
  if (short_form.size() >= MAX_PATH || !IsFullPath(short_form)) {
    return Status(ERROR_FILENAME_EXCED_RANGE);
  }
  if (!LeadsToSame(short_form, path, held)) return Status(kShortFormElsewhere);
  return short_form;
}

Removal Recycle(const std::wstring& path, const RemoveOptions& options, bool folder) {
  // The shell would read "a.txt." as the other file "a.txt".
  if (FullPath(path) != path) return {kFailed, Status(ERROR_INVALID_NAME), true};
  // Where there is no recycle bin the shell deletes a folder for good by itself, and under Wine
  // deletes what a host's link in it leads to.
  if (folder && !QueryRecycleBin(PathRoot(path))) return {kFailed, Status(kNoRecycleBin), true};
  // The shell's own error codes are not the system's, so ask about the usual cause first.
  if (IsInUse(path)) return {kFailed, Status(ERROR_SHARING_VIOLATION)};
  const Result<std::wstring> shell_path = ShellPath(path, options.held);
  if (!shell_path) return {kFailed, shell_path.status(), true};
  // Wine's shell deletes for good a folder that its trash cannot take, as one on a file system
  // apart from the trash's, and with it what a host's link in the folder leads to.
  if (folder && seam::UnderWine()) {
    const UniqueHandle listed(
        CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!listed) return Failure(path, Status::LastError());
    if (options.held && !IsSameFile(listed.get(), options.held)) {
      return {kFailed, Status(kNotAsListed)};
    }
    if (!LinksInFolder(listed.get(), path).empty()) return {kFailed, Status(kHoldsLinks), true};
  }
  // What the bin cannot take, the shell deletes name by name, and under Wine it takes a path of
  // MAX_PATH or more for none, which lists the current folder in its stead and deletes all in that.
  if (folder && ReachesMaxPathWithin(path, shell_path->size())) {
    return {kFailed, Status(kHoldsPathsTooLong), true};
  }
  // Right before the shell, which takes the path, that path leads to the held file; where it has
  // the file's place, it tells afterwards what the shell took.
  std::optional<HeldPlace> place;
  // An 8.3 form leads to the first name of the folder that has it, so a name put beside the file
  // in the moment between can take it over: then only the bin's count tells what the shell took.
  std::optional<uint64_t> in_bin;
  if (options.held) {
    Result<HeldPlace> taken = HeldPlace::Take(*shell_path, path, options.held);
    if (!taken) return RemovalFailed(taken.status());
    place.emplace(std::move(*taken));
    if (*shell_path != path) {
      if (const auto content = QueryRecycleBin(PathRoot(path))) in_bin = content->items;
    }
    seam::RunOnce(seam::kAfterShellCheck);
  }

  const std::wstring list = *shell_path + L'\0';
  SHFILEOPSTRUCTW operation = {};
  operation.hwnd = options.owner;
  operation.wFunc = FO_DELETE;
  operation.pFrom = list.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT |
                     FOF_NO_CONNECTED_ELEMENTS |
                     (options.warn_if_not_recyclable ? FOF_WANTNUKEWARNING : 0);
  const int result = SHFileOperationW(&operation);
  // Whatever lies at the path now: another program may have put a file there meanwhile, and moved
  // the held file out of the shell's way.
  if (place ? !place->Stayed({}, options.held) : Attributes(path).status().NotFound()) {
    return {kRemoved};
  }
  const bool declined = options.warn_if_not_recyclable &&
                        (result == ERROR_CANCELLED || (!result && operation.fAnyOperationsAborted));
  if (declined) return {kDeclined, Status(ERROR_CANCELLED)};
  // What the shell took by the path, the file staying, it took in its stead.
  const bool took = result == 0 && !operation.fAnyOperationsAborted;
  if (!place || place->IsAt(path)) {
    const bool grew =
        took && in_bin && QueryRecycleBin(PathRoot(path)).value_or({}).items > *in_bin;
    return {kFailed, Status(grew ? kTakenInStead : ERROR_ACCESS_DENIED)};
  }
  return {kFailed, Status(took ? kTakenInStead : kNotAsListed)};
}

Status EmptyBin(HWND owner, std::wstring_view drive_root, DWORD flags) {
  // The shell calls emptying an empty bin a failure.
  if (const auto content = QueryRecycleBin(drive_root); content && content->items == 0) return {};
  return Status::FromHresult(
      SHEmptyRecycleBinW(owner, std::wstring(drive_root).c_str(), SHERB_NOCONFIRMATION | flags));
}

}  // namespace

Removal Remove(std::wstring_view given, const RemoveOptions& options) {
  if (IsPastPathLimit(given)) return {kFailed, Status(ERROR_FILENAME_EXCED_RANGE)};
  const std::wstring path = Removable(given);
  if (path.empty()) return {kFailed, Status(ERROR_BAD_PATHNAME)};
  const QuietErrors quiet;
  const auto delete_file = options.spare_open_file ? DeleteUnopenedFile : DeleteFileW;
  if (!options.recycle && !options.folders) return Erase(path, delete_file);

  const Result<FileInfo> info = QueryFile(path);
  if (!info) return Failure(path, info.status());
  if (info->IsFolder() && !options.folders) return {kFailed, Status(ERROR_ACCESS_DENIED)};
  if (options.recycle) {
    // The shell can take what a folder link leads to along with the link.
    if (info->IsFolder() && info->is_link) return {kFailed, Status(ERROR_NOT_SUPPORTED)};
    return Recycle(path, options, info->IsFolder());
  }
  if (!info->IsFolder()) return Erase(path, delete_file);
  return info->is_link ? EraseFolderLink(path) : EraseTree(path, options.held, options.progress);
}

Removal RemoveEmptyFolder(std::wstring_view given) {
  if (IsPastPathLimit(given)) return {kFailed, Status(ERROR_FILENAME_EXCED_RANGE)};
  const std::wstring path = Removable(given);
  if (path.empty()) return {kFailed, Status(ERROR_BAD_PATHNAME)};
  // RemoveDirectoryW would take a link to a full folder for an empty one.
  const Result<FileInfo> info = QueryFile(path);
  if (info && info->is_link) return {kFailed, Status(ERROR_DIRECTORY)};
  return Erase(path, RemoveDirectoryW);
}

Result<RecycleBinContent> QueryRecycleBin(std::wstring_view drive_root) {
  const QuietErrors quiet;
  SHQUERYRBINFO info = {sizeof info, 0, 0};
  const HRESULT result = SHQueryRecycleBinW(std::wstring(drive_root).c_str(), &info);
  if (FAILED(result)) return Status::FromHresult(result);
  return RecycleBinContent{static_cast<uint64_t>(info.i64NumItems),
                           static_cast<uint64_t>(info.i64Size)};
}

Status EmptyRecycleBin(std::wstring_view drive_root) {
  return EmptyBin(nullptr, drive_root, SHERB_NOPROGRESSUI | SHERB_NOSOUND);
}

Status EmptyRecycleBinWithProgress(HWND owner) {
  const Status emptied = EmptyBin(owner, {}, 0);
  // No header declares this export.
  const FARPROC refresh =
      GetProcAddress(GetModuleHandleW(L"shell32.dll"), "SHUpdateRecycleBinIcon");
  if (refresh) refresh();
  return emptied;
}

}  // namespace win
