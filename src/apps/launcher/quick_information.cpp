#include "apps/launcher/quick_information.h"

#include <algorithm>
#include <cmath>

#include "apps/launcher/summary.h"
#include "apps/launcher/tools.h"

namespace launcher {
namespace {

constexpr int kRestingTop = 6720;
constexpr int kSlideStep = 180;
constexpr int kFull = 100;

constexpr controls::ring::Look kRingLook{.progress_color = ui::Rgb(0x49BFF1),
                                         .inactive_color = ui::Rgb(0x1D817E),
                                         .outer_color = ui::Rgb(0xF4F4F4),
                                         .inner_color = ui::kWhite,
                                         .back_color = ui::kWhite,
                                         .thickness = 7,
                                         .border = true,
                                         .border_color = ui::kRuleGray,
                                         .percent_symbol = false};

}  // namespace

QuickInformationStrip::QuickInformationStrip(ui::Container& window)
    : Panel(window, {.at = {3740, 9000, 10700, 1695}, .back = ui::kWhite}),
      header_(*this, {.at = {0, 0, 10700, 255},
                      .text = std::wstring(10, L' ') + TextOf(Text::QuickInformation) + L"::",
                      .font = {.points = 9.75f, .bold = true},
                      .color = ui::kWhite,
                      .back = ui::kAccent}),
      details_(*this, PlainButton({8160, 0, 2535, 255}, Text::SystemInformation)),
      summary_(*this, {.at = {120, 480, 10455, 1335}, .color = 0x00232323, .name = L"summary"}),
      wait_box_(*this, {.at = {0, 360, 10695, 1335}, .back = ui::kWhite}),
      ring_(wait_box_, {.at = {3240, 120, 1095, 1095},
                        .font = TrebuchetBold(12),
                        .color = ui::Rgb(0xC0C0C0),
                        .look = kRingLook}),
      please_wait_(wait_box_, {.at = {4680, 480, 5655, 375},
                               .text = Text::PleaseWaitDots,
                               .font = {.points = 9.75f},
                               .color = 0x00404040,
                               .middle = true}) {
  details_.SetTooltip(Text::SystemInformation);
  details_.Click = [] { StartTool(kSystemInformation); };
  slide_.Tick = [this] { Slide(); };
  fill_.Tick = [this] { FillRing(); };
  // WMI is slow to answer, so it is asked behind the wait box and not before the window shows.
  read_.Tick = [this] {
    read_.Stop();
    summary_.SetText(QuickInformation());
  };
}

void QuickInformationStrip::Slide() {
  const bool arrived = bounds().top <= kRestingTop;
  Move(bounds().left, arrived ? kRestingTop : bounds().top - kSlideStep);
  if (arrived) slide_.Stop();
}

void QuickInformationStrip::FillRing() {
  if (ring_.value() >= kFull) {
    fill_.Stop();
    wait_box_.SetVisible(false);
    return;
  }
  const double step = std::uniform_real_distribution<>(0, 5)(steps_);
  ring_.SetValue(std::min<int>(kFull, std::lrint(ring_.value() + step)));
}

}  // namespace launcher
