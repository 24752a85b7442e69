// The bare loop of a removal that cannot be misled by a swapped file: the steps that no such
// removal can leave out, each made as the remover makes it (win/listing.cpp), and nothing else.
#pragma once

#include <windows.h>

#include <winternl.h>

#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "win/handle.h"
#include "win/held.h"
#include "win/path.h"

namespace bench {

class BareSafeDelete {
 public:
  // Without `twin_guard`, the steps against a twin of a folder on the way are left out.
  explicit BareSafeDelete(bool twin_guard = true) : twin_guard_(twin_guard) {}
  // A copy holds no folder yet.
  BareSafeDelete(const BareSafeDelete& other) : BareSafeDelete(other.twin_guard_) {}
  BareSafeDelete& operator=(const BareSafeDelete&) = delete;

  // Holds each folder once and reads its number; opens the file itself relative to it, not what a
  // link leads to; reads its identity (its number, times and size; the volume only once) and where
  // the handle says that it lies, since Wine passes a host's link off as the file it leads to;
  // marks it for deletion, which the close carries out, once the folder's path has been found to
  // lead to the held folder still, since Wine deletes by the path.
  // Under Wine a host's link to a file in a twin of a folder on the way, one whose name differs
  // only in dots or blanks at its end or in case, shows the link's own place: each folder on the
  // way is listed once, and so is each twin of the file's folder, and once a file the drive's root
  // is looked at by its path, as its letter may have been mapped elsewhere, and the times of each
  // of those folders are read.
  void operator()(const wchar_t* path) {
    const std::wstring_view whole(path);
    const std::wstring_view folder = whole.substr(0, whole.rfind(L'\\'));
    if (folder != folder_) {
      folder_.assign(folder);
      if (twin_guard_) HoldWay();
      held_ = win::UniqueHandle(CreateFileW(
          folder_.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, win::kShareAll, nullptr,
          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      if (!held_) return;
      FILE_INTERNAL_INFORMATION number;
      IO_STATUS_BLOCK io;
      query_(held_.get(), &io, &number, sizeof number, FileInternalInformation);
    }
    if (twin_guard_) {
      WIN32_FILE_ATTRIBUTE_DATA root;
      GetFileAttributesExW(root_.c_str(), GetFileExInfoStandard, &root);
      for (const auto& [name, way] : way_) {
        FILE_BASIC_INFO times;
        GetFileInformationByHandleEx(way.folder.get(), FileBasicInfo, &times, sizeof times);
      }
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
  // The folders below the root and above the file's own, and the twins of that, each held and
  // listed once; those no longer on the way are let go.
  void HoldWay() {
    root_ = L"\\\\?\\" + win::PathRoot(folder_);
    std::map<std::wstring, Held> way;
    const auto hold = [&](const std::wstring& folder) -> Held& {
      auto held = way_.extract(folder);
      return held ? way.insert(std::move(held)).position->second
                  : way.emplace(folder, Listed(folder)).first->second;
    };
    const std::wstring_view below = std::wstring_view(folder_).substr(root_.size() - 4);
    std::wstring at = root_.substr(4, root_.size() - 5);
    std::vector<std::wstring> names;
    for (size_t from = 0; from <= below.size();) {
      const size_t end = std::min(below.find(L'\\', from), below.size());
      names.emplace_back(below.substr(from, end - from));
      from = end + 1;
    }
    for (size_t level = 1; level < names.size(); ++level) {
      at += L"\\" + names[level - 1];
      const Held& above = hold(at);
      if (level + 1 < names.size()) continue;
      // The twins of the file's folder beside it.
      const auto [begin, end] = above.by_key.equal_range(win::ShownKey(names[level]));
      for (auto twin = begin; twin != end; ++twin) {
        if (twin->second != names[level]) hold(at + L"\\" + twin->second);
      }
    }
    way_ = std::move(way);
  }

  struct Held {
    win::UniqueHandle folder;
    // Its folders' names by the key that Wine shows them by.
    std::unordered_multimap<std::wstring, std::wstring> by_key;
  };
  static Held Listed(const std::wstring& folder) {
    Held held{win::UniqueHandle(
        CreateFileW(folder.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, win::kShareAll,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr))};
    if (!held.folder) return held;
    for (win::FolderEntry& entry : win::EntriesOf(held.folder.get()).value_or({})) {
      if (entry.folder) held.by_key.emplace(win::ShownKey(entry.name), std::move(entry.name));
    }
    return held;
  }

  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  const Query query_ = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  const bool twin_guard_;
  std::wstring folder_;
  std::wstring root_;
  std::map<std::wstring, Held> way_;
  win::UniqueHandle held_;
  bool volume_read_ = false;
  bool plain_ = false;
};

}  // namespace bench
