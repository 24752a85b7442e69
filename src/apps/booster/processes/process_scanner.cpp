#include "apps/booster/processes/process_scanner.h"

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

ScannedProcess Describe(win::ProcessEntry entry) {
  ScannedProcess described{.id = entry.id, .file = std::move(entry.name)};
  if (const auto process = win::Process::Open(entry.id)) {
    const std::wstring path = process->Path().value_or({});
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
  const std::wstring path = opened->Path().value_or({});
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
    ++total_;
    if (CurrentProcess) CurrentProcess(Describe(std::move(entry)));
  }
  scanning_ = false;
  if (DoneScanning) DoneScanning(total_);
}

bool cScanProcesses::TerminateProcess(const ScannedProcess& process) {
  // Without the privilege, users can still end their own programs.
  win::EnablePrivilege(kDebugPrivilege).Ignore();
  const win::ScopeExit drop([] { win::EnablePrivilege(kDebugPrivilege, false).Ignore(); });
  const auto opened = Reopen(process, PROCESS_TERMINATE);
  if (!opened || !opened->Terminate(0)) return false;
  opened->Wait(kEndWaitMs);
  return true;
}

}  // namespace booster
