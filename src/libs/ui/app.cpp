#include "ui/app.h"

#include <exception>
#include <optional>
#include <vector>

#include "ui/dialogs.h"
#include "ui/form.h"
#include "win/handle.h"
#include "win/text.h"

namespace ui {
namespace {

std::optional<int> exit_code;
int dispatch_depth = 0;
std::vector<std::shared_ptr<Form>> kept_forms;

void ReleaseClosedForms() {
  // Destructors may open or close further forms, so they run after the list is in order.
  std::vector<std::shared_ptr<Form>> closed;
  for (auto& form : kept_forms) {
    if (form->closed()) closed.push_back(std::move(form));
  }
  std::erase(kept_forms, nullptr);
}

void Dispatch(MSG& message) {
  if (message.message == WM_QUIT) {
    if (!exit_code) exit_code = static_cast<int>(message.wParam);
    return;
  }
  bool handled = false;
  if (message.message >= WM_KEYFIRST && message.message <= WM_KEYLAST) {
    if (auto* form = dynamic_cast<Form*>(Control::From(GetAncestor(message.hwnd, GA_ROOT)))) {
      Guarded([&] { handled = form->PreviewKey(message); });
    }
  }
  if (!handled) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// False when no message was waiting.
bool HandleNextMessage(MSG& message) {
  // Peeking counts too: it runs the handlers of messages that other programs have sent.
  ++dispatch_depth;
  const bool found = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
  if (found) Dispatch(message);
  if (--dispatch_depth == 0) ReleaseClosedForms();
  return found;
}

// A WM_QUIT left behind would end the next loop or message box at once. Windows hands it out only
// when no other posted message waits, whatever the filter, so those are set aside meanwhile.
void WithdrawQuitMessage() {
  std::vector<MSG> set_aside;
  MSG next;
  while (PeekMessageW(&next, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE) &&
         next.message != WM_QUIT && next.message != WM_TIMER) {
    set_aside.push_back(next);
  }
  for (const MSG& each : set_aside) PostMessageW(each.hwnd, each.message, each.wParam, each.lParam);
}

}  // namespace

int Run(Form& main) {
  if (!main.closed() && !Quitting()) main.Show();
  return RunHidden(main);
}

int RunHidden(Form& main) {
  main.is_main_ = true;
  WaitUntil([&] { return main.closed(); });
  main.is_main_ = false;
  std::exchange(kept_forms, {}).clear();

  WithdrawQuitMessage();
  return std::exchange(exit_code, std::nullopt).value_or(0);
}

void Quit(int code) {
  if (!exit_code) exit_code = code;
  // Also ends the system's own loops, such as a message box's.
  PostQuitMessage(code);
}

bool Quitting() { return exit_code.has_value(); }

void RunPendingMessages() {
  // A fast timer with a slow handler would otherwise never let the queue run empty.
  const ULONGLONG end = GetTickCount64() + Pump::kIntervalMs;
  MSG message;
  while (!Quitting() && HandleNextMessage(message)) {
    if (message.message == WM_TIMER && GetTickCount64() > end) break;
  }
}

bool WaitUntil(const std::function<bool()>& done) {
  // Unlike GetMessageW, this also looks at `done` after a message that was sent, not posted.
  while (!Quitting() && !done()) {
    MSG message;
    if (!HandleNextMessage(message) && !Quitting() && !done()) {
      MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    }
  }
  return !Quitting();
}

bool WaitFor(HANDLE object, DWORD timeout_ms) {
  const ULONGLONG start = GetTickCount64();
  const DWORD count = object ? 1 : 0;
  while (!Quitting()) {
    const ULONGLONG passed = GetTickCount64() - start;
    DWORD left = INFINITE;
    if (timeout_ms != INFINITE) left = passed < timeout_ms ? timeout_ms - passed : 0;
    const DWORD reason =
        MsgWaitForMultipleObjectsEx(count, &object, left, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (object && reason == WAIT_OBJECT_0) return true;
    if (reason != WAIT_OBJECT_0 + count || left == 0) break;
    RunPendingMessages();
  }
  return false;
}

void Delay(DWORD milliseconds) { WaitFor(nullptr, milliseconds); }

bool Pump::Poll() {
  if (GetTickCount64() - last_ < kIntervalMs) return false;
  Tick();
  RunPendingMessages();
  last_ = GetTickCount64();
  return true;
}

void DropPendingInput() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
  }
}

bool Pump::Repaint() {
  if (GetTickCount64() - last_ < kIntervalMs) return false;
  // A window that does not validate what it paints would otherwise keep the loop going.
  const ULONGLONG end = GetTickCount64() + kIntervalMs;
  MSG message;
  while (GetTickCount64() < end &&
         PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE)) {
    DispatchMessageW(&message);
  }
  last_ = GetTickCount64();
  return true;
}

void KeepUntilClosed(std::shared_ptr<Form> form) { kept_forms.push_back(std::move(form)); }

void ReportException() noexcept {
  static bool reporting = false;
  if (std::exchange(reporting, true)) return;
  const win::ScopeExit done([] { reporting = false; });
  try {
    throw;
  } catch (const std::exception& error) {
    ShowError(nullptr, L"The last action failed: " + win::FromAnsi(error.what()));
  } catch (...) {
    ShowError(nullptr, L"The last action failed.");
  }
}

}  // namespace ui
