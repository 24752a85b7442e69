// The bare loop of a removal that cannot be misled by a swapped file: the steps that no such
// removal can leave out, each made as the remover makes it (win/listing.cpp), and nothing else.
#pragma once

#include <windows.h>

#include <winternl.h>

#include <cwchar>
#include <memory>
#include <string>
#include <string_view>

#include "win/handle.h"
#include "win/seam.h"

namespace bench {

class BareSafeDelete {
 public:
  // Holds each folder once for its files, with its number, and opens the file in it, not what a
  // link leads to; reads the file's identity (its number, times and size; the volume only once)
  // and where the handle says that it lies, since Wine passes a host's link off as the file it
  // leads to; marks it for deletion, which the close carries out. Under Wine, which deletes by the
  // path at the close, the path's folder is opened once more and its number read first.
  void operator()(const wchar_t* path) {
    const wchar_t* slash = std::wcsrchr(path, L'\\');
    if (!slash) return;
    const std::wstring_view folder(path, slash - path);
    if (folder != folder_path_) {
      folder_path_.assign(folder);
      folder_.reset(CreateFileW(folder_path_.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                kShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr),
                    CloseHandle);
      FILE_INTERNAL_INFORMATION index;
      IO_STATUS_BLOCK io;
      query_(folder_.get(), &io, &index, sizeof index, FileInternalInformation);
    }
    const win::UniqueHandle file = OpenInFolder(slash + 1);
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
    if (under_wine_) {
      const win::UniqueHandle again(
          CreateFileW(folder_path_.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      FILE_INTERNAL_INFORMATION there;
      query_(again.get(), &io, &there, sizeof there, FileInternalInformation);
    }
  }

 private:
  static constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

  win::UniqueHandle OpenInFolder(const wchar_t* name) {
    UNICODE_STRING object_name;
    object_name.Buffer = const_cast<wchar_t*>(name);
    object_name.Length = static_cast<USHORT>(std::wcslen(name) * sizeof(wchar_t));
    object_name.MaximumLength = object_name.Length;
    OBJECT_ATTRIBUTES attributes;
    InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, folder_.get(),
                               nullptr);
    IO_STATUS_BLOCK io;
    HANDLE opened = nullptr;
    // Opened, synchronous, for backup, the link itself, shared with no one.
    if (create_(&opened, DELETE | FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &io, nullptr, 0,
                0, 1, 0x20 | 0x4000 | 0x200000, nullptr, 0) < 0) {
      return win::UniqueHandle();
    }
    return win::UniqueHandle(opened);
  }

  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  using Create = NTSTATUS(NTAPI*)(HANDLE*, ACCESS_MASK, OBJECT_ATTRIBUTES*, IO_STATUS_BLOCK*,
                                  LARGE_INTEGER*, ULONG, ULONG, ULONG, ULONG, void*, ULONG);
  const HMODULE ntdll_ = GetModuleHandleW(L"ntdll.dll");
  const Query query_ = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(ntdll_, "NtQueryInformationFile")));
  const Create create_ =
      reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(ntdll_, "NtCreateFile")));
  const bool under_wine_ = win::seam::UnderWine();
  std::wstring folder_path_;
  // Shared, so that the loop can be copied as a function is.
  std::shared_ptr<void> folder_;
  bool volume_read_ = false;
  bool plain_ = false;
};

}  // namespace bench
