#include "win/listing.h"

#include <winternl.h>

#include <string_view>

#include "win/path.h"
#include "win/walk.h"

namespace win {
namespace {

Status AsListed(Status why) { return why.NotFound() ? why : Status(kNotAsListed); }

// The file's own index is read from the open handle at next to no cost. Its volume's serial number
// takes a round trip to the volume's driver, which costs several times the open itself.
bool HasIndex(HANDLE file, uint64_t index) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  FILE_INTERNAL_INFORMATION info;
  IO_STATUS_BLOCK io;
  return query(file, &io, &info, sizeof info, FileInternalInformation) >= 0 &&
         static_cast<uint64_t>(info.IndexNumber.QuadPart) == index;
}

bool HasVolume(HANDLE file, uint32_t volume) {
  BY_HANDLE_FILE_INFORMATION info;
  return GetFileInformationByHandle(file, &info) && info.dwVolumeSerialNumber == volume;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The headers offer it only to builds for later systems than the oldest that this one runs on.
constexpr auto kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

Removal Failed(Status why) {
  return {why.NotFound() ? Removal::Outcome::kAlreadyGone : Removal::Outcome::kFailed, why};
}

// Zero would leave the attributes as they are.
Status SetHandleAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic = {};
  basic.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
  return Status::Of(SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic));
}

// The place in `path`, from `from` on, past the folders that lie on the way to `folder` too.
size_t PastSharedFolders(std::wstring_view path, std::wstring_view folder, size_t from) {
  size_t past = from;
  for (size_t end = path.find(L'\\', from); end != path.npos && end <= folder.size();
       end = path.find(L'\\', end + 1)) {
    if (end < folder.size() && folder[end] != L'\\') break;
    if (path.substr(0, end) != folder.substr(0, end)) break;
    past = end + 1;
  }
  return past;
}

Status CheckSame(HANDLE file, const Listing& listing, bool volume_known) {
  if (!HasIndex(file, listing.id.index) || (!volume_known && !HasVolume(file, listing.id.volume))) {
    return Status(kNotAsListed);
  }
  return {};
}

Result<UniqueHandle> OpenIfSame(const Listing& listing, bool volume_known,
                                DWORD access = FILE_READ_ATTRIBUTES, DWORD share = kShareAll) {
  UniqueHandle file(
      CreateFileW(ExtendedPath(listing.path).c_str(), access, share, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  // A file in use or out of bounds says so; it is not for that another file.
  if (!file) return Status::LastError();
  if (const Status same = CheckSame(file.get(), listing, volume_known); !same) return same;
  return file;
}

}  // namespace

Result<UniqueHandle> OpenListedFile(const Listing& listing) {
  if (const Status way = ReachWithoutLink(listing.path, listing.walked); !way) {
    return AsListed(way);
  }
  return OpenIfSame(listing, false);
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing) {
  return Open(listing, FILE_READ_ATTRIBUTES, kShareAll);
}

Removal ListedFiles::Delete(const Listing& listing, bool spare_open_file) {
  // An exclusive open is the test that nobody else has the file open. Deleting needs no read
  // access, which would have the system open the file's data too.
  const DWORD share = spare_open_file ? 0 : kShareAll;
  Result<UniqueHandle> file = Open(listing, DELETE | FILE_READ_ATTRIBUTES, share);
  if (!file) return Failed(file.status());
  Status deleted = Dispose(file->get());
  // A read-only mark that the system would not pass over comes off first. Windows takes it off
  // only through a handle that may change attributes, which Wine refuses to a read-only file; Wine
  // takes it off through the first.
  if (deleted.code() == ERROR_ACCESS_DENIED) deleted = DisposeReadOnly(file->get());
  if (deleted.code() == ERROR_ACCESS_DENIED) {
    file->reset();
    file = Open(listing, DELETE | FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, share);
    if (!file) return Failed(file.status());
    deleted = DisposeReadOnly(file->get());
  }
  if (!deleted) return {Removal::Outcome::kFailed, deleted};
  return {Removal::Outcome::kRemoved};
}

Status ListedFiles::Dispose(HANDLE file) {
  if (!plain_disposition_) {
    // Unlinks the name at once even where another holds the file, and passes over a read-only
    // mark. Older systems, Wine and some volumes do not know it.
    FILE_DISPOSITION_INFO_EX dispose = {FILE_DISPOSITION_FLAG_DELETE |
                                        FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                        FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    if (SetFileInformationByHandle(file, kDispositionInfoEx, &dispose, sizeof dispose)) return {};
    const Status why = Status::LastError();
    if (why.code() != ERROR_INVALID_PARAMETER && why.code() != ERROR_NOT_SUPPORTED) return why;
    plain_disposition_ = true;
  }
  FILE_DISPOSITION_INFO dispose = {TRUE};
  return Status::Of(
      SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose));
}

Status ListedFiles::DisposeReadOnly(HANDLE file) {
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
    return Status::LastError();
  }
  const DWORD kept = basic.FileAttributes;
  if (!(kept & FILE_ATTRIBUTE_READONLY)) return Status(ERROR_ACCESS_DENIED);
  if (const Status writable = SetHandleAttributes(file, kept & ~FILE_ATTRIBUTE_READONLY);
      !writable) {
    return writable;
  }
  const Status deleted = Dispose(file);
  // A file that stays keeps its mark.
  if (!deleted) SetHandleAttributes(file, kept).Ignore();
  return deleted;
}

