// One scan: a queue of walks whose files a cleaner's rules judge. It has no window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/cleaners/frame/finding.h"
#include "apps/cleaners/frame/scan_directories.h"

namespace cleaners {

// What tells one cleaner from another.
class Rules {
 public:
  virtual ~Rules() = default;

  // Says which files the walker is to report.
  virtual void SetUp(cScanDirectories& walker) const = 0;
  // Nothing in or below such a folder is looked at.
  virtual bool IsOffLimits(const std::wstring& folder) const = 0;
  virtual std::optional<Finding> Judge(const win::FileInfo& file) = 0;
};

// For "C:\a\b": "a\b".
std::wstring_view BelowRoot(std::wstring_view path);

class Scan {
 public:
  enum class State { kReady, kWalking, kHeld, kFinished };

  // Walks the roots in turn and adds to the findings. A root that is not there holds nothing.
  // False when the scan was cancelled or the program is ending.
  bool Run(Rules& rules, const std::vector<std::wstring>& roots);
  // Holds a running scan, and resumes a held one.
  void TogglePause();
  // Also drops the rest of the queue.
  void Cancel();
  // Forgets the findings and the counts.
  void Clear();
  // Makes a scan that has ended ready for another run.
  void Reset();

  State state() const { return state_; }
  bool running() const { return state_ == State::kWalking || state_ == State::kHeld; }
  Findings& findings() { return findings_; }
  const Findings& findings() const { return findings_; }
  // These two count what was found, whatever has been removed since.
  uint64_t found() const { return found_; }
  uint64_t bytes() const { return bytes_; }
  uint64_t folders() const { return folders_; }
  const std::wstring& current_folder() const { return walker_.CurrentFolderScanned(); }

  // At every change of state, and a few times a second while walking.
  ui::Event<> Progress;
  // With the number of findings that this root added.
  ui::Event<uint64_t> WalkEnded;

 private:
  void SetState(State state);

  cScanDirectories walker_;
  State state_ = State::kReady;
  Findings findings_;
  uint64_t found_ = 0;
  uint64_t bytes_ = 0;
  uint64_t folders_ = 0;
  bool cancelled_ = false;
};

}  // namespace cleaners
