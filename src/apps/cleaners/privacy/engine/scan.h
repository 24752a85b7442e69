// Lists, counts and sizes the traces. Changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "apps/cleaners/privacy/engine/catalogue.h"
#include "win/file.h"
#include "win/listing.h"
#include "win/remove.h"

namespace privacy {

// The files of one folder share its path, which a large cache would otherwise repeat at some cost.
struct Trace {
  std::wstring path() const { return *folder + name; }

  std::shared_ptr<const std::wstring> folder;  // With its last "\".
  std::wstring name;
  Option sub_option;
  // The length of the folder that the search started in, with its "\". Below it the search
  // entered no link, and the fix goes through none either.
  uint32_t searched_from = 0;
  uint64_t bytes = 0;  // On disk, when it was found.
  // The fix takes no other file in its place, nor this one after a write.
  win::FileId id;
  FILETIME created = {};
  FILETIME modified = {};
  uint64_t size = 0;
  FILETIME changed = {};

  win::Listing listing() const {
    return {.path = path(),
            .walked = searched_from,
            .id = id,
            .created = created,
            .modified = modified,
            .size = size,
            .changed = changed};
  }
};

struct TraceList {
  std::vector<Trace> traces;
  uint64_t bytes = 0;  // On disk.
  bool browser_missing = false;
};

struct Findings {
  TraceList& operator[](Source source) { return lists[static_cast<size_t>(source)]; }
  const TraceList& operator[](Source source) const { return lists[static_cast<size_t>(source)]; }

  size_t FileCount() const;
  // The number of risks. The media player's files are sized and deleted, but not counted.
  uint64_t Count() const;
  // "0", "3.5" or "12.35", with the user's separator.
  std::wstring TotalMegabytes() const;

  std::array<TraceList, kSourceCount> lists;
  std::vector<std::wstring> cached_addresses;
  win::RecycleBinContent recycle_bin;
  bool counts_recycle_bin = false;
};

struct ScanHooks {
  // Before each source, whether or not its category is on.
  std::function<void(Source)> on_source = [](Source) {};
  // Asked for every file.
  std::function<bool()> keep_going = [] { return true; };
};

Findings Scan(Options options, const Folders& folders, const ScanHooks& hooks = {});

}  // namespace privacy
