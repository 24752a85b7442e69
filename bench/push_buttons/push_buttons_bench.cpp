// Repainting the push buttons, against the standard themed button.
#include <windows.h>

#include <fmt/format.h>

#include <string>
#include <tuple>
#include <utility>

#include "art/tools.h"
#include "bench/support/bench.h"
#include "controls/push_button.h"
#include "controls/rvbutton/current.h"
#include "controls/rvbutton/earlier.h"
#include "controls/rvbutton/older.h"
#include "ui/buttons.h"
#include "ui/form.h"

namespace {

constexpr ui::Box kPlace = ui::Px(10, 10, 120, 32);
constexpr int kTimedRepaints = 200;
constexpr int kLeakRepaints = 10'000;
constexpr int kPicturedRepaints = 20;
constexpr double kSlowestRatio = 5;

void Repaint(ui::Control& control, int times) {
  for (int i = 0; i < times; ++i) {
    RedrawWindow(control.hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  }
}

double RepaintSeconds(ui::Control& control) {
  return bench::Seconds([&] { Repaint(control, kTimedRepaints); }, 3);
}

// `styles` is how many the button has; one that has none keeps its look.
template <class Button>
void Measure(ui::Form& form, const std::string& name, int styles, double standard) {
  Button button(form, {.at = kPlace, .text = L"&Scan now"});
  const auto choose = [&](int style) {
    if (styles > 1) button.SetButtonStyle(decltype(button.button_style()){style});
  };
  double slowest = 0;
  int slowest_style = 0;
  for (int style = 0; style < styles; ++style) {
    choose(style);
    const double seconds = RepaintSeconds(button);
    if (seconds > slowest) std::tie(slowest, slowest_style) = std::pair(seconds, style);
  }
  bench::ReportRatio(fmt::format("{} repaint, slowest style ({})", name, slowest_style), slowest,
                     standard, kSlowestRatio);

  Button pictured(form, {.at = ui::Px(10, 50, 160, 56), .picture = art::tools::kJunkwipe});
  const auto repaint_all = [&](int times) {
    for (int style = 0; style < styles; ++style) {
      choose(style);
      Repaint(button, times);
      Repaint(pictured, kPicturedRepaints);
    }
  };
  // A first round lets the system make the objects that it caches.
  repaint_all(1);
  const int before = bench::GdiObjectCount();
  repaint_all(kLeakRepaints / styles + 1);
  bench::ReportLimit(name + " GDI objects gained in 10,000 repaints",
                     bench::GdiObjectCount() - before, 0, "objects");
}

}  // namespace

void RunBenchmarks() {
  ui::Form form({.caption = L"Buttons", .size = ui::Px(200, 120)});
  form.Show();
  double standard = 0;
  {
    ui::Button button(form, {.at = kPlace, .text = L"&Scan now"});
    standard = RepaintSeconds(button);
  }
  Measure<controls::older::rvbutton>(form, "older button", 16, standard);
  Measure<controls::earlier::rvbutton>(form, "earlier button", 12, standard);
  Measure<controls::current::rvbutton>(form, "current button", 14, standard);
  Measure<controls::PushButton>(form, "standard button", 1, standard);
}
