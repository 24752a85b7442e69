// Repainting the drawn controls; the buttons against the standard themed button.
#include <windows.h>

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "art/gallery.h"
#include "bench/support/bench.h"
#include "controls/dome_button/dome_button.h"
#include "controls/facet_button/facet_button.h"
#include "controls/gif_player/gif_player.h"
#include "controls/link_label/link_label.h"
#include "controls/push_button.h"
#include "controls/ring/circle_progress_bar.h"
#include "controls/rvbutton/current.h"
#include "controls/rvbutton/earlier.h"
#include "controls/rvbutton/older.h"
#include "controls/skin_button/skin_button.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "controls/themed_progress/progress_bar.h"
#include "ui/buttons.h"
#include "ui/form.h"

namespace {

using namespace controls;
using art::gallery::kBadge;

constexpr ui::Box kPlace = ui::Px(10, 10, 120, 32);
constexpr int kTimedRepaints = 200;
constexpr int kRepaintRounds = 3;
constexpr int kLeakRepaints = 10'000;
constexpr int kProgressSteps = 10'000;
constexpr double kSlowestRatio = 5;

// Gives a control the style of that number, counted from 0.
using Choose = std::function<void(int)>;

void Repaint(ui::Control& control, int times) {
  for (int i = 0; i < times; ++i) {
    RedrawWindow(control.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

double RepaintSeconds(ui::Control& control) {
  return bench::Seconds([&] { Repaint(control, kTimedRepaints); });
}

void ReportLeaks(const std::string& name, ui::Control& control, int styles, const Choose& choose) {
  const auto repaint_all = [&](int times) {
    for (int style = 0; style < styles; ++style) {
      choose(style);
      Repaint(control, times);
    }
  };
  // A first round lets the system make the objects that it caches.
  repaint_all(1);
  const int before = bench::GdiObjectCount();
  repaint_all(kLeakRepaints / styles + 1);
  bench::ReportLimit(name + " GDI objects gained in 10,000 repaints",
                     bench::GdiObjectCount() - before, 0, "objects");
}

void ReportButton(const std::string& name, ui::Control& button, int styles, const Choose& choose) {
  ui::Button standard(*button.parent(), {.at = ui::Px(10, 50, 120, 32), .text = button.text()});
  // Each style and the standard button take turns.
  std::vector<std::function<double()>> timings;
  for (int style = 0; style < styles; ++style) {
    timings.push_back([&, style] {
      choose(style);
      return RepaintSeconds(button);
    });
  }
  timings.push_back([&] { return RepaintSeconds(standard); });
  std::vector<double> best = bench::BestInTurns(timings, kRepaintRounds);
  const double standard_seconds = best.back();
  best.pop_back();
  bench::ReportRatio(fmt::format("{} repaint, slowest of {} styles", name, styles),
                     std::ranges::max(best), standard_seconds, kSlowestRatio);
  ReportLeaks(name, button, styles, choose);
}

// `pictures` is how many different ones the control can show on its way from empty to full.
template <class Bar>
void ReportIdleWrites(const std::string& name, Bar& bar, int pictures) {
  bar.SetMax(kProgressSteps);
  bar.SetValue(0);
  bar.Refresh();
  int paints = 0;
  for (int value = 1; value <= kProgressSteps; ++value) {
    bar.SetValue(value);
    if (!GetUpdateRect(bar.hwnd(), nullptr, FALSE)) continue;
    ++paints;
    bar.Refresh();
  }
  bench::ReportLimit(name + " paints for 10,000 values", paints, pictures, "paints");
}

template <class Button>
void MeasureGeneration(ui::Form& form, const std::string& name, int styles) {
  Button button(form, {.at = kPlace, .text = L"&Scan now", .picture = kBadge});
  ReportButton(name, button, styles,
               [&](int i) { button.SetButtonStyle(decltype(button.button_style()){i}); });
}

void MeasureButtons(ui::Form& form) {
  MeasureGeneration<older::rvbutton>(form, "older button", 16);
  MeasureGeneration<earlier::rvbutton>(form, "earlier button", 12);
  MeasureGeneration<current::rvbutton>(form, "current button", 14);
  {
    PushButton button(form, {.at = kPlace, .text = L"&Scan now", .picture = kBadge});
    ReportButton("standard button", button, 1, [](int) {});
  }
  {
    FacetButton button(form, {.at = kPlace, .text = L"Scan now", .icon = kBadge});
    ReportButton("facet button", button, 9, [&](int i) { button.SetTheme(i + 1); });
  }
  {
    skinButton button(form, {.at = kPlace, .text = L"&Scan now", .picture = kBadge});
    ReportButton("skin button", button, 14,
                 [&](int i) { button.SetLook({.type = skin::ButtonType{i + 1}}); });
  }
  {
    DomeButton button(form, {.at = kPlace, .text = L"&Scan now"});
    ReportButton("dome button", button, 8, [&](int i) { button.SetStyle(dome::Style{i}); });
  }
  const LinkLabel link(form, {.at = kPlace, .text = L"Scan now"});
  ReportLeaks("link label", form, 1, [](int) {});
}

void MeasureProgress(ui::Form& form) {
  {
    StyledProgressBar bar(form, {.at = kPlace, .show_text = true, .image = kBadge, .value = 50});
    ReportLeaks("styled bar", bar, 10, [&](int i) { bar.SetScrolling(BarLook{i}); });
    ReportIdleWrites("styled bar", bar, 100);
  }
  {
    ProgressBar bar(form, {.at = kPlace, .text = L"Removing"});
    ReportLeaks("themed bar", bar, 10,
                [&](int i) { bar.SetLook({.theme = i + 1, .text_style = 3}); });
    ReportIdleWrites("themed bar", bar, ui::ToPixels(kPlace.width));
  }
  {
    Ring ring(form, {.at = ui::Px(10, 10, 100, 100), .value = 45});
    ReportLeaks("ring", ring, 1, [](int) {});
    ring.SetLook({.caption_visible = false});
    ReportIdleWrites("ring", ring, 360);
  }
  GifPlayer player(form, {.at = kPlace});
  player.Load(art::gallery::kSpinner, /*do_not_start=*/true);
  ReportLeaks("GIF player", player, player.GifTotalFrames(), [&](int) { player.NextFrame(); });
}

}  // namespace

void RunBenchmarks() {
  ui::Form form({.caption = L"Controls", .size = ui::Px(200, 120)});
  form.Show();
  MeasureButtons(form);
  MeasureProgress(form);
}
