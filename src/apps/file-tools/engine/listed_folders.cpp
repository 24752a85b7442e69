#include "apps/file-tools/engine/listed_folders.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "win/listing.h"
#include "win/path.h"
#include "win/regional.h"

namespace file_tools {
namespace {

bool SameTime(FILETIME a, FILETIME b) { return win::Ticks(a) == win::Ticks(b); }

bool SameState(const win::FileState& a, const win::FileState& b) {
  return a.id == b.id && a.attributes == b.attributes && SameTime(a.created, b.created) &&
         SameTime(a.modified, b.modified) && SameTime(a.changed, b.changed) && a.size == b.size;
}

bool SameEntry(const win::FolderEntry& a, const win::FolderEntry& b) {
  return a.name == b.name && a.index == b.index && a.attributes == b.attributes &&
         SameTime(a.created, b.created) && SameTime(a.modified, b.modified) &&
         SameTime(a.changed, b.changed) && a.size == b.size;
}

// What the folder's handle shows of it, and its entries by name.
struct Content {
  win::FileState state;
  std::vector<win::FolderEntry> entries;
};

// Read through a handle opened anew from the one held, never by the path: Wine reads a folder's
// names once for each handle and gives them again to a later read. The folder's state is read on
// both sides of its entries, since an entry added, removed or renamed meanwhile moves its times.
std::optional<Content> ReadContent(HANDLE folder) {
  const win::UniqueHandle listed(ReOpenFile(folder, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                                            win::kShareAll, FILE_FLAG_BACKUP_SEMANTICS));
  if (!listed) return {};
  Content content;
  win::FileState after;
  if (!win::ReadFileState(folder, false, content.state)) return {};
  win::Result<std::vector<win::FolderEntry>> entries = win::EntriesOf(listed.get());
  if (!entries || !win::ReadFileState(folder, false, after) || !SameState(content.state, after)) {
    return {};
  }
  content.entries = std::move(*entries);
  std::ranges::sort(content.entries, {}, &win::FolderEntry::name);
  return content;
}

// The folders that the same command acted in and that were listed anew, by volume and number, as
// listed.
using Settled = std::map<win::FileId, win::FileState>;

// Such a folder's own times have moved with the acts in it, and its entry now shows those that it
// was listed anew with.
bool SameOrSettled(const win::FolderEntry& before, const win::FolderEntry& after, uint32_t volume,
                   const Settled& settled) {
  if (SameEntry(before, after)) return true;
  const auto found = settled.find({volume, after.index});
  if (found == settled.end() || !after.folder || before.index != after.index ||
      before.attributes != after.attributes) {
    return false;
  }
  const win::FileState& listed = found->second;
  return SameTime(after.created, listed.created) && SameTime(after.modified, listed.modified) &&
         SameTime(after.changed, listed.changed) && after.size == listed.size;
}

// Both by name. Each entry of `before` is in `after` as it was, but those acted on, which may have
// gone, and settled folders of its volume; and `after` has nothing else.
bool OnlyActedGone(const std::vector<win::FolderEntry>& before,
                   const std::vector<win::FolderEntry>& after,
                   const std::vector<std::wstring>& acted, uint32_t volume,
                   const Settled& settled) {
  size_t next = 0;
  for (const win::FolderEntry& entry : before) {
    if (next < after.size() && after[next].name == entry.name) {
      if (!SameOrSettled(entry, after[next++], volume, settled)) return false;
    } else if (std::ranges::find(acted, entry.name) == acted.end()) {
      return false;
    }
  }
  return next == after.size();
}

// A file system stamps a change with a clock that moves in ticks, of up to 16 ms: a change in the
// tick of the last act would leave the folder's times as they are read now. The folder is read
// once a whole tick has passed since its latest time; one that lies ahead of the clock, as on a
// drive of another machine, is never taken for unchanged.
bool WaitPastItsTimes(HANDLE folder) {
  constexpr uint64_t kTick = 16 * 10'000;      // in 100 ns
  constexpr uint64_t kLongest = 100 * 10'000;  // beyond which the clocks disagree
  for (int look = 0; look < 3; ++look) {
    win::FileState state;
    if (!win::ReadFileState(folder, true, state)) return false;
    const uint64_t latest = std::max(
        {win::Ticks(state.created), win::Ticks(state.modified), win::Ticks(state.changed)});
    FILETIME clock;
    GetSystemTimePreciseAsFileTime(&clock);
    const uint64_t now = win::Ticks(clock);
    if (now > latest + kTick) return true;
    const uint64_t wait = latest + kTick - now;
    if (wait > kLongest) return false;
    Sleep(static_cast<DWORD>(wait / 10'000 + 1));
  }
  return false;
}

}  // namespace

ListedFolders::ListedFolders(ResultTable* table) : table_(table) {
  if (!table_) return;
  for (size_t row = 0; row < table_->size(); ++row) {
    if ((*table_)[row].is_folder) ids_.emplace((*table_)[row].path(), table_->IdOf(row));
  }
}

void ListedFolders::Acting(const std::wstring& path) {
  if (!table_) return;
  const auto found = ids_.find(win::ParentFolder(path));
  if (found == ids_.end()) return;
  const ResultTable::Id id = found->second;
  if (const auto acting = acts_.find(id); acting != acts_.end()) {
    acting->second.acted.push_back(win::FileName(path));
    return;
  }
  if (passed_.contains(id)) return;
  passed_.insert(id);
  const Finding* folder = table_->ById(id);
  if (!folder) return;
  const win::Listing listing = folder->listing();
  win::Result<win::UniqueHandle> held = win::OpenListedFile(listing);
  if (!held) return;
  // Still as listed once its entries have been read.
  std::optional<Content> content = ReadContent(held->get());
  if (!content || !win::CompareWithListing(content->state, listing)) return;
  acts_.emplace(
      id, Acts{std::move(*held), listing.path, std::move(content->entries), {win::FileName(path)}});
}

void ListedFolders::Settle() {
  std::map<ResultTable::Id, Acts> acts = std::exchange(acts_, {});
  passed_.clear();
  // Those within first, so that a folder finds its settled ones.
  std::vector<std::pair<ResultTable::Id, const Acts*>> order;
  for (const auto& [id, each] : acts) order.emplace_back(id, &each);
  std::ranges::sort(order, std::greater{},
                    [](const auto& entry) { return entry.second->path.size(); });
  Settled settled;
  for (const auto& [id, each] : order) {
    Finding* folder = table_->ById(id);
    if (!folder || folder->path() != each->path || !WaitPastItsTimes(each->held.get())) continue;
    const std::optional<Content> now = ReadContent(each->held.get());
    if (!now ||
        !OnlyActedGone(each->before, now->entries, each->acted, now->state.id.volume, settled)) {
      continue;
    }
    settled.emplace(now->state.id, now->state);
    folder->id = now->state.id;
    folder->created = now->state.created;
    folder->folder_modified = now->state.modified;
    folder->folder_size = now->state.size;
    folder->changed = now->state.changed;
  }
}

}  // namespace file_tools
