// Reading and changing the three Run keys and the user's Startup folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "apps/monitor/engine/entry.h"
#include "win/registry.h"
#include "win/status.h"

namespace monitor {

// For any place but the Startup folder.
win::KeyPath RunKey(Place place);
// Created when missing.
std::wstring StartupFolder();

// Runs every second, so it parses a shortcut only when its file has changed.
class Collector {
 public:
  // In the order of `Place`. A missing key is an empty one; any other that cannot be opened is a
  // failure.
  // `reread_links` parses every shortcut again, as after a notification on the folder: a rewritten
  // one can keep its size and time.
  win::Result<std::vector<Entry>> Collect(bool reread_links = false);
  // True when a shortcut was read so long ago that its size and time no longer vouch for it.
  bool ShortcutDue() const;

 private:
  struct Link {
    uint64_t size = 0;
    uint64_t modified = 0;
    uint64_t read_at = 0;  // Tick count; 0 if it could not be read.
    std::wstring target;
  };

  void RefreshLinks(bool reread);

  std::wstring folder_ = StartupFolder();
  std::map<std::wstring, Link> links_;  // By file name.
};

// A value goes from each view of its root in which both its name and its data still match, and a
// shortcut only from the Startup folder itself.
win::Status DeleteEntry(const Entry& entry);
// Writes a Run value, creating a missing key.
win::Status WriteEntry(const Entry& entry);

}  // namespace monitor
