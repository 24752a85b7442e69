// Tells cheaply whether registry keys or folders may have changed, so that a program that keeps
// an eye on them need not read them over and over.
//
//   win::ChangeWatch watch({{HKEY_CURRENT_USER, L"Software\\Example"}}, {folder});
//   every second: if (watch.Changed()) ReadItAllAgain();
//
// A key or folder that is missing is noticed when it appears: its nearest ancestor that exists is
// watched for new children meanwhile.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "win/handle.h"
#include "win/registry.h"

namespace win {

// A key's values and subkeys, through one event that the registry sets on a change. The key's
// parent is watched too, which alone hears of the key's deletion.
class KeyWatch {
 public:
  explicit KeyWatch(KeyPath path);

  // Watches again from the path, which may now lead further. The event is clear afterwards.
  void Renew();
  bool armed() const { return armed_; }
  HANDLE event() const { return event_.get(); }

 private:
  KeyPath path_;
  UniqueHandle event_;
  std::optional<Key> watched_;
  std::optional<Key> parent_;
  bool armed_ = false;
};

// A folder's file names, sizes and times of change; not its subfolders' content. A notification
// stays with the folder it opened, even once that is renamed aside or deleted, so the parent is
// watched for the folder's name and the grandparent for the parent's. Since Wine tells none of
// them of all such changes, and a folder further up may be replaced too, each look also compares
// the folder's index and its times of making and of change: one put in its place is noticed at the
// next look, whatever times were copied onto it.
class FolderWatch {
 public:
  explicit FolderWatch(std::wstring folder);

  void Renew();
  bool armed() const { return armed_; }
  HANDLE event() const { return notification_.get(); }
  // Null while the folder is missing, when `event` is an ancestor's, or where there is none.
  HANDLE parent_event() const { return parent_ ? parent_.get() : nullptr; }
  HANDLE grandparent_event() const { return grandparent_ ? grandparent_.get() : nullptr; }
  // Some tens of microseconds: one open of the folder by its path, and no wait.
  bool Replaced() const;
  // Some change has come, or the folder has been replaced.
  bool Fired() const;

 private:
  // All zero while the folder is missing.
  struct Stamp {
    bool folder = false;
    uint64_t index = 0;
    uint64_t made = 0;
    uint64_t changed = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
  };

  void Arm(bool look_again);
  Stamp Look() const;

  std::wstring folder_;
  std::wstring nt_path_;
  // Only where a test stands in for a program that sets it.
  bool change_time_forged_ = false;
  UniqueChangeNotification notification_;
  UniqueChangeNotification parent_;
  UniqueChangeNotification grandparent_;
  // What stood in the folder's place when the watch was set.
  Stamp stamp_;
  bool armed_ = false;
};

// At most MAXIMUM_WAIT_OBJECTS handles: one for each key and three for each folder.
class ChangeWatch {
 public:
  ChangeWatch(const std::vector<KeyPath>& keys, const std::vector<std::wstring>& folders = {});

  // True when any of the places may have changed since the last call, or cannot be watched. A
  // change while the caller reads them afterwards shows at the next call. At rest this costs one
  // wait that returns at once.
  bool Changed();
  // Sets every watch up again, as a safeguard against one that has gone astray.
  void Renew();

 private:
  std::vector<KeyWatch> keys_;
  std::vector<FolderWatch> folders_;
  std::vector<HANDLE> events_;
};

}  // namespace win
