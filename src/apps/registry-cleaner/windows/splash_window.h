// The picture that shows for a moment while the main window is made.
#pragma once

#include "apps/registry-cleaner/windows/style.h"
#include "art/registry-cleaner.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace registry_cleaner {

class SplashWindow : public ui::Form {
 public:
  SplashWindow()
      : Form({.size = {3615, 2745},
              .border = ui::Border::kNone,
              .position = ui::Position::kCenterScreen,
              .opacity = 230,
              .topmost = true,
              .in_taskbar = false}) {
    timer_.Tick = [this] {
      if (++ticks_ < kTicks) return;
      Finished();
      Close();
    };
  }

  ui::Event<> Finished;

 private:
  static constexpr int kTicks = 4;

  int ticks_ = 0;
  ui::Timer timer_{*this, {.interval_ms = 1, .running = true}};
  ui::Shape outline_{*this, {.at = Px(0, 0, 241, 183), .border = ui::kAccent}};
  ui::Picture hive_{*this, {.at = Px(10, 6, 220, 140), .picture = art::registry_cleaner::kHive}};
  ui::Label title_{*this,
                   {.at = Px(0, 149, 241, 34),
                    .text = kDisplayName,
                    .font = ui::kHeadingFont,
                    .color = ui::kWhite,
                    .back = ui::kAccent,
                    .align = ui::Align::kCenter,
                    .middle = true}};
};

}  // namespace registry_cleaner
