// Hands chosen messages of a window to a handler, before or after the window's own procedure.
#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace controls {

class MessageHook {
 public:
  enum When { kBefore = 1, kAfter = 2, kBeforeAndAfter = 3 };
  static constexpr UINT kAllMessages = static_cast<UINT>(-1);

  struct Message {
    HWND window;
    UINT id;
    WPARAM wparam;
    LPARAM lparam;
    LONG& user_value;
    bool before = true;
    bool handled = false;  // set in the before phase to keep the message from the window
    LRESULT result = 0;
  };
  using Handler = std::function<void(Message&)>;
  using Reporter = std::function<void(const std::wstring& source, const std::wstring& problem)>;

  // Writes to the application event log and shows a message box.
  static void ReportHookError(const std::wstring& source, const std::wstring& problem);

  // `owner` is the class name that error reports carry.
  explicit MessageHook(std::wstring owner, Reporter reporter = ReportHookError);
  MessageHook(const MessageHook&) = delete;
  MessageHook& operator=(const MessageHook&) = delete;
  ~MessageHook() { DetachAllHooks(); }

  [[nodiscard]] bool AttachHook(HWND window, Handler handler, LONG user_value = 0);
  void DetachHook(HWND window);
  void DetachAllHooks();

  // A table holds 32 messages, or kAllMessages.
  void WatchMessage(HWND window, UINT message, When when);
  void UnwatchMessage(HWND window, UINT message, When when);

  // For use inside the handler.
  LRESULT CallPrevious(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  LONG HookUserValue(HWND window);
  void SetHookUserValue(HWND window, LONG value);

 private:
  struct Table;
  struct Record;

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR data);
  Record* FindHookRecord(HWND window);
  void AddTableMessage(UINT message, Table& table);
  void DeleteTableMessage(UINT message, Table& table);
  void Report(const wchar_t* routine, const std::wstring& problem);

  std::wstring owner_;
  Reporter reporter_;
  bool started_ = false;
  std::map<HWND, std::shared_ptr<Record>> records_;
};

}  // namespace controls
