// A timer on the message loop. Its handler is never re-entered.
#pragma once

#include <windows.h>

#include <memory>

#include "ui/event.h"

namespace ui {

class Element;

class Timer {
 public:
  struct Args {
    int interval_ms = 0;
    bool running = false;
  };

  explicit Timer(const Args& args);
  // Stays silent while the owner's form is closed.
  Timer(Element& owner, const Args& args);
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { Stop(); }

  // Counts a whole interval from now, also when the timer is running.
  void Start();
  void Start(int interval_ms);
  void Stop();
  // Leaves a running timer's count alone.
  void SetRunning(bool run);
  void SetInterval(int interval_ms);

  bool running() const { return id_ != 0; }
  int interval() const { return interval_ms_; }

  Event<> Tick;

 private:
  static void CALLBACK Procedure(HWND, UINT, UINT_PTR id, DWORD);

  Element* owner_ = nullptr;
  int interval_ms_;
  UINT_PTR id_ = 0;
  // Shared with a running tick, whose handler may destroy the timer.
  std::shared_ptr<bool> ticking_ = std::make_shared<bool>(false);
};

}  // namespace ui
