// Walks the running processes, reporting each with its folder and memory, and ends processes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "win/process.h"

namespace booster {

struct ScannedProcess {
  DWORD id = 0;
  std::wstring file = {};
  std::wstring folder = {};  // ends in '\'; empty when the process cannot be read
  uint64_t usage_kb = 0;

  std::wstring Path() const { return folder + file; }
};

// Page-file usage in kilobytes and priority class; 0 for a process that cannot be read.
uint64_t GetPagefileUsage(DWORD id);
DWORD GetProcessPriority(DWORD id);

// The next larger unit, rounded down: megabytes from kilobytes too.
constexpr uint64_t BytesToKB(uint64_t count) { return count / 1024; }

// The process of an earlier scan. Fails when its id has gone to another program since.
win::Result<win::Process> Reopen(const ScannedProcess& process, DWORD access);

class cScanProcesses {
 public:
  std::function<void(const ScannedProcess&)> CurrentProcess;
  std::function<void(int total)> DoneScanning;

  // Returns when the scan is over. Ignored during a scan.
  void BeginScanning();
  // The running scan stops before its next process.
  void CancelScanning() { cancelled_ = true; }
  bool Scanning() const { return scanning_; }
  int TotalProcesses() const { return total_; }

  // True when it was still the same program, and was ended.
  [[nodiscard]] static bool TerminateProcess(const ScannedProcess& process);

 private:
  bool scanning_ = false;
  bool cancelled_ = false;
  int total_ = 0;
};

}  // namespace booster
