// The program's first window, which checks the running programs once and then makes way.
#pragma once

#include <functional>

#include "apps/monitor/windows/parts.h"
#include "art/monitor.h"
#include "common/suite.h"
#include "controls/picture/luc_picture.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace monitor {

class StartWindow : public ui::Form {
 public:
  // Calls `start_monitor` once: when the check is over, or when the user will not wait for it.
  explicit StartWindow(std::function<void()> start_monitor);

 private:
  static constexpr int kWidth = 433;
  static constexpr int kTitleHeight = 36;
  static constexpr COLORREF kDark = RGB(40, 40, 30);
  static constexpr COLORREF kBlue = RGB(30, 186, 238);

  void CheckProcesses();
  void Spin();

  int spinner_step_ = 0;

  ui::Shape band_{*this, {.at = Px(0, 0, kWidth, kTitleHeight), .fill = kDark}};
  ui::Shape line_{*this, {.at = Px(0, kTitleHeight, kWidth, 3), .fill = kBlue}};
  ui::Label title_{
      *this,
      {.at = Px(16, 0, 380, kTitleHeight),
       .text = std::wstring(common::kSuiteName) + L" - " + TextOf(Text::CheckingRunningProcesses),
       .font = kBandFont,
       .color = ui::kWhite,
       .middle = true,
       .overflow = ui::Overflow::kShrink}};
  CloseLabel close_{*this, kTitleHeight, ui::kWhite};
  ui::Picture track_{*this, {.at = Px(24, 66, 80, 80), .picture = art::monitor::kBusyTrack}};
  ui::Picture shield_{*this, {.at = Px(24, 66, 80, 80), .picture = art::monitor::kScanShield}};
  // As wide as the picture's diagonal, so that turning does not shrink it.
  controls::lucPicture spinner_{
      *this,
      {.at = Px(7, 49, 114, 114), .picture = art::monitor::kBusyArc, .rotate_enabled = true}};
  ui::Label heading_{*this,
                     {.at = Px(128, 80, 289, 24),
                      .text = Text::CheckingRunningProcesses,
                      .font = ui::kHeadingFont,
                      .overflow = ui::Overflow::kShrink}};
  ui::Label status_{*this,
                    {.at = Px(128, 110, 289, 16),
                     .text = L"Auto - Scan Process ",
                     .color = ui::kMutedInk,
                     .overflow = ui::Overflow::kPathEllipsis}};
  Outline outline_{*this, kDark};
  Button skip_{*this,
               {.at = Px(321, 172, 96, 28), .text = Text::Cancel, .colors = {kBlue, ui::kWhite}}};

  ui::Timer delay_{*this, {.interval_ms = 900, .running = true}};
  ui::Timer spin_timer_{*this, {.interval_ms = 40}};
};

}  // namespace monitor
