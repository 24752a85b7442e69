// Running processes, the single-instance guard, privileges and ending the Windows session.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/handle.h"
#include "win/status.h"

namespace win {

struct ProcessEntry {
  DWORD id = 0;
  DWORD parent_id = 0;
  DWORD threads = 0;
  LONG base_priority = 0;
  std::wstring name = {};  // "notepad.exe"
};

struct ProcessMemory {
  uint64_t working_set = 0;
  uint64_t peak_working_set = 0;
  uint64_t pagefile = 0;
};

// An open process. Checking and acting through one of these cannot hit a reused id.
class Process {
 public:
  static constexpr DWORD kQuery = PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE;
  static Result<Process> Open(DWORD id, DWORD access = kQuery);
  explicit Process(UniqueHandle handle) : handle_(std::move(handle)) {}

  HANDLE get() const { return handle_.get(); }
  DWORD id() const { return GetProcessId(get()); }

  Result<std::wstring> Path() const;
  Result<ProcessMemory> Memory() const;
  // Windows stops when such a process ends.
  bool IsCritical() const;
  bool IsRunning() const { return !Wait(0); }
  // True once it has ended. Handles no messages meanwhile.
  bool Wait(DWORD timeout_ms = INFINITE) const;
  Result<DWORD> ExitCode() const;
  // Needs PROCESS_TERMINATE. Does not wait.
  Status Terminate(UINT exit_code = 1) const;

 private:
  UniqueHandle handle_;
};

// Names the handle that a program started with `StartOptions::hand_down_process` inherits.
inline constexpr wchar_t kStarterVariable[] = L"WIN_STARTER_PROCESS";

// The process that started this one with `StartOptions::hand_down_process`, held since this one
// started, so that it is that process even once it has ended. Nothing for a process started
// otherwise, nor after the first call, which also keeps the variable from this one's own programs.
std::optional<Process> TakeStarter();

std::vector<ProcessEntry> ListProcesses();
// By file name, case ignored. The calling process is never among them.
std::vector<DWORD> FindProcesses(std::wstring_view name);
bool IsProcessRunning(std::wstring_view name);
// Ends them all, waits up to `wait_ms` in total for them to go, and gives the first failure.
Status TerminateProcesses(std::wstring_view name, DWORD wait_ms = 0);

// Keep one alive for as long as the program runs.
class SingleInstance {
 public:
  // Without a name, the program's file name is used.
  explicit SingleInstance(std::wstring_view name = {});
  bool IsFirst() const { return first_; }

 private:
  UniqueHandle mutex_;
  bool first_;
};

bool IsElevated();
// Such as L"SeDebugPrivilege". Fails when the user does not hold it.
Status EnablePrivilege(const wchar_t* name, bool enable = true);

enum class SessionEnd { kLogOff, kShutDown, kPowerOff, kRestart };
// Tests see the request instead of its effect (see seam.h).
Status EndSession(SessionEnd how, bool force = false);

}  // namespace win
