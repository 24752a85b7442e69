// Shows, modally, while the cleaners fix; afterwards it shuts Windows down if that was asked for.
#pragma once

#include <chrono>

#include "apps/one-click/windows/style.h"
#include "common/suite.h"
#include "controls/ring/circle_progress_bar.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace quickaudit {

class RegVorlen_ProcessingForm : public ui::Form {
 public:
  // The fix has just been ordered.
  RegVorlen_ProcessingForm(Audit& audit, bool shut_down);

  // Once, before the window closes or asks for the shutdown.
  ui::Event<> FixOver;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  static constexpr int kWatchMs = 50;

  void WatchFix();
  void WatchShutdown();
  void MoveBusyBar();

  Audit& audit_;
  bool shut_down_;
  // Counted in ticks, so that a PC that stalls does not use up the cleaners' time to answer.
  std::chrono::milliseconds since_order_{0};
  int busy_step_ = 1;

  ui::Picture back_{*this, {.at = Px(0, 0, 612, 427), .picture = pictures::kProcessingBack}};
  // On the band of the background.
  ui::Label title_{*this,
                   {.at = Px(ui::kMargin, 0, 580, ui::kHeaderHeight),
                    .text = common::kSuiteName,
                    .font = ui::kTitleFont,
                    .color = ui::kWhite,
                    .middle = true}};
  ui::Label message_{*this,
                     {.at = Px(16, 92, 580, 32),
                      .text = Text::FixingIssues,
                      .font = ui::kHeadingFont,
                      .align = ui::Align::kCenter,
                      .middle = true,
                      .overflow = ui::Overflow::kShrink}};
  controls::Ring ring_{*this,
                       {.at = {3090, 2070, 3015, 3015},
                        .font = ui::TrebuchetBold(24),
                        .color = ui::kAccentDark,
                        .look = {.progress_color = ui::kAccent,
                                 .inactive_color = ui::Rgb(0xC9E1EA),
                                 .outer_color = ui::kWhite,
                                 .inner_color = ui::kWhite,
                                 .transparent = true,
                                 .thickness = 13}}};
  // The two rows at the bottom keep to the client that the frame leaves.
  int FromBottom(int pixels) const { return client_size().cy - pixels; }
  controls::StyledProgressBar busy_bar_{*this,
                                        {.at = Px(106, FromBottom(48), 400, 14),
                                         .color = RGB(0, 192, 0),
                                         .scrolling = controls::BarLook::kSmooth,
                                         .value = 50}};
  ui::Label please_wait_{*this,
                         {.at = Px(16, FromBottom(24), 580, 20),
                          .text = Text::PleaseWaitDots,
                          .font = ui::kLeadFont,
                          .color = ui::kMutedInk,
                          .align = ui::Align::kCenter}};

  ui::Timer fix_watch_{*this, {.interval_ms = kWatchMs, .running = true}};
  ui::Timer busy_timer_{*this, {.interval_ms = USER_TIMER_MINIMUM, .running = true}};
  ui::Timer shutdown_watch_{*this, {.interval_ms = 200}};
  // Another program can hold a shutdown up without this one ever being told.
  ui::Timer give_up_{*this, {.interval_ms = 30'000}};
};

}  // namespace quickaudit
