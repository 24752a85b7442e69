#include "win/listing.h"

#include <winternl.h>

#include <utility>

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
  // An exclusive open is the test that nobody else has the file open.
  Result<UniqueHandle> file = Open(listing, GENERIC_READ | DELETE, spare_open_file ? 0 : kShareAll);
  if (!file) {
    const Status why = file.status();
    return {why.NotFound() ? Removal::Outcome::kAlreadyGone : Removal::Outcome::kFailed, why};
  }
  FILE_DISPOSITION_INFO dispose = {TRUE};
  if (SetFileInformationByHandle(file->get(), FileDispositionInfo, &dispose, sizeof dispose)) {
    return {Removal::Outcome::kRemoved};
  }
  // A read-only mark must come off first, which the remover of paths does.
  const Status why = Status::LastError();
  if (why.code() != ERROR_ACCESS_DENIED) return {Removal::Outcome::kFailed, why};
  file->reset();
  return Remove(listing.path, {.spare_open_file = spare_open_file});
}

Status ListedFiles::Check(HANDLE file, const Listing& listing) {
  if (const Status way = CheckWay(listing); !way) return way;
  const Status same = CheckSame(file, listing, volume_seen_);
  volume_seen_ = volume_seen_ || same.ok();
  return same;
}

Status ListedFiles::CheckWay(const Listing& listing) {
  const std::wstring_view start = std::wstring_view(listing.path).substr(0, listing.walked);
  if (start != start_ || listing.id.volume != volume_) {
    start_ = start;
    volume_ = listing.id.volume;
    volume_seen_ = false;
    folder_.clear();
  }
  if (std::wstring folder = ParentFolder(listing.path); folder != folder_) {
    folder_ = std::move(folder);
    way_ = ReachWithoutLink(listing.path, listing.walked);
  }
  return way_ ? Status() : AsListed(way_);
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing, DWORD access, DWORD share) {
  if (const Status way = CheckWay(listing); !way) return way;
  Result<UniqueHandle> file = OpenIfSame(listing, volume_seen_, access, share);
  // Below the walked folder nothing leads to another volume but a link.
  volume_seen_ = volume_seen_ || file.ok();
  return file;
}

}  // namespace win
