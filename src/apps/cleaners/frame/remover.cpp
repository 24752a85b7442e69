#include "apps/cleaners/frame/remover.h"

#include <algorithm>
#include <utility>

#include "ui/app.h"
#include "ui/throttle.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/text.h"

namespace cleaners {
namespace {

constexpr wchar_t kLogHeader[] =
    L"This Log File Created By Quorvanex PC Vorlen 2014 - junkwipe\r\n";

// Takes the rows, which all lie before `end`, out in one pass, and gives the new `end`.
size_t DropHandled(Findings& findings, std::vector<size_t>& handled, size_t end) {
  for (const size_t row : handled) findings[row].path.clear();
  handled.clear();
  return end - std::erase_if(findings, [](const Finding& row) { return row.path.empty(); });
}

}  // namespace

std::wstring LogPath() { return win::InProgramFolder(L"junkwipe.Log"); }

Remover::Remover(const win::RemoveOptions& options, const std::wstring& log)
    : options_(options),
      log_(win::File::Open(log, win::File::Mode::kAppend)),
      unwritten_(kLogHeader) {
  FlushLog();
}

void Remover::Run(Findings& findings) {
  size_t next = 0;
  std::vector<size_t> handled_rows;
  const auto catch_up = [&] {
    // Copied only when it is shown, not for every file.
    if (!handled_rows.empty()) current_ = findings[handled_rows.back()];
    next = DropHandled(findings, handled_rows, next);
    Progress();
  };
  ui::Throttle throttle;
  ui::Pump pump;
  pump.Tick = [&] {
    FlushLog();
    throttle.Run(catch_up);
  };
  while (next < findings.size() && !ui::Quitting()) {
    const size_t row = next++;
    if (!findings[row].ticked) continue;
    const Answer answer = Confirm ? Confirm(findings[row]) : Answer::kRemove;
    if (answer == Answer::kStop) break;
    if (answer == Answer::kKeep) continue;
    Remove(findings[row]);
    handled_rows.push_back(row);
    pump.Poll();
  }
  FlushLog();
  catch_up();
}

void Remover::Remove(const Finding& finding) {
  ++handled_;
  const win::Removal removal = RemoveFile(finding);
  if (!removal.gone()) return Leave(removal.status, finding.path);
  if (!removal.removed()) {
    ++gone_;
    return;
  }
  bytes_removed_ += finding.size;
  if (time_stamp_.empty()) {
    const SYSTEMTIME now = win::Now();
    time_stamp_ = win::ShortDateText(now) + win::TimeText(now);
  }
  unwritten_.append(L"[X]").append(finding.name()).append(finding.folder());
  unwritten_.append(time_stamp_).append(L"\r\n");
}

// The scan entered no link, but a folder that it went through may have turned into one since, or
// another file may have taken this one's place.
win::Removal Remover::RemoveFile(const Finding& finding) {
  const win::Listing listing = win::ListingOf(finding, win::PathRoot(finding.path).size());
  if (!options_.recycle && !options_.folders) {
    return listed_.Delete(listing, options_.spare_open_file);
  }
  const win::Result<win::UniqueHandle> held = listed_.Open(listing);  // while the shell works
  if (!held) {
    const win::Status why = held.status();
    return {why.NotFound() ? win::Removal::Outcome::kAlreadyGone : win::Removal::Outcome::kFailed,
            why};
  }
  win::RemoveOptions checked = options_;
  checked.held = held->get();
  const win::Removal removal = win::Remove(finding.path, checked);
  if (!removal.unrecyclable || !options_.warn_if_not_recyclable || !ConfirmDestroy) return removal;
  if (!ConfirmDestroy(finding, removal.status)) {
    return {win::Removal::Outcome::kDeclined, win::Status(ERROR_CANCELLED)};
  }
  return listed_.Delete(listing, true);
}

void Remover::Leave(win::Status why, const std::wstring& path) {
  ++not_removed_;
  auto same = std::ranges::find(leftovers_, why, &Leftover::why);
  if (same == leftovers_.end()) {
    same = leftovers_.insert(same, {why, 0});
  }
  ++same->files;
  if (why.code() == win::kTakenInStead) same->paths.push_back(path);
}

void Remover::FlushLog() {
  time_stamp_.clear();
  const std::string lines = win::ToAnsi(std::exchange(unwritten_, {}));
  if (log_ && !lines.empty()) log_->Write(win::AsBytes(lines)).Ignore();
}

}  // namespace cleaners
