#include "apps/monitor/engine/startup_watch.h"

#include <algorithm>
#include <set>
#include <utility>

#include "common/list_file.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/text.h"

namespace monitor {
namespace {

// Unlike `SameAs`, tells the two machine views apart.
bool SameValue(const Entry& one, const Entry& other) {
  return one.place == other.place && one.SameAs(other);
}

win::ChangeWatch WatchThePlaces() {
  return {{RunKey(Place::kUserKey), RunKey(Place::kMachineKey64), RunKey(Place::kMachineKey32)},
          {StartupFolder()}};
}

}  // namespace

StartupWatch::StartupWatch(std::wstring_view folder)
    : baseline_file_(win::JoinPath(folder, kBaselineFile)),
      block_list_file_(win::JoinPath(folder, kBlockListFile)),
      gate_(WatchThePlaces(), kFullCheckEvery) {
  LoadBlockList().Ignore();
}

win::Result<StartupWatch::Findings> StartupWatch::CheckForChanges() {
  // Called every tick, so that the gate counts them.
  const bool due = gate_.Due();
  if (due || !pending_ || !baseline_loaded_ || !block_list_loaded_ || collector_.ShortcutDue() ||
      !win::Exists(baseline_file_)) {
    return CheckPlaces(gate_.notified());
  }
  return Findings{.pending = *pending_};
}

win::Result<StartupWatch::Findings> StartupWatch::CheckPlaces(bool reread_links) {
  pending_.reset();
  const auto current = collector_.Collect(reread_links);
  if (!current) return current.status();
  LoadBlockList().Ignore();
  if (!baseline_loaded_ && !LoadBaseline(*current)) return Findings{};
  baseline_loaded_ = true;
  // The baseline in memory serves all the same when the folder cannot be written.
  if (!win::Exists(baseline_file_)) SaveBaseline().Ignore();

  Findings findings;
  Baseline present;
  std::vector<Change> additions;
  for (const Entry& entry : *current) {
    std::wstring line = entry.Line();
    if (IsAccepted(entry, line)) {
      present[std::move(line)].push_back(entry);
    } else if (!IsBlocked(line)) {
      additions.push_back({Change::Kind::kAdded, entry, std::move(line)});
    } else if (!entry.IsShortcut()) {
      DeleteEntry(entry).Ignore();  // The next check tries again.
      findings.met_blocked = true;
    }
  }
  findings.pending = TakeStock(std::move(present));
  findings.pending.insert(findings.pending.end(), additions.rbegin(), additions.rend());
  // A blocked value that could not be deleted is tried again at the next tick.
  if (!findings.met_blocked) pending_ = findings.pending;
  return findings;
}

// False while the file is there but cannot be read: an answer would then overwrite it.
bool StartupWatch::LoadBaseline(const std::vector<Entry>& current) {
  const auto lines = common::ReadListFile(baseline_file_);
  if (lines) {
    std::set<std::wstring_view, win::LessNoCase> distinct(lines->begin(), lines->end());
    distinct.erase(std::wstring_view());
    for (const std::wstring_view line : distinct) baseline_.try_emplace(std::wstring(line));
    return true;
  }
  if (!lines.status().NotFound()) return false;
  for (const Entry& entry : current) {
    if (std::wstring line = entry.Line(); !IsBlocked(line)) baseline_.try_emplace(std::move(line));
  }
  return true;
}

// Reads the file once. Until that has worked, saving the list would wipe it.
win::Status StartupWatch::LoadBlockList() {
  if (block_list_loaded_) return {};
  const auto lines = common::ReadListFile(block_list_file_);
  if (!lines && !lines.status().NotFound()) return lines.status();
  block_list_ = lines.value_or({});
  block_list_loaded_ = true;
  return {};
}

win::Status StartupWatch::SaveBaseline() const {
  std::vector<std::wstring> lines;
  for (const auto& [line, entries] : baseline_) lines.push_back(line);
  std::ranges::sort(lines, win::LessNoCase{});
  return common::SaveListFile(baseline_file_, lines);
}

bool StartupWatch::IsBlocked(const std::wstring& line) const {
  return std::ranges::find(block_list_, line) != block_list_.end();
}

// A newcomer cannot hide behind the line of another entry by moving a comma.
bool StartupWatch::IsAccepted(const Entry& entry, const std::wstring& line) const {
  const auto known = baseline_.find(line);
  if (known == baseline_.end()) return false;
  return known->second.empty() ||
         std::ranges::any_of(known->second, [&](const Entry& seen) { return seen.SameAs(entry); });
}

// Notes where the accepted entries now are, and gives the values among them that have gone.
std::vector<Change> StartupWatch::TakeStock(Baseline present) {
  std::erase_if(baseline_, [&](const auto& known) {
    return !present.contains(known.first) && Entry::FromLine(known.first).IsShortcut();
  });
  std::vector<Change> removals;
  for (auto& [line, seen] : baseline_) {
    const auto found = present.find(line);
    if (found == present.end() && seen.empty()) {
      removals.push_back({Change::Kind::kRemoved, Entry::FromLine(line), line});
      continue;
    }
    if (found == present.end()) {
      for (const Entry& gone : seen) removals.push_back({Change::Kind::kRemoved, gone, line});
      continue;
    }
    // A value that shares its line with one still there has gone all the same, and stays known
    // until it is answered.
    for (const Entry& old : seen) {
      if (old.IsShortcut() || std::ranges::any_of(found->second, [&](const Entry& now) {
            return SameValue(now, old);
          })) {
        continue;
      }
      found->second.push_back(old);
      removals.push_back({Change::Kind::kRemoved, old, line});
    }
    seen = std::move(found->second);
  }
  std::ranges::stable_sort(removals.rbegin(), removals.rend(), win::LessNoCase{}, &Change::line);
  return removals;
}

win::Status StartupWatch::Allow(const Change& change) {
  pending_.reset();
  if (change.added()) {
    baseline_[change.line].push_back(change.entry);
  } else if (const auto known = baseline_.find(change.line); known != baseline_.end()) {
    // The line stays for as long as another value that it stands for is accepted.
    std::erase_if(known->second, [&](const Entry& seen) { return SameValue(seen, change.entry); });
    if (known->second.empty()) baseline_.erase(known);
  }
  return SaveBaseline();
}

win::Status StartupWatch::Block(const Change& change, bool remember) {
  pending_.reset();
  if (change.added()) {
    const win::Status deleted = DeleteEntry(change.entry);
    const bool lists = remember && !change.entry.IsShortcut();
    const win::Status listed = lists ? AddToBlockList(change.line) : win::Status();
    return deleted ? listed : deleted;
  }
  return Restore(change.entry);
}

// A name or view that was guessed from a line may belong to another, accepted value.
win::Status StartupWatch::Restore(const Entry& entry) const {
  if (const auto data = win::ReadRegString(RunKey(entry.place), entry.name)) {
    const Entry occupant{entry.place, entry.name, *data};
    if (!occupant.SameAs(entry) && IsAccepted(occupant, occupant.Line())) {
      return win::Status(ERROR_ALREADY_EXISTS);
    }
  }
  return WriteEntry(entry);
}

win::Status StartupWatch::AddToBlockList(const std::wstring& line) {
  pending_.reset();
  if (const win::Status loaded = LoadBlockList(); !loaded) return loaded;
  block_list_.push_back(line);
  return common::SaveListFile(block_list_file_, block_list_);
}

win::Status StartupWatch::RemoveFromBlockList(const std::wstring& line) {
  pending_.reset();
  if (const win::Status loaded = LoadBlockList(); !loaded) return loaded;
  const auto found = std::ranges::find(block_list_, line);
  if (found != block_list_.end()) block_list_.erase(found);
  return common::SaveListFile(block_list_file_, block_list_);
}

}  // namespace monitor