Status ListedFiles::Check(HANDLE file, const Listing& listing) {
  if (const Status way = CheckWay(listing); !way) return way;
  const Status same = CheckSame(file, listing, volume_seen_);
  SeenVolume(same.ok());
  return same;
}

Status ListedFiles::CheckWay(const Listing& listing) {
  const std::wstring_view path = listing.path;
  const std::wstring_view start = path.substr(0, listing.walked);
  if (start != start_ || listing.id.volume != volume_) {
    start_ = start;
    volume_ = listing.id.volume;
    volume_seen_ = false;
    plain_disposition_ = false;
    folder_.clear();
  }
  const std::wstring_view folder = path.substr(0, path.rfind(L'\\'));
  // A check older than a moment, as after a question to the user, is made again: the folder may
  // have turned into a link since, perhaps to another volume, where the same index is another file.
  const uint64_t now = GetTickCount64();
  // Nor is the walked folder itself checked, which may as well have become a link to another
  // volume; a run reads the volume again after a moment.
  if (now - volume_checked_at_ > kWayTrustMs) volume_seen_ = false;
  const bool fresh = now - way_checked_at_ <= kWayTrustMs;
  // A folder found gone may be back under its name, renamed back; its files are not counted as
  // gone for that.
  if (fresh && folder == folder_ && !way_.NotFound()) return way_ ? Status() : AsListed(way_);
  // The folders that this way shares with the last one, found sound a moment ago, are not asked
  // again; that moment still counts from their own check.
  const size_t from =
      fresh && way_ ? PastSharedFolders(path, folder_, listing.walked) : listing.walked;
  if (from == listing.walked) way_checked_at_ = now;
  folder_.assign(folder);
  way_ = ReachWithoutLink(path, from);
  return way_ ? Status() : AsListed(way_);
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing, DWORD access, DWORD share) {
  if (const Status way = CheckWay(listing); !way) return way;
  Result<UniqueHandle> file = OpenIfSame(listing, volume_seen_, access, share);
  SeenVolume(file.ok());
  return file;
}

void ListedFiles::SeenVolume(bool same) {
  // Below the walked folder nothing leads to another volume but a link.
  if (same && !volume_seen_) volume_checked_at_ = GetTickCount64();
  volume_seen_ = volume_seen_ || same;
}

}  // namespace win
