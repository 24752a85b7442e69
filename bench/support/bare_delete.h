// The bare loop of a removal that cannot be misled by a swapped file: the steps that no such
// removal can leave out, each made as the remover makes it (win/listing.cpp), and nothing else.
#pragma once

#include <windows.h>

#include <winternl.h>

#include <string>
#include <string_view>

#include "win/handle.h"
#include "win/held.h"

namespace bench {

class BareSafeDelete {
 public:
  BareSafeDelete() = default;
  // A copy holds no folder yet.
  BareSafeDelete(const BareSafeDelete&) : BareSafeDelete() {}
  BareSafeDelete& operator=(const BareSafeDelete&) = delete;

  // Holds each folder once and reads its number; opens the file itself relative to it, not what a
  // link leads to; reads its identity (its number, times and size; the volume only once) and where
  // the handle says that it lies, since Wine passes a host's link off as the file it leads to;
  // marks it for deletion, which the close carries out, once the folder's path has been found to
  // lead to the held folder still, since Wine deletes by the path.
  void operator()(const wchar_t* path) {
    const std::wstring_view whole(path);
    const std::wstring_view folder = whole.substr(0, whole.rfind(L'\\'));
    if (folder != folder_) {
      folder_.assign(folder);
      held_ = win::UniqueHandle(CreateFileW(
          folder_.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, win::kShareAll, nullptr,
          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      if (!held_) return;
      FILE_INTERNAL_INFORMATION number;
      IO_STATUS_BLOCK io;
      query_(held_.get(), &io, &number, sizeof number, FileInternalInformation);
    }
    win::Result<win::UniqueHandle> opened = win::OpenInFolder(
        held_.get(), whole.substr(folder.size() + 1), DELETE | FILE_READ_ATTRIBUTES, 0);
    if (!opened) return;
    const win::UniqueHandle file = std::move(*opened);
    if (!volume_read_) {
      BY_HANDLE_FILE_INFORMATION info;
      volume_read_ = GetFileInformationByHandle(file.get(), &info);
    }
    FILE_INTERNAL_INFORMATION index;
    FILE_BASIC_INFORMATION basic;
    FILE_STANDARD_INFORMATION standard;
    IO_STATUS_BLOCK io;
    query_(file.get(), &io, &index, sizeof index, FileInternalInformation);
    query_(file.get(), &io, &basic, sizeof basic, FileBasicInformation);
    query_(file.get(), &io, &standard, sizeof standard, FileStandardInformation);
    wchar_t place[MAX_PATH];
    GetFinalPathNameByHandleW(file.get(), place, MAX_PATH, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (!plain_) {
      FILE_DISPOSITION_INFO_EX dispose = {FILE_DISPOSITION_FLAG_DELETE |
                                          FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                          FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
      plain_ = !SetFileInformationByHandle(file.get(), static_cast<FILE_INFO_BY_HANDLE_CLASS>(21),
                                           &dispose, sizeof dispose);
    }
    if (plain_) {
      FILE_DISPOSITION_INFO dispose = {TRUE};
      SetFileInformationByHandle(file.get(), FileDispositionInfo, &dispose, sizeof dispose);
    }
    const win::UniqueHandle again(
        CreateFileW(folder_.c_str(), FILE_READ_ATTRIBUTES, win::kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    FILE_INTERNAL_INFORMATION number;
    if (again) query_(again.get(), &io, &number, sizeof number, FileInternalInformation);
  }

 private:
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  const Query query_ = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  std::wstring folder_;
  win::UniqueHandle held_;
  bool volume_read_ = false;
  bool plain_ = false;
};

}  // namespace bench
