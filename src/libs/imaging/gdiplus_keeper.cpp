/*
 * Ties a GDI+ session to the life of a top-level window. ManageGDIToken adds a hidden child window
 * whose procedure is replaced by KeeperProcedure. When that child is destroyed, its Keeper moves
 * to a waiting list, and a timer later deletes it and with it its share of the session. The list
 * and the timer belong to one thread, which must still process messages for the timer to fire.
 */
#include "imaging/gdiplus_keeper.h"

#include <atomic>
#include <memory>
#include <utility>

#include "imaging/gdiplus_bridge.h"

namespace imaging {
namespace {

constexpr wchar_t kKeeperClass[] = L"Static";
constexpr wchar_t kKeeperTitle[] = L"GDI+ Keeper";
// Lets the window's controls end first.
constexpr UINT kShutDownDelayMs = 50;

struct Keeper {
  std::shared_ptr<const GdiPlusSession> session;
  WNDPROC previous_procedure = nullptr;
  UINT_PTR timer = 0;
  Keeper* next_waiting = nullptr;
};

std::atomic<int> keeper_count;

// The keepers whose window has gone. Plain pointers: one that is still waiting when the process
// ends must not shut GDI+ down under the loader lock.
thread_local Keeper* first_waiting = nullptr;

// The count falls after the deletion, so GdiPlusKeepersAlive stays true while GDI+ may still be
// shutting down.
void Dismiss(Keeper* keeper) {
  delete keeper;
  --keeper_count;
}

void CALLBACK OnShutDownTimer(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  for (Keeper** link = &first_waiting; *link; link = &(*link)->next_waiting) {
    // The keeper is unlinked before it is deleted. The walk must end here, since the link may now
    // be null.
    if ((*link)->timer == timer) return Dismiss(std::exchange(*link, (*link)->next_waiting));
  }
}

LRESULT CALLBACK KeeperProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* const keeper = reinterpret_cast<Keeper*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const WNDPROC previous = keeper->previous_procedure;
  if (message == WM_DESTROY) {
    // Puts the old procedure back first, because messages still follow WM_DESTROY and the keeper
    // may be deleted by then.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    keeper->timer = SetTimer(nullptr, 0, kShutDownDelayMs, OnShutDownTimer);
    if (keeper->timer) {
      keeper->next_waiting = std::exchange(first_waiting, keeper);
    } else {
      // Without a timer the session is let go at once.
      Dismiss(keeper);
    }
  }
  return CallWindowProcW(previous, window, message, wparam, lparam);
}

// GetParent reports an owner only for popup windows, so the second loop climbs the owners of other
// top-level windows.
HWND TopLevelWindow(HWND window) {
  while (const HWND parent = GetParent(window)) window = parent;
  while (const HWND owner = GetWindow(window, GW_OWNER)) window = owner;
  return window;
}

}  // namespace

GdiToken ManageGDIToken(HWND container) {
  if (!container) return 0;
  const HWND top = TopLevelWindow(container);
  // The keeper's class and title serve as the mark that this window already has one.
  if (FindWindowExW(top, nullptr, kKeeperClass, kKeeperTitle)) return kKeptElsewhere;

  const auto session = GdiPlusSession::Share();
  if (!session) return 0;
  const HWND window = CreateWindowExW(0, kKeeperClass, kKeeperTitle, WS_CHILD, 0, 0, 0, 0, top,
                                      nullptr, GetModuleHandleW(nullptr), nullptr);
  // The local session ends here, and GDI+ with it if nobody else shares it.
  if (!window) return 0;

  auto* const keeper = new Keeper{.session = session};
  ++keeper_count;
  // KeeperProcedure reads the keeper on every message, so the pointer must be in place before the
  // procedure is.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(keeper));
  keeper->previous_procedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(KeeperProcedure)));
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the window owns the keeper.
  return session->Token();
}

bool GdiPlusKeepersAlive() { return keeper_count > 0; }

}  // namespace imaging
