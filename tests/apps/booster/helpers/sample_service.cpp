// A service that does nothing but obey. With the argument "slow" it takes its time to stop.

#include <windows.h>

namespace {

constexpr DWORD kSlowStopMs = 1500;

SERVICE_STATUS_HANDLE status_handle;
HANDLE stop_requested;
bool slow;

void Report(DWORD state) {
  // A pending or stopped report leaves dwControlsAccepted at zero, so no further stop arrives
  // while a slow stop is under way.
  const bool accepts = state == SERVICE_RUNNING || state == SERVICE_PAUSED;
  SERVICE_STATUS status{SERVICE_WIN32_OWN_PROCESS, state};
  if (accepts) status.dwControlsAccepted = SERVICE_ACCEPT_STOP | SERVICE_ACCEPT_PAUSE_CONTINUE;
  SetServiceStatus(status_handle, &status);
}

void WINAPI OnControl(DWORD control) {
  if (control == SERVICE_CONTROL_PAUSE) Report(SERVICE_PAUSED);
  if (control == SERVICE_CONTROL_CONTINUE) Report(SERVICE_RUNNING);
  if (control == SERVICE_CONTROL_STOP) {
    Report(SERVICE_STOP_PENDING);
    SetEvent(stop_requested);
  }
}

void WINAPI ServiceMain(DWORD, wchar_t** arguments) {
  // The event must exist before the handler is registered, because OnControl signals it. It is a
  // manual-reset event that starts unsignalled.
  stop_requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  status_handle = RegisterServiceCtrlHandlerW(arguments[0], OnControl);
  Report(SERVICE_RUNNING);
  WaitForSingleObject(stop_requested, INFINITE);
  // The service stays in SERVICE_STOP_PENDING through this delay, since OnControl reported that
  // state before it set the event.
  if (slow) Sleep(kSlowStopMs);
  Report(SERVICE_STOPPED);
}

}  // namespace

int wmain(int count, wchar_t**) {
  // The count includes the program's own name, so one argument of whatever text makes it 2.
  slow = count > 1;
  wchar_t name[] = L"";
  const SERVICE_TABLE_ENTRYW table[] = {{name, ServiceMain}, {}};
  return StartServiceCtrlDispatcherW(table) ? 0 : 1;
}
