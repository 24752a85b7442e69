// Switches on the seams of win/seam.h for this process and for the programs it starts from now on.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>
#include <vector>

#include "support/files.h"

namespace support {

class Seams {
 public:
  Seams();
  ~Seams();

  // "log off", "shut down", "power off" or "restart", with " (forced)" where it was.
  Names SessionEnds() const;
  void RefuseSessionEnd() const;

  // Every command line, shell target and address, in order.
  Names Launches() const;
  bool Launched(std::wstring_view part) const;

  // `win::Now` runs on from this local time.
  void SetClock(const SYSTEMTIME& time) const;
  // For folder watches made from now on.
  void ForgeChangeTimes() const;

  // Run once, each waited for, right after the check of a file that the shell is then given by its
  // path, in this process or a program started from now on.
  void AfterShellCheck(const Names& command_lines) const;
  bool RanAfterShellCheck() const;
  // A program that comes to `point` (`win::seam::Pause`) waits there until `WhilePaused` has run.
  void PauseAt(std::wstring_view point) const;
  // Waits until a program waits at the point, then acts and lets it go on.
  void WhilePaused(const std::function<void()>& act) const;

  // How long each ordered fix of a hidden cleaner took, in seconds, in order.
  std::vector<double> FixSeconds() const;

 private:
  TempTree folder_;
};

}  // namespace support
