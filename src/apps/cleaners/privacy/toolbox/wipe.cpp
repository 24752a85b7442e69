#include "apps/cleaners/privacy/toolbox/wipe.h"

#include <algorithm>

#include "win/remove.h"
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

win::Status Overwrite(const std::wstring& path, int passes, void (*fill)(win::Bytes&)) {
  const auto info = win::QueryFile(path);
  // Writing to a link would spoil its target.
  if (!info || info->IsFolder() || info->is_link) return info.status();
  win::SetAttributes(path, FILE_ATTRIBUTE_NORMAL).Ignore();
  auto file = win::File::Open(path, win::File::Mode::kReadWrite);
  win::Status status = file.status();
  win::Bytes block;
  for (int pass = 0; status && pass < passes; ++pass) {
    status = file->Seek(0);
    for (uint64_t left = info->size; status && left > 0; left -= block.size()) {
      block.resize(std::min(left, kBlockSize));
      fill(block);
      status = file->Write(block);
    }
    if (status) status = file->Flush();
  }
  return status;
}

}  // namespace

std::vector<std::wstring> ListFiles(const std::wstring& folder, DWORD unwanted_attributes) {
  return ListEntries(folder, false, unwanted_attributes);
}

std::vector<std::wstring> ListSubFolders(const std::wstring& folder) {
  return ListEntries(folder, true, 0);
}

void WipeFile(const std::wstring& path) {
  Overwrite(path, 1, [](win::Bytes& block) {
    win::FillRandom(block).Ignore();
    for (uint8_t& byte : block) byte = 2 + byte % 60;
  }).Ignore();
  win::Remove(path).Ignore();
}

void WipeFolderFiles(const std::wstring& folder) {
  for (const std::wstring& path : ListFiles(folder, FILE_ATTRIBUTE_SYSTEM)) WipeFile(path);
}

void OverwriteAndDeleteFile(const std::wstring& path) {
  Overwrite(path, 11, [](win::Bytes& block) { std::ranges::fill(block, '#'); }).Ignore();
  win::Remove(path).Ignore();
}

}  // namespace privacy
