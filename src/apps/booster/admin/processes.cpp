// WinAdmin: processes and their modules.

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include "apps/booster/admin/win_admin.h"
#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr DWORD kReadAccess = PROCESS_QUERY_INFORMATION | PROCESS_VM_READ;
constexpr wchar_t kNoHandle[] = L"Could not aquire process handle.";
constexpr wchar_t kNoModules[] = L"This Process has No Modules associated with it.";

std::wstring Address(const void* pointer) {
  return std::to_wstring(reinterpret_cast<uintptr_t>(pointer));
}

std::wstring FoundMessage(size_t count) {
  return L"Processes have been enumerated.. Found: " + std::to_wstring(count) + L" items";
}

const wchar_t* ClassName(DWORD priority_class) {
  switch (priority_class) {
    case NORMAL_PRIORITY_CLASS:
      return L"Normal";
    case IDLE_PRIORITY_CLASS:
      return L"Idle";
    case HIGH_PRIORITY_CLASS:
      return L"High";
    case REALTIME_PRIORITY_CLASS:
      return L"Realtime";
    case ABOVE_NORMAL_PRIORITY_CLASS:
      return L"Above Normal";
    default:
      return L"Unknown";
  }
}

// Everything but the idle pseudo-process.
std::vector<win::ProcessEntry> SnapshotProcesses() {
  std::vector<win::ProcessEntry> processes = win::ListProcesses();
  std::erase_if(processes, [](const win::ProcessEntry& entry) { return entry.id == 0; });
  return processes;
}

// Grows a table until `fill(table, bytes, &used)` leaves room to spare. Empty after a failure.
template <class T, class Fill>
std::vector<T> FilledTable(Fill fill) {
  constexpr size_t kEntrySize = sizeof(T);  // NOLINT(bugprone-sizeof-expression): handles too.
  for (std::vector<T> table(256);; table.resize(table.size() * 2)) {
    DWORD used = 0;
    if (!fill(table.data(), table.size() * kEntrySize, &used)) return {};
    if (used >= table.size() * kEntrySize) continue;
    table.resize(used / kEntrySize);
    return table;
  }
}

std::vector<HMODULE> Modules(HANDLE process) {
  return FilledTable<HMODULE>([&](HMODULE* table, DWORD bytes, DWORD* used) {
    return EnumProcessModules(process, table, bytes, used);
  });
}

std::wstring ModulePath(HANDLE process, HMODULE module) {
  std::wstring path(UNICODE_STRING_MAX_CHARS, L'\0');
  return path.substr(0, GetModuleFileNameExW(process, module, path.data(), path.size()));
}

struct OpenedProcess {
  DWORD id;
  std::wstring name;
  std::wstring path;
};

std::vector<OpenedProcess> OpenableProcesses() {
  std::vector<OpenedProcess> processes;
  for (const DWORD id : FilledTable<DWORD>(EnumProcesses)) {
    const auto process = win::Process::Open(id, kReadAccess);
    if (!process) continue;
    const std::vector<HMODULE> modules = Modules(process->get());
    if (modules.empty()) continue;
    const std::wstring path = ModulePath(process->get(), modules.front());
    processes.push_back({id, win::FileName(path), path});
  }
  return processes;
}

// The id of the first process with that file name, or 0.
template <class Processes>
DWORD Find(const Processes& processes, const std::wstring& name, bool loose) {
  for (const auto& process : processes) {
    if (loose ? win::EqualsNoCase(process.name, name) : process.name == name) return process.id;
  }
  return 0;
}

}  // namespace

WinAdmin::List WinAdmin::Process_Enumerate() {
  return Run(__func__, [&](const Call& call) {
    std::vector<std::wstring> items;
    for (const win::ProcessEntry& entry : SnapshotProcesses()) {
      items.push_back(Item({entry.name, Number(entry.id), Number(entry.threads),
                            Number(entry.base_priority), Number(entry.parent_id)}));
    }
    const std::wstring message = FoundMessage(items.size());
    return call.Listed(std::move(items), message);
  });
}

