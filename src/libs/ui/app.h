// The message loop, and the ways in which long work shares the one thread with it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>

#include "ui/event.h"

namespace ui {

class Form;

// Shows the main form and runs until it closes or Quit() is called. Gives the exit code.
int Run(Form& main);
// The same for a form that starts hidden, or that the caller has shown in a way of its own.
int RunHidden(Form& main);

// Ends every message loop, innermost first, as the handlers on the stack return.
void Quit(int exit_code = 0);
// Long work stops when this turns true.
bool Quitting();

// Handles the messages that are waiting.
void RunPendingMessages();
// Handles messages, without spinning, until a handler makes `done` true. This is how work pauses.
// False when the program is quitting.
bool WaitUntil(const std::function<bool()>& done);
// Handles messages until the object is signalled. False after the timeout, or when quitting.
bool WaitFor(HANDLE object, DWORD timeout_ms = INFINITE);
// Handles messages for a while.
void Delay(DWORD milliseconds);

// Keys and clicks that waited while an act ran, under `Pump::Repaint`, are not taken as answers to
// what comes after it.
void DropPendingInput();

// Keeps the windows alive during long work: call Poll() for every item.
class Pump {
 public:
  static constexpr DWORD kIntervalMs = 50;

  // When the interval has passed, raises Tick, handles the waiting messages and gives true.
  bool Poll();
  // When the interval has passed, repaints and answers what other programs send, but takes no
  // input and no posted message, which wait until the work is done: for work in the middle of an
  // act that no command may come into.
  bool Repaint();

  // The moment to show and publish progress.
  Event<> Tick;

 private:
  ULONGLONG last_ = GetTickCount64();
};

// Shows the hourglass until the end of the scope.
class BusyCursor {
 public:
  BusyCursor() : previous_(SetCursor(LoadCursorW(nullptr, IDC_WAIT))) {}
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
  ~BusyCursor() { SetCursor(previous_); }

 private:
  HCURSOR previous_;
};

// Holds a form until it has been closed and every handler has returned.
void KeepUntilClosed(std::shared_ptr<Form> form);

// Makes and shows a modeless form that nobody has to own.
template <class F, class... Arguments>
std::weak_ptr<F> Open(Arguments&&... arguments) {
  auto form = std::make_shared<F>(std::forward<Arguments>(arguments)...);
  KeepUntilClosed(form);
  form->Show();
  return form;
}

// Tells the user of the exception that is being handled.
void ReportException() noexcept;

// No exception may cross a window procedure, so each one runs its handlers through this.
template <class Handler>
void Guarded(Handler&& handler) noexcept {
  try {
    handler();
  } catch (...) {
    ReportException();
  }
}

}  // namespace ui
