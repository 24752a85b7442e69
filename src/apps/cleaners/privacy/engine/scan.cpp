#include "apps/cleaners/privacy/engine/scan.h"

#include <algorithm>
#include <cmath>

#include "apps/cleaners/privacy/engine/url_cache.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/walk.h"

namespace privacy {
namespace {

constexpr double kMegabyte = 1024 * 1024;

// Only packed files take less room than their length, so only they cost a call of their own.
uint64_t CompressedFileSize(const win::FileInfo& file) {
  if (!(file.attributes & (FILE_ATTRIBUTE_COMPRESSED | FILE_ATTRIBUTE_SPARSE_FILE))) {
    return file.size;
  }
  DWORD high = 0;
  const DWORD low = GetCompressedFileSizeW(win::ExtendedPath(file.path).c_str(), &high);
  if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 0;
  return uint64_t{high} << 32 | low;
}

// A place that is missing or cannot be read adds nothing.
void Collect(const Place& place, const std::wstring& path, const ScanHooks& hooks,
             TraceList& list) {
  std::shared_ptr<const std::wstring> folder;
  size_t start = std::wstring::npos;
  const auto add = [&](std::wstring_view shown, const win::FileInfo& file) {
    const std::wstring_view parent = shown.substr(0, shown.rfind(L'\\') + 1);
    if (!folder || *folder != parent) folder = std::make_shared<std::wstring>(parent);
    const uint64_t bytes = CompressedFileSize(file);
    list.traces.push_back({folder, std::wstring(shown.substr(parent.size())), place.sub_option,
                           static_cast<uint32_t>(std::min(start, parent.size())), bytes, file.id,
                           file.created, file.modified, file.size, file.changed});
    list.bytes += bytes;
  };
  if (place.listing == Listing::kFile) {
    auto file = win::QueryFile(path);
    if (!file || file->IsFolder()) return;
    // A lookup by name shows no time of change, without which a file put in this one's place
    // with its number, size and times would pass for it.
    const win::Result<win::Listing> listed = win::ListFile(path, path.rfind(L'\\') + 1);
    if (!listed || listed->folder) return;
    file->id = listed->id;
    file->created = listed->created;
    file->modified = listed->modified;
    file->size = listed->size;
    file->changed = listed->changed;
    add(path, *file);
    return;
  }

  const bool flat = place.listing == Listing::kVisibleFiles;
  const DWORD unwanted =
      FILE_ATTRIBUTE_DIRECTORY | (flat ? FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM : 0);
  // A folder's own files are all listed before any subfolder is entered.
  size_t folders_entered = 0;
  const auto on_enter = [&](std::wstring_view entered) {
    if (++folders_entered == 1) start = win::JoinPath(entered, {}).size();
    return win::Step::kContinue;
  };
  const auto on_entry = [&](const win::FileInfo& entry) {
    const bool too_high = place.listing == Listing::kSubtrees && folders_entered == 1;
    if (!(entry.attributes & unwanted) && !too_high) add(entry.path, entry);
    return hooks.keep_going() ? win::Step::kContinue : win::Step::kStop;
  };
  win::Walk(path,
            {.on_entry = on_entry, .on_enter = on_enter, .recursive = !flat, .file_ids = true})
      .Ignore();
}

}  // namespace

size_t Findings::FileCount() const {
  size_t count = 0;
  for (const TraceList& list : lists) count += list.traces.size();
  return count;
}

uint64_t Findings::Count() const {
  return FileCount() - (*this)[Source::kMediaPlayer].traces.size() + cached_addresses.size() +
         (counts_recycle_bin ? recycle_bin.items : 0);
}

std::wstring Findings::TotalMegabytes() const {
  uint64_t bytes = 0;
  for (const TraceList& list : lists) bytes += list.bytes;
  // The bin is rounded by itself, as its own page shows it.
  double hundredths = std::nearbyint(bytes * 100 / kMegabyte);
  if (counts_recycle_bin) hundredths += std::round(recycle_bin.bytes * 100 / kMegabyte);
  return win::RoundedText(hundredths / 100, 2);
}

Findings Scan(Options options, const Folders& folders, const ScanHooks& hooks) {
  Findings findings;
  findings.cached_addresses = ListUrlCacheEntries();
  findings.recycle_bin = win::QueryRecycleBin().value_or({});
  findings.counts_recycle_bin = options[Option::kRecycleBin];

  for (const Collector& collector : Collectors()) {
    hooks.on_source(collector.source);
    if (!options[collector.category]) continue;
    TraceList& list = findings[collector.source];
    list.browser_missing = !IsInstalled(collector.source, folders);
    if (list.browser_missing) continue;
    for (const Place& place : collector.places) {
      if (!hooks.keep_going()) return findings;
      if (!options[place.sub_option]) continue;
      Collect(place, win::JoinPath(folders[place.base], place.path), hooks, list);
    }
  }
  return findings;
}

}  // namespace privacy
