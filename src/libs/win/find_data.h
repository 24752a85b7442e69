// Turns the system's directory records into `FileInfo`. For this library's own use.
#pragma once

#include <windows.h>

#include <winternl.h>

#include <cstdint>
#include <vector>

#include "win/file.h"
#include "win/handle.h"
#include "win/status.h"

namespace win {

using FindHandle = Unique<HANDLE, FindClose>;

// Wine shows the host's symbolic links with no tag.
inline bool IsLinkMark(DWORD attributes, DWORD tag) {
  return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
         (tag == 0 || IsReparseTagNameSurrogate(tag));
}

// Longer than a tick of the coarse clock that the host stamps a change with.
inline constexpr uint64_t kRecentChangeTicks = 50 * 10'000;

// Whether a change at `changed` was so recent at `now` that one to come may show the same time. A
// time of a whole second may be from a file system that keeps no finer one (ext3, a share of one),
// which gives every change within two seconds that time.
constexpr bool MayShowTheSameChange(uint64_t changed, uint64_t now) {
  constexpr uint64_t kSecond = 10'000'000;
  return changed + (changed % kSecond == 0 ? 2 * kSecond : kRecentChangeTicks) > now;
}

inline FILETIME AsFileTime(LARGE_INTEGER time) {
  return {time.LowPart, static_cast<DWORD>(time.HighPart)};
}

// Everything but the path and the id.
inline void CopyFindData(const WIN32_FIND_DATAW& data, FileInfo& info) {
  info.attributes = data.dwFileAttributes;
  info.size = uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
  info.created = data.ftCreationTime;
  info.accessed = data.ftLastAccessTime;
  info.modified = data.ftLastWriteTime;
  info.is_link = IsLinkMark(data.dwFileAttributes, data.dwReserved0);
}

// Everything but the path. A reparse point's record holds its tag in place of the size of its
// extended attributes.
inline void CopyDirectoryRecord(const FILE_ID_FULL_DIR_INFORMATION& record, uint32_t volume,
                                FileInfo& info) {
  info.attributes = record.FileAttributes;
  info.size = static_cast<uint64_t>(record.EndOfFile.QuadPart);
  info.created = AsFileTime(record.CreationTime);
  info.accessed = AsFileTime(record.LastAccessTime);
  info.modified = AsFileTime(record.LastWriteTime);
  info.changed = AsFileTime(record.ChangeTime);
  info.is_link = IsLinkMark(record.FileAttributes, record.EaSize);
  info.id = {volume, static_cast<uint64_t>(record.FileId.QuadPart)};
}

// Reads the next records of the folder open in `folder` into `records`, from its first where
// `restart`. The system's own call: what kernel32 offers gives short names too, which cost a third
// more. The end of the listing is ERROR_NO_MORE_FILES or, for an empty one, ERROR_FILE_NOT_FOUND.
inline Status ReadDirectoryRecords(HANDLE folder, std::vector<uint64_t>& records, bool restart) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, HANDLE, void*, void*, IO_STATUS_BLOCK*, void*, ULONG,
                                 FILE_INFORMATION_CLASS, BOOLEAN, UNICODE_STRING*, BOOLEAN);
  using ToError = ULONG(NTAPI*)(NTSTATUS);
  static const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryDirectoryFile")));
  static const auto to_error = reinterpret_cast<ToError>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlNtStatusToDosError")));
  IO_STATUS_BLOCK io;
  const NTSTATUS status = query(folder, nullptr, nullptr, nullptr, &io, records.data(),
                                static_cast<ULONG>(records.size() * sizeof(uint64_t)),
                                FileIdFullDirectoryInformation, FALSE, nullptr, restart);
  return status >= 0 ? Status() : Status(to_error(status));
}

}  // namespace win
