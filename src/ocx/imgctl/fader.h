// Moves a picture's opacity towards a target, step by step.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "ocx/imgctl/picture_view.h"
#include "ocx/server/one_shot_timer.h"

namespace imgctl {

class Fader {
 public:
  Fader(IUnknown& owner, PictureView& view, std::function<void()> arrived)
      : view_(view), arrived_(std::move(arrived)), timer_(owner, [this] { Step(); }) {}

  // Replaces a running fade, and takes the first step at once. A step of 0 only stops.
  void Start(LONG target, LONG step_percent, LONG interval_ms);
  void Stop() { timer_.Stop(); }

 private:
  void Step();

  PictureView& view_;
  std::function<void()> arrived_;
  ocx::OneShotTimer timer_;
  LONG target_ = 0;
  LONG step_ = 0;
  UINT interval_ms_ = 0;
};

}  // namespace imgctl
