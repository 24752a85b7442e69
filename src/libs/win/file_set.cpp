/*
 * Looks a file up by its index and tells matches apart by volume; whatever cannot be read counts
 * as already held.
 */
#include "win/file_set.h"

#include <winternl.h>

#include <optional>

namespace win {
namespace {

std::optional<uint64_t> IndexOf(const File& file) {
  static const auto query =
      reinterpret_cast<decltype(&NtQueryInformationFile)>(reinterpret_cast<void*>(
          GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  IO_STATUS_BLOCK io;
  uint64_t index = 0;
  if (query(file.get(), &io, &index, sizeof index, FileInternalInformation) < 0) return {};
  return index;
}

}  // namespace

bool FileSet::Insert(const File& file, std::wstring_view path) {
  const std::optional<uint64_t> index = IndexOf(file);
  if (!index) return false;
  for (auto [known, end] = paths_by_index_.equal_range(*index); known != end; ++known) {
    const Result<FileId> id = file.Id();
    const Result<FileId> known_id = QueryFileId(known->second);
    // An index is unique only within one volume: index 7 on volumes 1 and 2 means two files, and
    // both entries are then kept.
    if (!id || !known_id || id->volume == known_id->volume) return false;
  }
  paths_by_index_.emplace(*index, path);
  return true;
}

}  // namespace win
