#include "win/change_watch.h"

#include <winternl.h>

#include <algorithm>
#include <utility>

#include "win/exists.h"
#include "win/path.h"
#include "win/seam.h"

namespace win {
namespace {

constexpr DWORD kFolderChanges = FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_DIR_NAME |
                                 FILE_NOTIFY_CHANGE_ATTRIBUTES | FILE_NOTIFY_CHANGE_SIZE |
                                 FILE_NOTIFY_CHANGE_LAST_WRITE;

std::wstring ParentKey(const std::wstring& subkey) {
  const size_t slash = subkey.rfind(L'\\');
  return slash == subkey.npos ? std::wstring() : subkey.substr(0, slash);
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsSet(HANDLE event) { return WaitForSingleObject(event, 0) != WAIT_TIMEOUT; }

// The NT form of a path, which ntdll takes without converting it at every look.
std::wstring NtPath(const std::wstring& path) {
  std::wstring nt = ExtendedPath(path);
  if (nt.starts_with(LR"(\\?\)")) nt[1] = L'?';
  return nt;
}

}  // namespace

// Zero when missing. A folder's time of making can be set by any program, and Wine gives its last
// write in its place; the time of its last change, which no program can set under Wine, differs
// between two folders changed at different moments whatever was copied onto them. Windows lets a
// program set that too, and two folders changed in the same tick of the clock share it, so the
// folder's index tells them apart as well. Its volume is left out: that costs a round trip to the
// volume's driver, several times the open, and a folder of another volume in its place, with its
// index and times, is past what a look can tell.
FolderWatch::Stamp FolderWatch::Look() const {
  using Open =
      NTSTATUS(NTAPI*)(HANDLE*, ACCESS_MASK, POBJECT_ATTRIBUTES, IO_STATUS_BLOCK*, ULONG, ULONG);
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  static const auto open =
      reinterpret_cast<Open>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtOpenFile")));
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "NtQueryInformationFile")));
  if (!open || !query || nt_path_.size() > 0x7FFF) return {};
  UNICODE_STRING name{static_cast<USHORT>(nt_path_.size() * sizeof(wchar_t)),
                      static_cast<USHORT>(nt_path_.size() * sizeof(wchar_t)),
                      const_cast<wchar_t*>(nt_path_.c_str())};
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  IO_STATUS_BLOCK io;
  UniqueHandle folder;
  // Shared for all, so that the user may rename or delete it at that very moment. A file, or a
  // link that leads nowhere, does not open as a folder.
  if (open(folder.put(), FILE_READ_ATTRIBUTES | SYNCHRONIZE, &attributes, &io,
           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
           FILE_DIRECTORY_FILE | FILE_SYNCHRONOUS_IO_NONALERT | FILE_OPEN_FOR_BACKUP_INTENT) < 0) {
    return {};
  }
  FILE_BASIC_INFORMATION basic;
  FILE_INTERNAL_INFORMATION internal;
  if (query(folder.get(), &io, &basic, sizeof basic, FileBasicInformation) < 0 ||
      query(folder.get(), &io, &internal, sizeof internal, FileInternalInformation) < 0) {
    return {};
  }
  return {true, static_cast<uint64_t>(internal.IndexNumber.QuadPart),
          static_cast<uint64_t>(basic.CreationTime.QuadPart),
          change_time_forged_ ? 0 : static_cast<uint64_t>(basic.ChangeTime.QuadPart)};
}

KeyWatch::KeyWatch(KeyPath path)
    : path_(std::move(path)), event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {
  Renew();
}

void KeyWatch::Renew() {
  armed_ = false;
  // Closing a watched key sets the event, so it is cleared only afterwards.
  watched_.reset();
  parent_.reset();
  if (!event_) return;
  ResetEvent(event_.get());
  const auto notify = [&](const Key& key, DWORD filter) {
    return RegNotifyChangeKeyValue(key.get(), FALSE, filter, event_.get(), TRUE) == ERROR_SUCCESS;
  };
  KeyPath at = path_;
  while (true) {
    auto key = Key::Open(at, KEY_NOTIFY);
    if (!key) {
      if (!key.status().NotFound() || at.subkey.empty()) return;
      at.subkey = ParentKey(at.subkey);
      continue;
    }
    watched_ = std::move(*key);
    if (at.subkey == path_.subkey) break;
    // An ancestor only needs to say that a child has come; one that came before the watch was set
    // would go unnoticed.
    const std::wstring rest = path_.subkey.substr(at.subkey.empty() ? 0 : at.subkey.size() + 1);
    if (!notify(*watched_, REG_NOTIFY_CHANGE_NAME)) return;
    if (watched_->OpenChild(rest.substr(0, rest.find(L'\\')), KEY_NOTIFY).status().NotFound()) {
      armed_ = true;
      return;
    }
    watched_.reset();
    ResetEvent(event_.get());
    at = path_;
  }
  if (!notify(*watched_, REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_LAST_SET)) return;
  // The registry tells a deleted key's watchers nothing, but it tells its parent.
  if (!path_.subkey.empty()) {
    auto parent = Key::Open({path_.root, ParentKey(path_.subkey), path_.view}, KEY_NOTIFY);
    if (!parent) return;
    parent_ = std::move(*parent);
    if (!notify(*parent_, REG_NOTIFY_CHANGE_NAME)) return;
  }
  armed_ = true;
}

