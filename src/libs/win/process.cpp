#include "win/process.h"

#include <psapi.h>
#include <tlhelp32.h>

#include <algorithm>

#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/seam.h"
#include "win/text.h"

namespace win {

Result<Process> Process::Open(DWORD id, DWORD access) {
  UniqueHandle handle(OpenProcess(access, FALSE, id));
  if (!handle) return Status::LastError();
  return Process(std::move(handle));
}

Result<std::wstring> Process::Path() const {
  constexpr DWORD kLongestPath = 32768;
  wchar_t path[kLongestPath];
  DWORD length = kLongestPath;
  if (!QueryFullProcessImageNameW(get(), 0, path, &length)) return Status::LastError();
  return std::wstring(path, length);
}

Result<ProcessMemory> Process::Memory() const {
  PROCESS_MEMORY_COUNTERS counters;
  if (!GetProcessMemoryInfo(get(), &counters, sizeof counters)) return Status::LastError();
  return ProcessMemory{counters.WorkingSetSize, counters.PeakWorkingSetSize,
                       counters.PagefileUsage};
}

bool Process::IsCritical() const {
  // Wine lacks this function.
  static const auto query = reinterpret_cast<BOOL(WINAPI*)(HANDLE, BOOL*)>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "IsProcessCritical")));
  BOOL critical = FALSE;
  return query && query(get(), &critical) && critical;
}

bool Process::Wait(DWORD timeout_ms) const {
  return WaitForSingleObject(get(), timeout_ms) != WAIT_TIMEOUT;
}

Result<DWORD> Process::ExitCode() const {
  DWORD code;
  if (!GetExitCodeProcess(get(), &code)) return Status::LastError();
  return code;
}

Status Process::Terminate(UINT exit_code) const {
  const Status status = Status::Of(TerminateProcess(get(), exit_code));
  // A process that has just ended by itself refuses the request.
  return !status && ExitCode().value_or(STILL_ACTIVE) != STILL_ACTIVE ? Status() : status;
}

std::optional<Process> TakeStarter() {
  wchar_t text[32];
  const DWORD length = GetEnvironmentVariableW(kStarterVariable, text, std::size(text));
  if (length == 0 || length >= std::size(text)) return std::nullopt;
  SetEnvironmentVariableW(kStarterVariable, nullptr);
  const std::optional<uint64_t> value = ParseHex(std::wstring_view(text, length));
  if (!value) return std::nullopt;
  // A variable that came down from further up names no handle of this process, or another one,
  // which must stay open: only a handle to the very process that started this one is taken.
  const auto handle = reinterpret_cast<HANDLE>(static_cast<uintptr_t>(*value));
  const DWORD id = GetProcessId(handle);
  if (id == 0) return std::nullopt;
  const std::vector<ProcessEntry> processes = ListProcesses();
  const auto self = std::ranges::find(processes, GetCurrentProcessId(), &ProcessEntry::id);
  if (self == processes.end() || self->parent_id != id) return std::nullopt;
  return Process(UniqueHandle(handle));
}

std::vector<ProcessEntry> ListProcesses() {
  std::vector<ProcessEntry> processes;
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (bool more = snapshot && Process32FirstW(snapshot.get(), &entry); more;
       more = Process32NextW(snapshot.get(), &entry)) {
    processes.push_back({entry.th32ProcessID, entry.th32ParentProcessID, entry.cntThreads,
                         entry.pcPriClassBase, entry.szExeFile});
  }
  return processes;
}

std::vector<DWORD> FindProcesses(std::wstring_view name) {
  std::vector<DWORD> ids;
  for (const ProcessEntry& entry : ListProcesses()) {
    if (entry.id != GetCurrentProcessId() && EqualsNoCase(entry.name, name)) {
      ids.push_back(entry.id);
    }
  }
  return ids;
}

bool IsProcessRunning(std::wstring_view name) { return !FindProcesses(name).empty(); }

Status TerminateProcesses(std::wstring_view name, DWORD wait_ms) {
  Status first_failure;
  std::vector<Process> ending;
  for (DWORD id : FindProcesses(name)) {
    Result<Process> process = Process::Open(id, Process::kQuery | PROCESS_TERMINATE);
    if (process.status().code() == ERROR_INVALID_PARAMETER) continue;  // ended meanwhile
    const Status status = process ? process->Terminate() : process.status();
    if (status) ending.push_back(std::move(*process));
    if (first_failure) first_failure = status;
  }
  const uint64_t deadline = GetTickCount64() + wait_ms;
  for (const Process& process : ending) {
    process.Wait(static_cast<DWORD>(deadline - std::min(deadline, GetTickCount64())));
  }
  return first_failure;
}

SingleInstance::SingleInstance(std::wstring_view name) {
  const std::wstring own_name = name.empty() ? FileName(ProgramPath()) : std::wstring(name);
  const std::wstring mutex_name =
      Format(L"Local\\SingleInstance.{}", Replace(ToLower(own_name), L"\\", L"/"));
  SetLastError(ERROR_SUCCESS);
  const HANDLE mutex = CreateMutexW(nullptr, FALSE, mutex_name.c_str());
  // An elevated first instance shows as a refused access.
  first_ = GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_ACCESS_DENIED;
  mutex_.reset(mutex);
  // A later instance must not keep the name alive after the first has ended.
  if (!first_) mutex_.reset();
}

bool IsElevated() {
  UniqueHandle token;
  TOKEN_ELEVATION elevation = {};
  DWORD size;
  return OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.put()) &&
         GetTokenInformation(token.get(), TokenElevation, &elevation, sizeof elevation, &size) &&
         elevation.TokenIsElevated;
}

Status EnablePrivilege(const wchar_t* name, bool enable) {
  UniqueHandle token;
  TOKEN_PRIVILEGES privileges = {1, {{{}, enable ? DWORD{SE_PRIVILEGE_ENABLED} : 0}}};
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, token.put()) ||
      !LookupPrivilegeValueW(nullptr, name, &privileges.Privileges[0].Luid) ||
      !AdjustTokenPrivileges(token.get(), FALSE, &privileges, 0, nullptr, nullptr) ||
      GetLastError() == ERROR_NOT_ALL_ASSIGNED) {
    return Status::LastError();
  }
  return {};
}

Status EndSession(SessionEnd how, bool force) {
  struct Request {
    UINT flags;
    const wchar_t* name;
  };
  // In the order of `SessionEnd`.
  constexpr Request kRequests[] = {{EWX_LOGOFF, L"log off"},
                                   {EWX_SHUTDOWN, L"shut down"},
                                   {EWX_POWEROFF, L"power off"},
                                   {EWX_REBOOT, L"restart"}};
  const Request& request = kRequests[static_cast<int>(how)];
  if (seam::Record(seam::kSessionLog, Format(force ? L"{} (forced)" : L"{}", request.name))) {
    return Exists(seam::FilePath(seam::kRefuseSessionEnd)) ? Status(ERROR_ACCESS_DENIED) : Status();
  }
  if (how != SessionEnd::kLogOff) {
    if (const Status status = EnablePrivilege(L"SeShutdownPrivilege"); !status) return status;
  }
  return Status::Of(ExitWindowsEx(request.flags | (force ? EWX_FORCE : 0),
                                  SHTDN_REASON_MAJOR_APPLICATION | SHTDN_REASON_FLAG_PLANNED));
}

}  // namespace win
