// What the files of the window driver share.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/driver.h"
#include "win/handle.h"

namespace support::driver {

// Fails the test, saying what is on the screen.
[[noreturn]] void Fail(std::string_view message);

// Visible top-level windows, front to back; of all processes when `process_id` is 0.
std::vector<HWND> TopWindows(DWORD process_id = 0);

// Sends a registered message whose answer comes back as WM_COPYDATA, split into lines of fields.
std::optional<std::vector<Row>> Ask(HWND window, const wchar_t* question);
inline constexpr wchar_t kInspect[] = L"Vorlen.Inspect";

// Runs `post`, then waits until the window's thread has taken up what was posted.
void PostAndSettle(HWND window, const std::function<void()>& post);

void BringToFront(HWND window);
// Returns when the window's thread, too, has the pointer there.
void MovePointer(HWND window, POINT screen);

// Shares the focus and key state of a window's thread until the end of the scope.
class SharedInput {
 public:
  explicit SharedInput(HWND window) : thread_(GetWindowThreadProcessId(window, nullptr)) {
    AttachThreadInput(GetCurrentThreadId(), thread_, TRUE);
  }
  SharedInput(const SharedInput&) = delete;
  ~SharedInput() { AttachThreadInput(GetCurrentThreadId(), thread_, FALSE); }

 private:
  DWORD thread_;
};

// Memory in a window's process, for the messages whose pointers the system does not carry over.
class RemoteMemory {
 public:
  static constexpr size_t kTextLength = 4096;

  explicit RemoteMemory(HWND window);
  RemoteMemory(const RemoteMemory&) = delete;
  ~RemoteMemory();

  // Sends a message whose `lparam` points to `record`, and reads the record back.
  template <class T>
  LRESULT Send(UINT message, WPARAM wparam, T& record) {
    static_assert(sizeof(T) <= kRecordBytes);
    return Send(message, wparam, &record, sizeof(T));
  }

  // A text buffer for such a record to point to.
  wchar_t* text() const { return reinterpret_cast<wchar_t*>(base_ + kRecordBytes); }
  std::wstring ReadText(const wchar_t* at) const;
  void WriteText(const std::wstring& content);

 private:
  static constexpr size_t kRecordBytes = 512;
  LRESULT Send(UINT message, WPARAM wparam, void* record, size_t size);

  HWND window_;
  win::UniqueHandle process_;
  char* base_;
};

}  // namespace support::driver