FolderWatch::FolderWatch(std::wstring folder)
    : folder_(std::move(folder)), nt_path_(NtPath(folder_)) {
  const std::wstring forged = seam::FilePath(seam::kForgedChangeTimes);
  change_time_forged_ = !forged.empty() && Exists(forged);
  Renew();
}

void FolderWatch::Renew() { Arm(true); }

void FolderWatch::Arm(bool look_again) {
  armed_ = false;
  notification_.reset();
  // The outer first, so that a folder put in place of an inner one meanwhile is told. The parent
  // hears of the folder's name and the grandparent of the parent's: a watch on a folder that is
  // renamed goes with it, and so would the parent's on the folder's name.
  const std::wstring parent = ParentFolder(folder_);
  const auto watch_names = [](const std::wstring& folder) {
    return FindFirstChangeNotificationW(folder.c_str(), FALSE, FILE_NOTIFY_CHANGE_DIR_NAME);
  };
  grandparent_.reset(watch_names(ParentFolder(parent)));
  parent_.reset(watch_names(parent));
  // Before the folder's own watch, which a folder put in place further up meanwhile would then
  // hold: the next look sees that it is not the one looked at.
  const Stamp seen = Look();
  std::wstring at = folder_;
  while (!at.empty()) {
    const bool target = at == folder_;
    notification_.reset(FindFirstChangeNotificationW(
        at.c_str(), FALSE, target ? kFolderChanges : FILE_NOTIFY_CHANGE_DIR_NAME));
    if (!notification_) {
      // A file, or a link that leads nowhere, in the folder's place counts as no folder: the
      // parent is watched until one comes, rather than each look trying again.
      if (!target && !IsMissing(GetLastError())) return;
      at = ParentFolder(at);
      continue;
    }
    // As with keys: the folder may have come before the watch on its ancestor was set. Once only,
    // since a folder that cannot be watched would have it try for ever.
    if (!target && look_again && Look().folder) return Arm(false);
    // The ancestor's watch serves alone while the folder is missing; a look tells when it comes.
    if (!target) {
      parent_.reset();
      grandparent_.reset();
    }
    // Of what stands in its place too, so that only a change of it counts.
    stamp_ = seen;
    armed_ = true;
    return;
  }
}

bool FolderWatch::Replaced() const { return Look() != stamp_; }

bool FolderWatch::Fired() const {
  return IsSet(notification_.get()) || (parent_ && IsSet(parent_.get())) ||
         (grandparent_ && IsSet(grandparent_.get())) || Replaced();
}

ChangeWatch::ChangeWatch(const std::vector<KeyPath>& keys,
                         const std::vector<std::wstring>& folders) {
  keys_.reserve(keys.size());
  for (const KeyPath& key : keys) keys_.emplace_back(key);
  folders_.reserve(folders.size());
  for (const std::wstring& folder : folders) folders_.emplace_back(folder);
}

bool ChangeWatch::Changed() {
  events_.clear();
  bool all_armed = true;
  for (const KeyWatch& key : keys_) {
    all_armed = all_armed && key.armed();
    if (key.armed()) events_.push_back(key.event());
  }
  for (const FolderWatch& folder : folders_) {
    all_armed = all_armed && folder.armed();
    if (!folder.armed()) continue;
    events_.push_back(folder.event());
    for (const HANDLE ancestor : {folder.parent_event(), folder.grandparent_event()}) {
      if (ancestor) events_.push_back(ancestor);
    }
  }
  if (all_armed &&
      (events_.empty() || WaitForMultipleObjects(static_cast<DWORD>(events_.size()), events_.data(),
                                                 FALSE, 0) == WAIT_TIMEOUT) &&
      std::ranges::none_of(folders_, [](const FolderWatch& folder) { return folder.Replaced(); })) {
    return false;
  }
  for (KeyWatch& key : keys_) {
    if (!key.armed() || IsSet(key.event())) key.Renew();
  }
  for (FolderWatch& folder : folders_) {
    if (!folder.armed() || folder.Fired()) folder.Renew();
  }
  return true;
}

void ChangeWatch::Renew() {
  for (KeyWatch& key : keys_) key.Renew();
  for (FolderWatch& folder : folders_) folder.Renew();
}

}  // namespace win
