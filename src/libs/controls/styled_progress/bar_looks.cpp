#include "controls/styled_progress/bar_looks.h"

#include <algorithm>
#include <string>

#include "controls/draw/color.h"
#include "controls/draw/rounding.h"
#include "controls/draw/stroke.h"

namespace controls::styled_progress {
namespace {

using draw::Canvas;
using draw::kBlack;
using draw::kH;
using draw::kW;
using draw::kWhite;
using draw::Nearest;
using draw::Rgb;

constexpr COLORREF kSilver = RGB(192, 192, 192);
constexpr int kBlockWidth = 6;
constexpr int kGapWidth = 2;
constexpr int kBarLeft = 3;
constexpr int kSearchBlocks = 3;
constexpr int kSearchPitch = 12;

COLORREF Light(const Bar& bar, int amount) { return draw::LightenColor(bar.color, amount); }
COLORREF Dark(const Bar& bar, int weight) { return draw::BlendColors(bar.color, kBlack, weight); }

// The bar's share of `length`, which it fills at `full` percent.
int Share(const Bar& bar, int length, double full = 100) {
  // Far to the left of the canvas every negative percentage looks the same.
  return Nearest(std::max(bar.percent, -1000) / full * length);
}

// `steps` + 1 lines from (x, y), each ending at row `bottom`.
void RampColumns(Canvas& canvas, COLORREF from, COLORREF to, int x, int y, int steps, int bottom) {
  for (int i = 0; i <= steps; ++i) {
    canvas.Line(x + i, y, x + i, bottom, draw::NearestStepColor(from, to, i, steps));
  }
}

// `steps` + 1 lines from (x, y), each ending at column `right`.
void RampRows(Canvas& canvas, COLORREF from, COLORREF to, int x, int y, int right, int steps) {
  for (int i = 0; i <= steps; ++i) {
    canvas.Line(x, y + i, right, y + i, draw::NearestStepColor(from, to, i, steps));
  }
}

void DrawXPFrame(Canvas& canvas) {
  constexpr COLORREF kShade = Rgb(0xBEBEBE), kLight = Rgb(0xEFEFEF), kOutline = Rgb(0x686868);
  constexpr COLORREF kEnd = Rgb(0x7F7E7D), kKnee = Rgb(0x777777);
  draw::DrawStrokes(canvas, {{2, 1, kW - 2, 1, kShade},
                             {2, kH - 2, kW - 2, kH - 2, kLight},
                             {1, 2, 1, kH - 2, kShade},
                             {2, 2, 2, kH - 2, kLight},
                             {2, 2, kW - 2, 2, kLight},
                             {kW - 2, 2, kW - 2, kH - 2, kLight}});
  canvas.Frame(canvas.bounds(), kOutline);
  canvas.Corners(kWhite, 0);
  // The four corners are deliberately not mirror images.
  draw::DrawStrokes(canvas, {{0, 1, Rgb(0xACABA6)},
                             {0, 2, kEnd},
                             {1, 0, Rgb(0xACABA7)},
                             {1, 1, kKnee},
                             {2, 0, kEnd},
                             {2, 2, kShade},
                             {1, kH - 1, Rgb(0xACABA6)},
                             {2, kH - 1, kEnd},
                             {0, kH - 3, kEnd},
                             {0, kH - 2, Rgb(0xACABA7)},
                             {1, kH - 2, kKnee},
                             {kW - 1, 1, kShade},
                             {kW - 1, 2, kEnd},
                             {kW - 2, 2, kShade},
                             {kW - 2, 1, kOutline},
                             {kW - 1, kH - 2, kShade},
                             {kW - 1, kH - 3, kEnd},
                             {kW - 2, kH - 2, kKnee},
                             {kW - 2, kH - 1, kShade},
                             {kW - 3, kH - 1, kEnd}});
}

// The block looks are full from 98 percent on, and grow a whole block at a time.
double BlockFraction(const Bar& bar) { return std::max(bar.percent, 0) / 98.0; }
int BlockPitch(const Bar& bar) {
  return (bar.look == BarLook::kSegmented ? kBlockWidth : 0) + kGapWidth;
}

int BlocksRight(const Bar& bar, int width) {
  const int end = Nearest(BlockFraction(bar) * (width - kBarLeft) + kBarLeft);
  int right = end - (end - kBarLeft) % BlockPitch(bar);
  if (right <= 14) right = 12;  // One block shows even at 0 percent.
  if (bar.look != BarLook::kSearching) return right;
  return Nearest(right - (100.0 - bar.percent) / 100 * 45);
}

int BlocksTop(const Bar& bar, int height) {
  const int start = Nearest((1 - BlockFraction(bar)) * height);
  return std::min(start - (start - height) % BlockPitch(bar), height);
}

void DrawBlocksAcross(Canvas& canvas, const Bar& bar, int right) {
  const int w = canvas.width(), h = canvas.height();
  if (bar.look == BarLook::kSearching) {
    for (int i = 0; i < kSearchBlocks; ++i) {
      const int x = right + kSearchPitch * i;
      RampColumns(canvas, Light(bar, 220 - 40 * i), Light(bar, 200 - 40 * i), x, 3, 9, h - 2);
    }
    return;
  }
  const int body_right = right + 4 > w ? right - 4 : right;
  RampRows(canvas, Light(bar, 150), bar.color, 4, 3, body_right, 6);
  canvas.Fill({4, 8, body_right, h - 8}, bar.color);
  RampRows(canvas, bar.color, Light(bar, 150), 4, h - 10, body_right, 6);
  if (bar.look != BarLook::kSegmented) return;
  for (int x = kBarLeft + kBlockWidth; x <= right; x += BlockPitch(bar)) {
    canvas.Fill(draw::Box(x + 1, 0, kGapWidth, h), kWhite);
  }
}

void DrawBlocksUp(Canvas& canvas, const Bar& bar, int top) {
  const int w = canvas.width(), h = canvas.height();
  if (bar.look == BarLook::kSearching) {
    for (int i = 0; i < kSearchBlocks; ++i) {
      RampRows(canvas, Light(bar, 220 - 40 * i), Light(bar, 200 - 40 * i), w - 2,
               top + kSearchPitch * i, 2, 9);
    }
    return;
  }
  RampColumns(canvas, Light(bar, 150), bar.color, 4, top, 4, h);
  canvas.Fill({9, top, w - 8, h}, bar.color);
  RampColumns(canvas, bar.color, Light(bar, 150), w - 8, top, 4, h);
  if (bar.look != BarLook::kSegmented) return;
  for (int y = h; y >= top + kBlockWidth; y -= BlockPitch(bar)) {
    canvas.Fill({kBarLeft, y - kGapWidth, w, y}, kWhite);
  }
}

void DrawFlatStyle(Canvas& canvas, const Bar& bar, int end) {
  canvas.Frame(canvas.bounds(), Light(bar, 100));
  canvas.Fill({1, 1, end, canvas.height() - 1}, Light(bar, 180));
}

void DrawEtchedStyle(Canvas& canvas, const Bar& bar, int end) {
  canvas.Edge(canvas.bounds(), EDGE_ETCHED);
  RampColumns(canvas, Light(bar, 140), Light(bar, 200), 2, 2, end, canvas.height() - 3);
}

void DrawShadedStyle(Canvas& canvas, const Bar& bar, int end) {
  const int w = canvas.width(), h = canvas.height();
  canvas.Frame(canvas.bounds(), Light(bar, 10));
  RampRows(canvas, bar.color, Light(bar, 100), 2, 2, w - 2, h - 5);
  RampRows(canvas, Light(bar, 250), bar.color, 3, 3, end, h - 6);
  canvas.Line(end, 2, end, h - 2, Light(bar, 25));
}

void DrawDarkStyle(Canvas& canvas, const Bar& bar, int end) {
  canvas.Frame(canvas.bounds(), Dark(bar, 200));
  RampColumns(canvas, kBlack, draw::LightenColor(Dark(bar, 100), 10), 2, 2, end,
              canvas.height() - 2);
}

void FillWithBrush(Canvas& canvas, const RECT& rect, const win::UniqueBrush& brush) {
  if (brush && !IsRectEmpty(&rect)) FillRect(canvas.dc(), &rect, brush.get());
}

void DrawHatchedStyle(Canvas& canvas, const Bar& bar, int end) {
  canvas.Edge(canvas.bounds(), EDGE_BUMP);
  SetBkMode(canvas.dc(), OPAQUE);
  SetBkColor(canvas.dc(), bar.hatch_background ? Light(bar, 140) : kWhite);
  FillWithBrush(canvas, {2, 2, end, canvas.height() - 2},
                win::UniqueBrush(CreateHatchBrush(bar.hatch, bar.color)));
}

void DrawPictureStyle(Canvas& canvas, const Bar& bar, int end) {
  canvas.Edge(canvas.bounds(), BDR_SUNKENOUTER);
  if (!bar.tile) return;
  FillWithBrush(canvas, draw::Box(2, 2, end, canvas.height() - 4),
                win::UniqueBrush(CreatePatternBrush(bar.tile)));
}

void DrawGlossyStyle(Canvas& canvas, const Bar& bar, int end) {
  const int w = canvas.width();
  const int half = Nearest((canvas.height() - 3) / 2.0);
  RampRows(canvas, kWhite, kSilver, 2, 2, w - 3, half);
  RampRows(canvas, kSilver, kSilver, 2, half, w - 3, half);
  RampRows(canvas, Light(bar, 150), Dark(bar, 180), 2, 2, end, half);
  RampRows(canvas, Dark(bar, 190), bar.color, 2, half, end, half);
  DrawXPFrame(canvas);
}

}  // namespace

int Reach(const Bar& bar, SIZE size) {
  switch (bar.look) {
    case BarLook::kFlat:
      return Share(bar, size.cx);
    case BarLook::kEtched:
    case BarLook::kGlossy:
      return Share(bar, size.cx - 4);
    case BarLook::kDark:
      return Share(bar, size.cx - 5);
    case BarLook::kShaded:
    case BarLook::kHatched:
    case BarLook::kPicture:
      return Share(bar, size.cx, 101);
    default:
      return bar.vertical ? BlocksTop(bar, size.cy) : BlocksRight(bar, size.cx);
  }
}

std::wstring PercentText(int percent) { return std::to_wstring(percent) + L" %"; }

void DrawBar(Canvas& canvas, const Bar& bar) {
  const int reach = Reach(bar, {canvas.width(), canvas.height()});
  canvas.Fill(bar.look == BarLook::kDark ? kBlack : kWhite);
  switch (bar.look) {
    case BarLook::kFlat:
      return DrawFlatStyle(canvas, bar, reach);
    case BarLook::kEtched:
      return DrawEtchedStyle(canvas, bar, reach);
    case BarLook::kShaded:
      return DrawShadedStyle(canvas, bar, reach);
    case BarLook::kDark:
      return DrawDarkStyle(canvas, bar, reach);
    case BarLook::kHatched:
      return DrawHatchedStyle(canvas, bar, reach);
    case BarLook::kPicture:
      return DrawPictureStyle(canvas, bar, reach);
    case BarLook::kGlossy:
      return DrawGlossyStyle(canvas, bar, reach);
    default:
      (bar.vertical ? DrawBlocksUp : DrawBlocksAcross)(canvas, bar, reach);
      DrawXPFrame(canvas);
  }
}

void DrawCaption(Canvas& canvas, const Bar& bar) {
  const std::wstring text =
      bar.look == BarLook::kSearching ? L"Searching.." : PercentText(bar.percent);
  const HDC dc = canvas.dc();
  RECT box{};
  DrawTextW(dc, text.c_str(), -1, &box, DT_SINGLELINE | DT_CALCRECT);
  OffsetRect(&box, Nearest((canvas.width() - box.right) / 2.0),
             Nearest((canvas.height() - box.bottom) / 2.0));
  SetBkMode(dc, TRANSPARENT);
  const auto write = [&](COLORREF color) {
    SetTextColor(dc, color);
    DrawTextW(dc, text.c_str(), -1, &box, DT_SINGLELINE);
  };
  const bool dark = bar.look == BarLook::kDark;
  const bool two_tone = dark || bar.look == BarLook::kGlossy;
  const double coverage = bar.percent / 100.0 * canvas.width();
  if (!two_tone || coverage <= box.right) write(dark ? kSilver : kBlack);
  if (!two_tone || coverage < box.left) return;
  box.right = Nearest(coverage);
  write(dark ? Light(bar, 80) : kWhite);
}

}  // namespace controls::styled_progress
