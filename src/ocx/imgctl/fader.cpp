/*
 * Steps a picture's opacity to its target on a one-shot timer that each step but the last arms
 * again, then reports the arrival.
 */
#include "ocx/imgctl/fader.h"

#include <algorithm>
#include <cstdlib>

namespace imgctl {
namespace {

constexpr LONG kShortestIntervalMs = 10;

}  // namespace

void Fader::Start(LONG target, LONG step_percent, LONG interval_ms) {
  Stop();
  const LONG opacity = view_.settings().opacity;
  target_ = std::clamp(target, 0L, 100L);
  if (step_percent == 0 || target_ == opacity) return;
  // Only the size of the step counts; the direction comes from the target. Clamping first keeps
  // `abs` from overflowing.
  const LONG stride = std::abs(std::clamp(step_percent, -100L, 100L));
  step_ = target_ < opacity ? -stride : stride;
  interval_ms_ = std::max(interval_ms, kShortestIntervalMs);
  Step();
}

void Fader::Step() {
  const LONG next = view_.settings().opacity + step_;
  // From 100 to 0 by 30 gives 70, 40, 10 and then 0, not -20.
  if (step_ > 0 ? next >= target_ : next <= target_) {
    view_.SetOpacity(target_);
    arrived_();
  } else {
    timer_.Start(interval_ms_);
    view_.SetOpacity(next);
  }
}

}  // namespace imgctl
