#include "win/listing.h"

#include <utility>

#include "win/path.h"
#include "win/walk.h"

namespace win {
namespace {

Status AsListed(Status why) { return why.NotFound() ? why : Status(kNotAsListed); }

Result<UniqueHandle> OpenIfSame(const Listing& listing) {
  UniqueHandle file(
      CreateFileW(ExtendedPath(listing.path).c_str(), FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                  FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return AsListed(Status::LastError());
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file.get(), &info)) return Status(kNotAsListed);
  const FileId id = {info.dwVolumeSerialNumber,
                     uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow};
  if (id != listing.id) return Status(kNotAsListed);
  return file;
}

}  // namespace

Result<UniqueHandle> OpenListedFile(const Listing& listing) {
  if (const Status way = ReachWithoutLink(listing.path, listing.walked); !way) {
    return AsListed(way);
  }
  return OpenIfSame(listing);
}

Result<UniqueHandle> ListedFiles::Open(const Listing& listing) {
  std::wstring folder = ParentFolder(listing.path);
  if (folder != folder_ || listing.walked != walked_) {
    folder_ = std::move(folder);
    walked_ = listing.walked;
    way_ = ReachWithoutLink(listing.path, listing.walked);
  }
  if (!way_) return AsListed(way_);
  return OpenIfSame(listing);
}

}  // namespace win
