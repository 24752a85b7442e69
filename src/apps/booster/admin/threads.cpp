// WinAdmin: threads.

#include <windows.h>

#include <tlhelp32.h>

#include "apps/booster/admin/win_admin.h"

namespace booster {
namespace {

const wchar_t* PriorityName(int priority) {
  switch (priority) {
    case THREAD_PRIORITY_IDLE:
      return L"Idle";
    case THREAD_PRIORITY_LOWEST:
      return L"Minimum";
    case THREAD_PRIORITY_NORMAL:
      return L"Normal";
    case THREAD_PRIORITY_HIGHEST:
      return L"Maximum";
    case THREAD_PRIORITY_TIME_CRITICAL:
      return L"LowRT";
    default:
      return L"";
  }
}

win::UniqueHandle Open(DWORD thread, DWORD access) {
  // What a later failure reports when no call has a reason of its own to give.
  SetLastError(ERROR_INVALID_PARAMETER);
  return win::UniqueHandle(thread ? OpenThread(access, FALSE, thread) : nullptr);
}

}  // namespace

WinAdmin::List WinAdmin::Thread_Enumerate(DWORD process) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, process));
    THREADENTRY32 entry{};
    entry.dwSize = sizeof entry;
    if (!snapshot || !Thread32First(snapshot.get(), &entry)) return call.NoList(GetLastError());
    std::vector<std::wstring> items;
    do {
      if (entry.th32OwnerProcessID != process) continue;
      items.push_back(Item({Number(entry.th32ThreadID), Number(entry.cntUsage),
                            Number(entry.dwFlags), Number(entry.th32OwnerProcessID),
                            Number(entry.tpBasePri), Number(entry.tpDeltaPri)}));
    } while (Thread32Next(snapshot.get(), &entry));
    return call.Listed(std::move(items),
                       L"Process ID: " + Number(process) + L" threads have been enumerated.");
  });
}

bool WinAdmin::Thread_Suspend(DWORD thread, Str name) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle handle = Open(thread, THREAD_SUSPEND_RESUME);
    if (!handle || SuspendThread(handle.get()) != 0) return call.Fail(GetLastError());
    return call.Done(L"Thread: " + name + L" has been suspended.");
  });
}

bool WinAdmin::Thread_Resume(DWORD thread, Str name) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle handle = Open(thread, THREAD_SUSPEND_RESUME);
    if (!handle || ResumeThread(handle.get()) != 1) return call.Fail(GetLastError());
    return call.Done(L"Thread: " + name + L" has Resumed.");
  });
}

bool WinAdmin::Thread_Terminate(DWORD thread) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle handle = Open(thread, THREAD_TERMINATE);
    if (!handle || !TerminateThread(handle.get(), 0)) return call.Fail(GetLastError());
    return call.Done(L"Thread: " + Number(thread) + L" has been Terminated.");
  });
}

int WinAdmin::Thread_GetPriority(DWORD thread) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle handle = Open(thread, THREAD_QUERY_INFORMATION);
    const int priority = handle ? GetThreadPriority(handle.get()) : THREAD_PRIORITY_ERROR_RETURN;
    if (priority == THREAD_PRIORITY_ERROR_RETURN) {
      call.Fail(GetLastError());
      return 0;
    }
    call.Done(L"Thread: " + Number(thread) + L" is " + PriorityName(priority) + L".");
    return priority;
  });
}

bool WinAdmin::Thread_SetPriority(DWORD thread, int level) {
  return Run(__func__, [&](const Call& call) {
    const win::UniqueHandle handle = Open(thread, THREAD_SET_INFORMATION);
    if (!handle || !SetThreadPriority(handle.get(), level)) return call.Fail(GetLastError());
    return call.Done(L"Thread: " + Number(thread) + L" has priority has been changed.");
  });
}

}  // namespace booster
