// Removes the ticked findings, and logs those that really went.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "apps/cleaners/frame/finding.h"
#include "ui/event.h"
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

  uint64_t handled() const { return handled_; }
  uint64_t not_removed() const { return not_removed_; }
  // The last row that was dealt with.
  const Finding& current() const { return current_; }

  // Optional; asked before each file.
  std::function<Answer(const Finding&)> Confirm;
  // A few times a second and at the end, when rows have left the list.
  ui::Event<> Progress;

 private:
  void Remove(const Finding& finding);
  void FlushLog();

  win::RemoveOptions options_;
  win::Result<win::File> log_;
  std::wstring unwritten_;
  std::wstring time_stamp_;  // Made once for each batch of lines.
  Finding current_;
  // The last folder that was checked for links, and whether it is still reached through none.
  std::wstring checked_folder_;
  bool reached_ = false;
  uint64_t handled_ = 0;
  uint64_t not_removed_ = 0;
};

}  // namespace cleaners
