#include "controls/dome_button/message_hook.h"

#include <windows.h>

#include <commctrl.h>
#include <fmt/xchar.h>

#include <set>

#include "win/handle.h"

namespace controls {
namespace {

constexpr size_t kTableSize = 32;
constexpr wchar_t kNotSubclassed[] = L"Window handle isn't subclassed";

}  // namespace

struct MessageHook::Table {
  bool Has(UINT message) const { return all || messages.contains(message); }

  bool all = false;
  std::set<UINT> messages;
};

struct MessageHook::Record : std::enable_shared_from_this<Record> {
  Handler handler;
  LONG user_value = 0;
  bool attached = true;
  Table before;
  Table after;
};

void MessageHook::ReportHookError(const std::wstring& source, const std::wstring& problem) {
  const win::Unique<HANDLE, DeregisterEventSource> log(
      RegisterEventSourceW(nullptr, source.c_str()));
  if (log) {
    const std::wstring entry = source + L": " + problem;
    const wchar_t* strings[] = {entry.c_str()};
    ReportEventW(log.get(), EVENTLOG_ERROR_TYPE, 0, 0, nullptr, 1, 0, strings, nullptr);
  }
  MessageBoxW(GetActiveWindow(), (problem + L".").c_str(), (L"Error in " + source).c_str(),
              MB_ICONEXCLAMATION);
}

MessageHook::MessageHook(std::wstring owner, Reporter reporter)
    : owner_(std::move(owner)), reporter_(std::move(reporter)) {}

bool MessageHook::AttachHook(HWND window, Handler handler, LONG user_value) {
  const auto refuse = [this](const std::wstring& problem) {
    Report(L"AttachHook", problem);
    return false;
  };
  if (!IsWindow(window)) return refuse(L"Invalid window handle");
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != GetCurrentProcessId()) return refuse(L"Window handle belongs to another process");
  if (!handler) return refuse(L"Callback method not found");
  started_ = true;
  if (records_.contains(window)) return refuse(L"Window handle is already subclassed");

  auto record = std::make_shared<Record>();
  record->handler = std::move(handler);
  record->user_value = user_value;
  if (!SetWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this),
                         reinterpret_cast<DWORD_PTR>(record.get()))) {
    return refuse(fmt::format(L"SetWindowLong failed, error #{}", GetLastError()));
  }
  records_.emplace(window, std::move(record));
  return true;
}

void MessageHook::DetachHook(HWND window) {
  if (!started_) return Report(L"DetachHook", kNotSubclassed);
  Record* record = FindHookRecord(window);
  if (!record) return;
  // A call in progress still holds the record, and must not run its after phase.
  record->before = record->after = {};
  record->attached = false;
  RemoveWindowSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this));
  records_.erase(window);
}

void MessageHook::DetachAllHooks() {
  while (!records_.empty()) DetachHook(records_.begin()->first);
  started_ = false;
}

void MessageHook::WatchMessage(HWND window, UINT message, When when) {
  Record* record = FindHookRecord(window);
  if (record && (when & kBefore)) AddTableMessage(message, record->before);
  if (record && (when & kAfter)) AddTableMessage(message, record->after);
}

void MessageHook::UnwatchMessage(HWND window, UINT message, When when) {
  Record* record = FindHookRecord(window);
  if (record && (when & kBefore)) DeleteTableMessage(message, record->before);
  if (record && (when & kAfter)) DeleteTableMessage(message, record->after);
}

LRESULT MessageHook::CallPrevious(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return FindHookRecord(window) ? DefSubclassProc(window, message, wparam, lparam) : 0;
}

LONG MessageHook::HookUserValue(HWND window) {
  const Record* record = FindHookRecord(window);
  return record ? record->user_value : 0;
}

void MessageHook::SetHookUserValue(HWND window, LONG value) {
  if (Record* record = FindHookRecord(window)) record->user_value = value;
}

LRESULT CALLBACK MessageHook::Procedure(HWND window, UINT id, WPARAM wparam, LPARAM lparam,
                                        UINT_PTR hook, DWORD_PTR data) {
  // The handler may detach the hook or destroy its owner.
  const std::shared_ptr<Record> record = reinterpret_cast<Record*>(data)->shared_from_this();
  Message message{window, id, wparam, lparam, record->user_value};
  if (record->before.Has(id)) record->handler(message);
  if (!message.handled) {
    message.result = DefSubclassProc(window, id, wparam, lparam);
    message.before = false;
    if (record->after.Has(id)) record->handler(message);
  }
  if (id == WM_NCDESTROY && record->attached)
    reinterpret_cast<MessageHook*>(hook)->DetachHook(window);
  return message.result;
}

MessageHook::Record* MessageHook::FindHookRecord(HWND window) {
  const auto found = records_.find(window);
  if (found != records_.end()) return found->second.get();
  Report(L"FindHookRecord", started_ ? kNotSubclassed : L"Subclassing hasn't been started");
  return nullptr;
}

void MessageHook::AddTableMessage(UINT message, Table& table) {
  if (table.Has(message)) return;
  if (message == kAllMessages) {
    table.all = true;
  } else if (table.messages.size() < kTableSize) {
    table.messages.insert(message);
  } else {
    Report(L"AddTableMessage",
           L"Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
           L"ALL_MESSAGES instead of specific message values");
  }
}

void MessageHook::DeleteTableMessage(UINT message, Table& table) {
  if (message == kAllMessages) {
    table = {};
  } else if (table.all || table.messages.erase(message) == 0) {
    Report(L"DeleteTableMessage", fmt::format(L"Message &H{:X} not found in table", message));
  }
}

void MessageHook::Report(const wchar_t* routine, const std::wstring& problem) {
  reporter_(owner_ + L"." + routine, problem);
}

}  // namespace controls
