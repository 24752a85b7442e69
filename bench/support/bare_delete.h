// The bare loop of a removal that cannot be misled by a swapped file: the steps that no such
// removal can leave out, each made as the remover makes it (win/listing.cpp), and nothing else.
#pragma once

#include <windows.h>

#include <winternl.h>

#include "win/handle.h"

namespace bench {

class BareSafeDelete {
 public:
  // Opens the file itself, not what a link leads to; reads its identity (its number, times and
  // size; the volume only once) and where the handle says that it lies, since Wine passes a host's
  // link off as the file it leads to; marks it for deletion, which the close carries out.
  void operator()(const wchar_t* path) {
    const win::UniqueHandle file(
        CreateFileW(path, DELETE | FILE_READ_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!file) return;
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
  }

 private:
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  const Query query_ = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  bool volume_read_ = false;
  bool plain_ = false;
};

}  // namespace bench
