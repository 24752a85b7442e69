#include "ocx/server/one_shot_timer.h"

#include "win/com_object.h"

namespace ocx {
namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

void OneShotTimer::Start(UINT milliseconds) {
  if (!window_) {
    window_.reset(CreateWindowExW(0, L"Static", nullptr, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  nullptr, nullptr));
    if (!window_) return;
    SetWindowLongPtrW(window_.get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  running_ = SetTimer(window_.get(), kTimerId, milliseconds, OnTimer) != 0;
}

void OneShotTimer::Stop() {
  if (std::exchange(running_, false)) KillTimer(window_.get(), kTimerId);
}

void CALLBACK OneShotTimer::OnTimer(HWND window, UINT, UINT_PTR, DWORD) {
  auto* self = reinterpret_cast<OneShotTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self || !self->running_) return;
  const win::ComPtr<IUnknown> keep_alive(&self->owner_);
  self->Stop();
  win::ComGuard(self->expired_);
}

}  // namespace ocx
