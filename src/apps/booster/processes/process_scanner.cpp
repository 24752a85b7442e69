#include "apps/booster/processes/process_scanner.h"

#include <psapi.h>

#include <utility>

#include "apps/booster/processes/device_table.h"
#include "win/handle.h"
#include "win/path.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr wchar_t kDebugPrivilege[] = L"SeDebugPrivilege";
// Long enough that the next scan does not meet the ended process again.
constexpr DWORD kEndWaitMs = 2000;

uint64_t UsageOf(const win::Process& process) {
  return BytesToKB(process.Memory().value_or({}).pagefile);
}

// Windows has no ordinary path for a program on a drive that the mount manager does not know,
// such as a RAM disk.
std::wstring PathOf(const win::Process& process) {
  if (auto path = process.Path()) return std::move(*path);
  wchar_t native[MAX_PATH];
  if (!GetProcessImageFileNameW(process.get(), native, MAX_PATH)) return {};
  return WithDriveLetter(ReadDeviceTable(), native);
}

bool End(const auto& open) {
  // Without the privilege, users can still end their own programs.
  win::EnablePrivilege(kDebugPrivilege).Ignore();
  const win::ScopeExit drop([] { win::EnablePrivilege(kDebugPrivilege, false).Ignore(); });
  const win::Result<win::Process> process = open();
  if (!process || !process->Terminate(0)) return false;
  process->Wait(kEndWaitMs);
  return true;
}

ScannedProcess Describe(win::ProcessEntry entry) {
  ScannedProcess described{.id = entry.id, .file = std::move(entry.name)};
  if (const auto process = win::Process::Open(entry.id)) {
    const std::wstring path = PathOf(*process);
    described.folder = path.substr(0, path.rfind(L'\\') + 1);
    described.usage_kb = UsageOf(*process);
  }
  return described;
}

}  // namespace

uint64_t GetPagefileUsage(DWORD id) {
  const auto process = win::Process::Open(id);
  return process ? UsageOf(*process) : 0;
}

DWORD GetProcessPriority(DWORD id) {
  const auto process = win::Process::Open(id);
  return process ? GetPriorityClass(process->get()) : 0;
}

win::Result<win::Process> Reopen(const ScannedProcess& process, DWORD access) {
  auto opened = win::Process::Open(process.id, win::Process::kQuery | access);
  if (!opened) return opened;
  const std::wstring path = PathOf(*opened);
  if (!win::EqualsNoCase(process.folder.empty() ? win::FileName(path) : path, process.Path())) {
    return win::Status(ERROR_NOT_FOUND);
  }
  return opened;
}

void cScanProcesses::BeginScanning() {
  if (scanning_) return;
  scanning_ = true;
  cancelled_ = false;
  total_ = 0;
  for (win::ProcessEntry& entry : win::ListProcesses()) {
    if (cancelled_) break;
    Report(Describe(std::move(entry)));
  }
  scanning_ = false;
  current_id_ = kCurrent;
  current_path_.clear();
  DoneScanning(total_);
}

void cScanProcesses::Report(ScannedProcess process) {
  if (!process.folder.empty()) {
    current_path_ = process.Path();
  } else if (unknown_ == UnknownFolder::kSystemMark) {
    if (!SystemProcesses) return;
    process.folder = kSystemMark;
  }
  ++total_;
  current_id_ = process.id;
  bool terminate = false;
  CurrentProcess(process, terminate);
  if (terminate) std::ignore = TerminateProcess(process.id);
}

std::wstring cScanProcesses::GetExePathFromPID(DWORD id) {
  const auto process = win::Process::Open(id);
  return process ? PathOf(*process) : std::wstring();
}

bool cScanProcesses::TerminateProcess(DWORD& id) const {
  if (id == kCurrent) id = current_id_;
  return id != kCurrent &&
         End([&] { return win::Process::Open(id, win::Process::kQuery | PROCESS_TERMINATE); });
}

bool cScanProcesses::TerminateProcess(const ScannedProcess& process) {
  return End([&] { return Reopen(process, PROCESS_TERMINATE); });
}

}  // namespace booster
