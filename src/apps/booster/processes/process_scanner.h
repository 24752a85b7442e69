// Walks the running processes, reporting each with its folder and memory, and ends processes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "ui/event.h"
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
  // No process outside a scan; to `TerminateProcess`, the one that is being reported.
  static constexpr DWORD kCurrent = MAXDWORD;
  static constexpr wchar_t kSystemMark[] = L"SYSTEM";

  // What is reported for a process whose folder cannot be read.
  enum class UnknownFolder { kEmpty, kSystemMark };

  explicit cScanProcesses(UnknownFolder unknown = UnknownFolder::kEmpty) : unknown_(unknown) {}

  // Whether the processes that bear the mark are reported too.
  bool SystemProcesses = false;

  // Set the second argument to have the process ended at once.
  ui::Event<const ScannedProcess&, bool&> CurrentProcess;
  // With the total, also after a cancelled scan.
  ui::Event<int> DoneScanning;

  // Returns when the scan is over. Ignored during a scan.
  void BeginScanning();
  // The running scan stops before its next process.
  void CancelScanning() { cancelled_ = true; }
  bool Scanning() const { return scanning_; }
  int TotalProcesses() const { return total_; }
  DWORD CurrentProcessID() const { return current_id_; }
  // The last path that the running scan could read.
  const std::wstring& CurrentProcessPath() const { return current_path_; }

  // Empty when it cannot be read.
  static std::wstring GetExePathFromPID(DWORD id);

  // True when it was ended. `kCurrent` is replaced by the id that it stands for.
  [[nodiscard]] bool TerminateProcess(DWORD& id) const;
  // True when it was still the same program, and was ended.
  [[nodiscard]] static bool TerminateProcess(const ScannedProcess& process);

 private:
  void Report(ScannedProcess process);

  UnknownFolder unknown_;
  bool scanning_ = false;
  bool cancelled_ = false;
  int total_ = 0;
  DWORD current_id_ = kCurrent;
  std::wstring current_path_;
};

}  // namespace booster
