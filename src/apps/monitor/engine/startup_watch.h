// Compares what starts with Windows with what the user has accepted, and applies the answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "apps/monitor/engine/change_gate.h"
#include "apps/monitor/engine/entry.h"
#include "apps/monitor/engine/startup_places.h"
#include "win/status.h"

namespace monitor {

inline constexpr wchar_t kBaselineFile[] = L"startup.txt";
inline constexpr wchar_t kBlockListFile[] = L"rec.txt";

struct Change {
  enum class Kind { kAdded, kRemoved };

  Kind kind;
  Entry entry;
  std::wstring line;

  bool added() const { return kind == Kind::kAdded; }
  // The entry's line behind "a#*#," or "r#*#,".
  std::wstring PendingLine() const { return (added() ? L"a#*#," : L"r#*#,") + line; }
};

class StartupWatch {
 public:
  struct Findings {
    std::vector<Change> pending;  // Removals first.
    bool met_blocked = false;     // A value of the block list was there, and has been deleted.
  };

  // `folder` holds the two list files.
  explicit StartupWatch(std::wstring_view folder);

  win::Result<std::vector<Entry>> Collect() { return collector_.Collect(); }
  // Collects and compares. The very first check accepts all that is not blocked.
  win::Result<Findings> Check() { return CheckPlaces(false); }
  // The same, but the places are read again only when they may have changed since the last check:
  // after a change notification, an answer or a deletion, when a shortcut is to be read again, and
  // every `kFullCheckEvery`-th call. After a notification every shortcut is read again.
  win::Result<Findings> CheckForChanges();

  static constexpr int kFullCheckEvery = 30;

  // Takes the change into the baseline.
  win::Status Allow(const Change& change);
  // Undoes the change. With `remember`, an added value also goes on the block list.
  win::Status Block(const Change& change, bool remember);

  const std::vector<std::wstring>& block_list() const { return block_list_; }
  win::Status AddToBlockList(const std::wstring& line);
  win::Status RemoveFromBlockList(const std::wstring& line);

 private:
  // The baseline's lines, each with the entries that it stood for when they were last seen.
  using Baseline = std::unordered_map<std::wstring, std::vector<Entry>>;

  win::Result<Findings> CheckPlaces(bool reread_links);
  bool LoadBaseline(const std::vector<Entry>& current);
  win::Status LoadBlockList();
  win::Status SaveBaseline() const;
  bool IsBlocked(const std::wstring& line) const;
  bool IsAccepted(const Entry& entry, const std::wstring& line) const;
  std::vector<Change> TakeStock(Baseline present);
  win::Status Restore(const Entry& entry) const;

  std::wstring baseline_file_;
  std::wstring block_list_file_;
  Collector collector_;
  ChangeGate gate_;
  // What the last check found, while nothing can have changed it.
  std::optional<std::vector<Change>> pending_;
  bool baseline_loaded_ = false;
  Baseline baseline_;
  bool block_list_loaded_ = false;
  std::vector<std::wstring> block_list_;
};

}  // namespace monitor
