// Our own PNG decoder against GDI+, and a plain drawing against a bare AlphaBlend.
#include <cstdlib>
#include <random>
#include <vector>

#include "bench/support/bench.h"
#include "imaging/alpha_dib.h"
#include "imaging/facilities.h"

namespace {

using imaging::AlphaDib;

constexpr int kRuns = 5;

// Gradients with a little noise, which compress about as a photograph does.
AlphaDib MakePicture(int width, int height) {
  std::minstd_rand random;
  const auto noisy = [&](int value) { return (value + random() % 4) % 256; };
  imaging::Pixels pixels(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      pixels.View().Row(y)[x] = imaging::Premultiplied(noisy(x / 8), noisy(y / 8),
                                                       noisy((x + y) / 16), 255 - x * 128 / width);
    }
  }
  return AlphaDib(pixels);
}

void BenchDecoding() {
  imaging::Bytes png;
  {
    const imaging::ScopedFacilities own_encoder({.gdi_plus = false});
    png = MakePicture(2048, 2048).SaveToStream_PNG().value();
  }
  AlphaDib picture;
  const auto seconds_by = [&](imaging::Facilities road) {
    const imaging::ScopedFacilities facilities(road);
    const auto load = [&] {
      if (!picture.LoadPicture_Stream(png)) std::abort();
    };
    return bench::Seconds(load);
  };
  const std::vector<double> best =
      bench::BestInTurns({[&] { return seconds_by({.gdi_plus = true, .zlib = false}); },
                          [&] { return seconds_by({.gdi_plus = false, .zlib = true}); },
                          [&] { return seconds_by({.gdi_plus = false, .zlib = false}); }},
                         kRuns);
  bench::ReportRatio("2048 x 2048 RGBA PNG, own decoder with zlib", best[1], best[0], 1.2);
  bench::ReportRatio("2048 x 2048 RGBA PNG, own decoder and inflater", best[2], best[0], 1.2);
}

void BenchDrawing() {
  constexpr int kWidth = 249, kHeight = 153, kDrawings = 500;
  const AlphaDib picture = MakePicture(kWidth, kHeight), canvas = MakePicture(kWidth, kHeight);
  const AlphaDib::ScopedDC target(canvas);
  const auto render = [&] {
    for (int i = 0; i < kDrawings; ++i) picture.Render(target.get(), {.opacity = 50});
  };
  const auto bare = [&] {
    const AlphaDib::ScopedDC source(picture);
    for (int i = 0; i < kDrawings; ++i) {
      GdiAlphaBlend(target.get(), 0, 0, kWidth, kHeight, source.get(), 0, 0, kWidth, kHeight,
                    {AC_SRC_OVER, 0, 127, AC_SRC_ALPHA});
    }
  };
  const std::vector<double> best = bench::BestInTurns(
      {[&] { return bench::Seconds(render); }, [&] { return bench::Seconds(bare); }}, kRuns);
  bench::ReportRatio("Render of a 249 x 153 picture", best[0], best[1], 1.5);
}

}  // namespace

void RunBenchmarks() {
  BenchDecoding();
  BenchDrawing();
}