WinAdmin::List WinAdmin::Process_EnumG2() {
  return Run(__func__, [&](const Call& call) {
    std::vector<std::wstring> items;
    for (const OpenedProcess& process : OpenableProcesses()) {
      items.push_back(Item({process.name, Number(process.id), process.path}));
    }
    const std::wstring message = FoundMessage(items.size());
    return call.Listed(std::move(items), message);
  });
}

bool WinAdmin::Process_Exists(Str process, bool loose) {
  return Run(__func__, [&](const Call& call) {
    return Find(SnapshotProcesses(), process, loose) &&
           call.Done(L"Process: " + process + L" Exists.");
  });
}

bool WinAdmin::Process_ExistsG2(Str process, bool loose) {
  return Find(OpenableProcesses(), process, loose);
}

DWORD WinAdmin::Return_ProcessID(Str process) { return Find(SnapshotProcesses(), process, true); }

DWORD WinAdmin::Return_ProcessIDG2(Str process) { return Find(OpenableProcesses(), process, true); }

bool WinAdmin::Process_Terminate(DWORD process) {
  return Run(__func__, [&](const Call& call) {
    const auto opened = win::Process::Open(process, PROCESS_QUERY_INFORMATION | PROCESS_TERMINATE);
    const win::Status status = opened ? opened->Terminate(1) : opened.status();
    return call.Finish(status.code(), L"Process ID: " + Number(process) + L" has been terminated.");
  });
}

DWORD WinAdmin::Process_GetClass(DWORD process) {
  return Run(__func__, [&](const Call& call) -> DWORD {
    const auto opened = win::Process::Open(process, PROCESS_QUERY_INFORMATION);
    if (!opened) return call.Fail(opened.status().code(), kNoHandle);
    const DWORD value = GetPriorityClass(opened->get());
    if (value == 0) return call.Fail(GetLastError());
    call.Done(L"Process ID: " + Number(process) + L" priority class is " + ClassName(value) + L".");
    return value;
  });
}

bool WinAdmin::Process_SetClass(DWORD process, DWORD level) {
  return Run(__func__, [&](const Call& call) {
    const auto opened = win::Process::Open(process, PROCESS_SET_INFORMATION);
    if (!opened) return call.Fail(opened.status().code(), kNoHandle);
    if (!SetPriorityClass(opened->get(), level)) return call.Fail(GetLastError());
    return call.Done(L"The Process ID: " + Number(process) + L" priority has been changed.");
  });
}

WinAdmin::List WinAdmin::Module_Enumerate(DWORD process) {
  return Run(__func__, [&](const Call& call) -> List {
    const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process));
    if (!snapshot) {
      call.Outcome(kNoModules);
      return std::nullopt;
    }
    MODULEENTRY32W entry{};
    entry.dwSize = sizeof entry;
    if (!Module32FirstW(snapshot.get(), &entry)) return call.NoList(GetLastError());
    std::vector<std::wstring> items;
    do {
      items.push_back(Item({entry.szModule, entry.szExePath, Number(entry.GlblcntUsage),
                            Address(entry.hModule), Address(entry.modBaseAddr),
                            Number(entry.ProccntUsage), Number(entry.th32ProcessID), L""}));
    } while (Module32NextW(snapshot.get(), &entry));
    return call.Listed(std::move(items),
                       L"Process ID: " + Number(process) + L" modules have been enumerated.");
  });
}

WinAdmin::List WinAdmin::Module_EnumG2(DWORD process) {
  return Run(__func__, [&](const Call& call) -> List {
    const auto opened = win::Process::Open(process, kReadAccess);
    if (!opened) return call.NoList(opened.status().code());
    const std::vector<HMODULE> modules = Modules(opened->get());
    if (modules.empty() || ModulePath(opened->get(), modules.front()).empty()) {
      call.Outcome(kNoModules);
      return std::nullopt;
    }
    std::vector<std::wstring> items;
    for (const HMODULE module : modules) {
      const std::wstring path = ModulePath(opened->get(), module);
      if (win::Trim(path).empty()) continue;
      items.push_back(Item({win::FileName(path), path, Address(module), Number(process)}));
    }
    return call.Listed(std::move(items),
                       L"Process ID: " + Number(process) + L" modules have been enumerated.");
  });
}

}  // namespace booster
