#include "win/listing.h"

#include "win/path.h"
#include "win/walk.h"

namespace win {

Result<UniqueHandle> OpenListedFile(const Listing& listing) {
  if (const Status way = ReachWithoutLink(listing.path, listing.walked); !way) {
    return way.NotFound() ? way : Status(kNotAsListed);
  }
  UniqueHandle file(
      CreateFileW(ExtendedPath(listing.path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) {
    const Status why = Status::LastError();
    return why.NotFound() ? why : Status(kNotAsListed);
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file.get(), &info)) return Status(kNotAsListed);
  const FileId id = {info.dwVolumeSerialNumber,
                     uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow};
  if (id != listing.id) return Status(kNotAsListed);
  return file;
}

}  // namespace win
