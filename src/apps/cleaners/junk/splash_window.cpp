#include "apps/cleaners/junk/splash_window.h"

#include "art/tools.h"
#include "common/language.h"
#include "common/suite.h"

namespace cleaners {
namespace {

using ui::kMargin;
using ui::Px;

constexpr int kWidth = 360;
constexpr int kHeight = 192;
constexpr int kTickMs = 500;
constexpr int kTicksPerLine = 2;
constexpr int kLastTick = 13;
constexpr const wchar_t* kLines[] = {
    L"Detecting Languages Installed......", L"Select User  Language......",
    L"Detecting All Fixed Drives.....", L"Generator Drives List.....", L"Done!....."};

}  // namespace

SplashWindow::SplashWindow()
    : Form({.caption = L"junkwipe",
            .size = Px(kWidth, kHeight),
            .border = ui::Border::kNone,
            .position = ui::Position::kCenterScreen}),
      frame_(*this, {.at = Px(0, 0, kWidth, kHeight), .border = ui::kAccent}),
      header_(*this, {.icon = art::tools::kJunkwipe,
                      .title = common::kSuiteName,
                      .subtitle = common::Text::JunkwipeTitle}),
      status_(*this, {.at = Px(kMargin, ui::kHeaderHeight + kMargin, kWidth - 2 * kMargin,
                               kHeight - ui::kHeaderHeight - 2 * kMargin),
                      .font = ui::kLeadFont}),
      timer_(*this, {.interval_ms = kTickMs, .running = true}) {
  timer_.Tick = [this] { Advance(); };
}

void SplashWindow::Advance() {
  ++ticks_;
  const int line = ticks_ / kTicksPerLine - 1;
  if (ticks_ % kTicksPerLine == 0 && line < std::ssize(kLines)) {
    status_.SetText(status_.text() + kLines[line] + L"\r\n");
  }
  if (ticks_ < kLastTick) return;
  Elapsed();
  Close();
}

}  // namespace cleaners
