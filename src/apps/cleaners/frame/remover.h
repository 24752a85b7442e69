// Removes the ticked findings, and logs those that really went.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "apps/cleaners/frame/finding.h"
#include "ui/event.h"
#include "win/listing.h"
#include "win/remove.h"

namespace cleaners {

std::wstring LogPath();

// One removal. Making it writes the log's header, whatever follows. Without a log it goes on.
class Remover {
 public:
  enum class Answer { kRemove, kKeep, kStop };

  explicit Remover(const win::RemoveOptions& options, const std::wstring& log = LogPath());

  // Every row that was dealt with leaves the list, even if its file had to stay. Messages are
  // handled meanwhile; their handlers may change ticks, but not the rows or their order.
  void Run(Findings& findings);

  // Why files had to stay, with how many stayed for each reason, in the order first met.
  struct Leftover {
    win::Status why;
    uint64_t files = 0;
    // Only those that the user must read by name: another file of the name went in their stead.
    std::vector<std::wstring> paths = {};
  };

  uint64_t handled() const { return handled_; }
  uint64_t not_removed() const { return not_removed_; }
  // What went or was already gone, which is all that counts as fixed.
  uint64_t removed() const { return handled_ - not_removed_; }
  // Of those, what was no longer there when its turn came; the user is told.
  uint64_t gone() const { return gone_; }
  uint64_t bytes_removed() const { return bytes_removed_; }
  const std::vector<Leftover>& leftovers() const { return leftovers_; }
  // The last row that was dealt with, as of the last Progress.
  const Finding& current() const { return current_; }

  // Optional; asked before each file.
  std::function<Answer(const Finding&)> Confirm;
  // Optional; asked about a file that the recycle bin cannot be given. True deletes it for good.
  std::function<bool(const Finding&, win::Status why)> ConfirmDestroy;
  // A few times a second and at the end, when rows have left the list.
  ui::Event<> Progress;

 private:
  void Remove(const Finding& finding);
  win::Removal RemoveFile(const Finding& finding);
  void Leave(win::Status why, const std::wstring& path);
  void FlushLog();

  win::RemoveOptions options_;
  win::Result<win::File> log_;
  std::wstring unwritten_;
  std::wstring time_stamp_;  // Made once for each batch of lines.
  Finding current_;
  win::ListedFiles listed_;
  uint64_t handled_ = 0;
  uint64_t not_removed_ = 0;
  uint64_t gone_ = 0;
  uint64_t bytes_removed_ = 0;
  std::vector<Leftover> leftovers_;
};

}  // namespace cleaners
