// The strip under the dashboard. It slides up while its ring fills, and then shows a summary of
// the computer.
#pragma once

#include <random>

#include "apps/launcher/style.h"
#include "controls/ring/circle_progress_bar.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/timer.h"

namespace launcher {

class QuickInformationStrip : public ui::Panel {
 public:
  explicit QuickInformationStrip(ui::Container& window);

 private:
  void Slide();
  void FillRing();

  ui::Label header_;
  PushButton details_;
  ui::Label summary_;
  ui::Panel wait_box_;
  controls::Ring ring_;
  ui::Label please_wait_;

  ui::Timer read_{*this, {.interval_ms = 600, .running = true}};
  ui::Timer slide_{*this, {.interval_ms = 40, .running = true}};
  ui::Timer fill_{*this, {.interval_ms = 60, .running = true}};
  std::minstd_rand steps_;
};

}  // namespace launcher
