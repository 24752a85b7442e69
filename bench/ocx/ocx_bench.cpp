// One step of a glow's fade in a stack like the launcher's, and the controls' use of GDI objects.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <deque>

#include "bench/support/bench.h"
#include "controls/check_box/kq_checkbox.h"
#include "controls/picture/luc_picture.h"
#include "imaging/alpha_dib.h"
#include "ui/app.h"
#include "ui/form.h"
#include "ui/label.h"

namespace {

using controls::lucPicture;

constexpr SIZE kGlow{249, 153};
constexpr double kIntervalMs = 30;
constexpr int kSteps = 100;
constexpr int kLeakRepaints = 10'000;

// A soft disc, so that every pixel has to be blended.
imaging::Bytes Disc(int side) {
  imaging::Pixels pixels(side, side);
  const double radius = side / 2.0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const double fall = 1 - std::hypot(x - radius, y - radius) / radius;
      const auto alpha = static_cast<unsigned>(std::clamp(fall * 400, 1.0, 254.0));
      pixels.View().Row(y)[x] = imaging::Premultiplied(13, 133, 172, alpha);
    }
  }
  return imaging::AlphaDib(pixels).SaveToStream_PNG().value();
}

void MeasureFade() {
  const imaging::Bytes disc = Disc(256);
  ui::Form form({.caption = L"Fade", .size = ui::Px(900, 620)});
  std::deque<lucPicture> pictures;
  const auto add = [&](ui::Box at, int opacity) -> lucPicture& {
    return pictures.emplace_back(
        form, lucPicture::Args{
                  .at = at, .picture = disc, .scale = controls::lcStretch, .opacity = opacity});
  };
  add(ui::Px(0, 0, 900, 620), 100);
  add(ui::Px(-88, 88, 423, 423), 100);
  add(ui::Px(528, 144, 377, 377), 5);
  lucPicture& glow = add(ui::Px(472, 272, kGlow.cx, kGlow.cy), 0);
  add(ui::Px(544, 272, 128, 128), 100);
  for (int i = 0; i < 10; ++i) add(ui::Px(i * 88, 80, 80, 32), 0);
  const ui::Label caption(
      form,
      {.at = ui::Px(472, 392, kGlow.cx, 24), .text = L"1-Click", .align = ui::Align::kCenter});
  form.Show();
  ui::RunPendingMessages();
  form.Refresh();

  LONG largest = 0;
  const double seconds = bench::Seconds(
      [&] {
        for (int step = 0; step < kSteps; ++step) {
          glow.FadeInOut(glow.Opacity() < 50 ? 100 : 0);  // Takes one step at once.
          RECT dirty{};
          GetUpdateRect(form.hwnd(), &dirty, FALSE);
          largest = std::max(largest, (dirty.right - dirty.left) * (dirty.bottom - dirty.top));
          UpdateWindow(form.hwnd());
        }
      },
      5);
  bench::ReportLimit("fade step of a 249 x 153 glow", seconds / kSteps * 1000, kIntervalMs / 4,
                     "ms");
  bench::ReportLimit("largest area that a fade step repaints", largest, kGlow.cx * kGlow.cy,
                     "pixels");
}

void MeasureLeaks() {
  ui::Form form({.caption = L"Leaks", .size = ui::Px(200, 100)});
  lucPicture picture(form, {.at = ui::Px(0, 0, 24, 24),
                            .picture = Disc(16),
                            .rotate_enabled = true,
                            .shadow = lucPicture::Shadow()});
  controls::kq_checkbox box(form, {.at = ui::Px(40, 0, 0, 0), .text = L"On"});
  form.Show();
  const auto repaint = [&](int times) {
    for (int i = 1; i <= times; ++i) {
      picture.SetRotation(i * 15);
      box.SetChecked(i % 2);
      form.Refresh();
    }
  };
  repaint(2);  // Lets the system make the objects that it caches.
  const int before = bench::GdiObjectCount();
  repaint(kLeakRepaints);
  bench::ReportLimit("GDI objects gained in 10,000 repaints of both",
                     bench::GdiObjectCount() - before, 0, "objects");
}

}  // namespace

void RunBenchmarks() {
  MeasureFade();
  MeasureLeaks();
}
