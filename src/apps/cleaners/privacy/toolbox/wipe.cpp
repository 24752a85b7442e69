#include "apps/cleaners/privacy/toolbox/wipe.h"

#include <algorithm>

#include "win/held.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/walk.h"

namespace privacy {
namespace {

constexpr uint64_t kBlockSize = 64 * 1024;

std::vector<std::wstring> ListEntries(const std::wstring& folder, bool folders, DWORD unwanted) {
  std::vector<std::wstring> paths;
  for (const win::FileInfo& entry : win::ListFolder(folder).value_or({})) {
    if (entry.IsFolder() == folders && !entry.is_link && !(entry.attributes & unwanted)) {
      paths.push_back(entry.path);
    }
  }
  return paths;
}

// Takes a read-only mark off the held file. Wine lets any handle do that, but opens none for it to
// a read-only file; Windows wants a handle opened for it.
void ClearReadOnly(HANDLE held) {
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(held, FileBasicInfo, &basic, sizeof basic) ||
      !(basic.FileAttributes & FILE_ATTRIBUTE_READONLY)) {
    return;
  }
  FILE_BASIC_INFO cleared = {};
  cleared.FileAttributes = basic.FileAttributes & ~FILE_ATTRIBUTE_READONLY;
  if (!cleared.FileAttributes) cleared.FileAttributes = FILE_ATTRIBUTE_NORMAL;
  if (SetFileInformationByHandle(held, FileBasicInfo, &cleared, sizeof cleared)) return;
  const win::UniqueHandle writable(
      ReOpenFile(held, FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES, win::kShareAll, 0));
  if (writable) SetFileInformationByHandle(writable.get(), FileBasicInfo, &cleared, sizeof cleared);
}

// Writes over the file that lies at `path` and deletes it, through handles held in its folder:
// Wine passes a host's link off as the file that it leads to, which a write or a delete by path
// would reach.
win::Status OverwriteAndDelete(const std::wstring& path, int passes, void (*fill)(win::Bytes&)) {
  const size_t walked = win::ParentFolder(path).size() + 1;
  const win::Result<win::Listing> listing = win::ListFile(path, walked);
  if (!listing) return listing.status();
  if (listing->folder) return win::Status(ERROR_ACCESS_DENIED);
  const win::Result<win::HeldWay> way = win::HoldWay(*listing);
  if (!way) return way.status();
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(*listing, *way);
  if (!held) return held.status();
  // A link that Windows shows as one goes itself, with nothing written through it.
  if (DWORD attributes = 0; win::IsLinkHandle(held->get(), attributes)) passes = 0;
  ClearReadOnly(held->get());
  win::Result<win::HeldForWriting> file =
      win::HeldForWriting::Open(*way, path, walked, held->get());
  if (!file) return file.status();
  win::Status status;
  win::Bytes block;
  for (int pass = 0; status && pass < passes; ++pass) {
    status = file->file().Seek(0);
    for (uint64_t left = listing->size; status && left > 0; left -= block.size()) {
      block.resize(std::min(left, kBlockSize));
      fill(block);
      status = file->file().Write(block);
    }
    if (status) status = file->file().Flush();
  }
  // What could not be written over still goes.
  const win::Status deleted = file->Delete();
  return status ? deleted : status;
}

}  // namespace

std::vector<std::wstring> ListFiles(const std::wstring& folder, DWORD unwanted_attributes) {
  return ListEntries(folder, false, unwanted_attributes);
}

std::vector<std::wstring> ListSubFolders(const std::wstring& folder) {
  return ListEntries(folder, true, 0);
}

void WipeFile(const std::wstring& path) {
  OverwriteAndDelete(path, 1, [](win::Bytes& block) {
    win::FillRandom(block).Ignore();
    for (uint8_t& byte : block) byte = 2 + byte % 60;
  }).Ignore();
}

void WipeFolderFiles(const std::wstring& folder) {
  for (const std::wstring& path : ListFiles(folder, FILE_ATTRIBUTE_SYSTEM)) WipeFile(path);
}

void OverwriteAndDeleteFile(const std::wstring& path) {
  OverwriteAndDelete(path, 11, [](win::Bytes& block) { std::ranges::fill(block, '#'); }).Ignore();
}

}  // namespace privacy
