// A timer for a control that may have neither a window nor a container.
#pragma once

#include <windows.h>

#include <unknwn.h>

#include <functional>
#include <utility>

#include "win/handle.h"

namespace ocx {

class OneShotTimer {
 public:
  // `owner`, of which the timer is a part, is kept alive while `expired` runs.
  OneShotTimer(IUnknown& owner, std::function<void()> expired)
      : owner_(owner), expired_(std::move(expired)) {}
  OneShotTimer(const OneShotTimer&) = delete;
  OneShotTimer& operator=(const OneShotTimer&) = delete;

  void Start(UINT milliseconds);
  void Stop();

 private:
  static void CALLBACK OnTimer(HWND window, UINT, UINT_PTR, DWORD);

  IUnknown& owner_;
  std::function<void()> expired_;
  // Message-only. A tick that is already queued is lost with it, and so never meets a dead timer.
  win::Unique<HWND, DestroyWindow> window_;
  bool running_ = false;
};

}  // namespace ocx
