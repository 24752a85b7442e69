/*
 * Walks a queue of roots and keeps a finding for each file that the cleaner's rules accept. Run
 * returns only when the queue has ended, but the walker handles messages meanwhile, so TogglePause
 * and Cancel take effect while Run is still under way. Findings and counts add up from run to run
 * until Clear.
 */
#include "apps/cleaners/frame/scan.h"

#include <algorithm>

#include "ui/throttle.h"
#include "win/drives.h"
#include "win/path.h"

namespace cleaners {
namespace {

// Its only copy is in the cloud: removing it frees no space, and reading it would download it.
bool IsOnlineOnly(const win::FileInfo& file) {
  constexpr DWORD kRecallOnDataAccess = 0x400000;
  return file.attributes & (FILE_ATTRIBUTE_OFFLINE | kRecallOnDataAccess);
}

// Under a second name its files would be listed twice, and would escape their exceptions.
bool IsAliasWithin(const std::wstring& root, const std::vector<std::wstring>& roots) {
  // If X: stands for C:\Work, X: is passed over when C: is among the roots too.
  const std::wstring folder = win::SubstitutedFolder(root);
  return std::ranges::any_of(
      roots, [&](const std::wstring& other) { return win::IsUnder(folder, other); });
}

}  // namespace

std::wstring_view BelowRoot(std::wstring_view path) {
  // The smaller size keeps substr from throwing, should the root be longer than the path. A bare
  // root gives an empty view.
  return path.substr(std::min(path.size(), win::PathRoot(path).size()));
}

bool Scan::Run(Rules& rules, const std::vector<std::wstring>& roots) {
  if (running()) return false;
  rules.SetUp(walker_);
  ui::Throttle throttle(ui::Throttle::kShortestRestMs);
  walker_.Progress = [&] { throttle.Run([this] { Progress(); }); };
  walker_.CurrentFolder = [&](const std::wstring& folder, cScanDirectories::FolderReply& reply) {
    reply.Skip = rules.IsOffLimits(folder);
    if (!reply.Skip) ++folders_;
  };
  walker_.CurrentFile = [&](const win::FileInfo& file, bool&) {
    // Comes before Judge, so the rules never get to open such a file.
    if (IsOnlineOnly(file)) return;
    std::optional<Finding> finding = rules.Judge(file);
    if (!finding) return;
    ++found_;
    bytes_ += finding->size;
    findings_.push_back(std::move(*finding));
  };

  // A cancel left over from an earlier run would end this one after its first root.
  cancelled_ = false;
  SetState(State::kWalking);
  for (const std::wstring& root : roots) {
    if (IsAliasWithin(root, roots)) continue;
    const uint64_t before = found_;
    walker_.StartPath = root;
    walker_.BeginScanning().Ignore();
    // Once the program is ending, no further event is raised from here.
    if (ui::Quitting()) return false;
    WalkEnded(found_ - before);
    if (cancelled_) break;
  }
  SetState(State::kFinished);
  return !cancelled_;
}

void Scan::TogglePause() {
  if (state_ == State::kWalking) {
    walker_.PauseScanning();
    SetState(State::kHeld);
  } else if (state_ == State::kHeld) {
    walker_.ResumeScanning();
    SetState(State::kWalking);
  }
}

// The flag ends the queue; the walker's own cancel ends just the walk under way, even a held one.
void Scan::Cancel() {
  cancelled_ = true;
  walker_.CancelScanning();
}

void Scan::Clear() {
  findings_ = {};
  found_ = bytes_ = folders_ = 0;
  Progress();
}

void Scan::Reset() {
  if (running()) return;
  // Set directly, since Clear raises Progress and listeners then see the new state and the zeroed
  // counts together.
  state_ = State::kReady;
  Clear();
}

void Scan::SetState(State state) {
  state_ = state;
  Progress();
}

}  // namespace cleaners
