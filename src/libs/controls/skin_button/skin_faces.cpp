#include "controls/skin_button/skin_faces.h"

#include "controls/draw/region.h"
#include "controls/draw/rounding.h"
#include "controls/draw/stroke.h"

namespace controls::skin {
namespace {

using draw::Box;
using draw::kH;
using draw::kW;
using draw::Rgb;
using enum ButtonType;

struct Ring {
  COLORREF sides, bottom, top, below_top, inner_sides;
};
constexpr Ring kHoverRing{Rgb(0xFFB231), Rgb(0xE79600), Rgb(0xFFF3CE), Rgb(0xFFDB8C),
                          Rgb(0xFFCB6B)};
constexpr Ring kFocusRing{Rgb(0x8CAEE7), Rgb(0x6B82EF), Rgb(0xCEE7FF), Rgb(0xBDD7F7),
                          Rgb(0xB5D1F0)};

class Painter {
 public:
  Painter(draw::Canvas& canvas, const Scene& scene)
      : canvas_(canvas), scene_(scene), c_(scene.colors), content_(canvas, scene) {}

  void Paint() {
    if (type_ != kTransparent) canvas_.Fill(c_.face);
    DrawLook();
    content_.DrawPicture();
  }

 private:
  void DrawLook() {
    switch (type_) {
      case kChunky:
        return Chunky();
      case kClassic:
        return Classic();
      case kGlossy:
        return disabled_ ? GlossyDisabled() : down_ ? GlossyDown() : GlossyUp();
      case kPlatinum:
        return down_ ? PlatinumDown() : PlatinumUp();
      case kMetal:
        return Metal();
      case kSoft:
        return Soft();
      case kFlat:
      case kFlatHover:
      case kBevelHover:
        return Flat();
      case kToolbar:
        return Toolbar();
      case kTransparent:
        content_.DrawCaption();
        return Focus();
      case kOval:
        return Oval();
      case kGradient:
        return down_ ? GradientDown() : GradientUp();
      default:
        return;
    }
  }

  void Strokes(std::initializer_list<draw::Stroke> strokes) { draw::DrawStrokes(canvas_, strokes); }

  // One ring of a bevel, `inset` pixels inside the edge.
  void Bevel(int inset, COLORREF top_left, COLORREF bottom_right) {
    const int right = w_ - 1 - inset, bottom = h_ - 1 - inset;
    Strokes({{inset, bottom, inset, inset, top_left},
             {inset, inset, right, inset, top_left},
             {right, inset, right, bottom, bottom_right},
             {right, bottom, inset - 1, bottom, bottom_right}});
  }
  void Raised(int inset) {
    Bevel(inset, c_.highlight, c_.dark);
    Bevel(inset + 1, c_.light, c_.shadow);
  }
  void Sunken() {
    Bevel(0, c_.dark, c_.highlight);
    Bevel(1, c_.shadow, c_.light);
  }
  // Two rings alike, the other way round while pressed.
  void DoubleBevel(int inset, COLORREF light) {
    for (const int ring : {inset, inset + 1}) {
      Bevel(ring, down_ ? c_.shadow : light, down_ ? light : c_.shadow);
    }
  }
  void Frame(int inset, COLORREF color) {
    canvas_.Frame({inset, inset, w_ - inset, h_ - inset}, color);
  }

  bool ShowsFocus() const { return scene_.look.show_focus_rect && scene_.focused && !disabled_; }
  void Focus() {
    if (!ShowsFocus()) return;
    const int inset = type_ >= kFlat && type_ <= kOval ? 3 : 4;
    SetTextColor(canvas_.dc(), c_.text);
    canvas_.FocusRect(type_ == kGradient ? RECT{6, 6, w_ - 4, h_ - 4}
                                         : RECT{inset, inset, w_ - inset, h_ - inset});
  }

  // How much darker row `row` is when the whole height darkens by `total`.
  int Darkening(int total, int row) const {
    const float step = static_cast<float>(total) / static_cast<float>(h_);
    return -draw::Nearest(step * static_cast<float>(row));
  }

  void Chunky() {
    content_.DrawCaption();
    DoubleBevel(1, c_.highlight);
    Frame(0, c_.dark);
    Focus();
  }

  void Classic() {
    content_.DrawCaption();
    if (disabled_ || !scene_.look.show_focus_rect || !scene_.is_default) {
      return down_ ? Sunken() : Raised(0);
    }
    down_ ? Frame(1, c_.shadow) : Raised(1);
    Frame(0, c_.dark);
    Focus();
  }

  void GlossyOutline() {
    Frame(0, RGB(0, 60, 115));
    canvas_.Corners(RGB(16, 77, 123));
  }

  void GlossyUp() {
    const auto tone = [this](int amount) { return c_.Proportional(c_.raised, amount); };
    for (int y = 1; y <= h_; ++y) canvas_.Line(0, y, w_, y, tone(Darkening(25, y)));
    content_.DrawCaption();
    GlossyOutline();
    if (scene_.hovering) return DrawRing(kHoverRing);
    if (scene_.look.show_focus_rect && (scene_.focused || scene_.is_default)) {
      return DrawRing(kFocusRing);
    }
    Strokes({{2, kH - 2, kW - 2, kH - 2, tone(-48)},
             {1, kH - 3, kW - 2, kH - 3, tone(-32)},
             {kW - 2, 2, kW - 2, kH - 2, tone(-36)},
             {kW - 3, 3, kW - 3, kH - 3, tone(-24)},
             {2, 1, kW - 2, 1, tone(16)},
             {1, 2, kW - 2, 2, tone(10)},
             {1, 2, 1, kH - 2, tone(-5)},
             {2, 3, 2, kH - 3, tone(-10)}});
  }

  void DrawRing(const Ring& ring) {
    canvas_.Frame(Box(1, 2, w_ - 2, h_ - 4), ring.sides);
    Strokes({{2, kH - 2, kW - 2, kH - 2, ring.bottom},
             {2, 1, kW - 2, 1, ring.top},
             {1, 2, kW - 1, 2, ring.below_top},
             {2, 3, 2, kH - 3, ring.inner_sides},
             {kW - 3, 3, kW - 3, kH - 3, ring.inner_sides}});
  }

  void GlossyDown() {
    const COLORREF base = c_.Proportional(c_.raised, -32);
    const auto tone = [&](int amount) { return c_.Proportional(base, amount); };
    for (int i = 1; i <= h_; ++i) canvas_.Line(0, h_ - i, w_, h_ - i, tone(Darkening(25, i)));
    content_.DrawCaption();
    GlossyOutline();
    Strokes({{2, kH - 2, kW - 2, kH - 2, tone(16)},
             {1, kH - 3, kW - 2, kH - 3, tone(10)},
             {kW - 2, 2, kW - 2, kH - 2, tone(5)},
             {kW - 3, 3, kW - 3, kH - 3, c_.raised},
             {2, 1, kW - 2, 1, tone(-32)},
             {1, 2, kW - 2, 2, tone(-24)},
             {1, 2, 1, kH - 2, tone(-32)},
             {2, 2, 2, kH - 2, tone(-22)}});
  }

  void GlossyDisabled() {
    canvas_.Fill(c_.Proportional(c_.raised, -24));
    content_.DrawCaption();
    Frame(0, c_.Proportional(c_.raised, -84));
    canvas_.Corners(c_.Proportional(c_.raised, -72));
  }

  void PlatinumUp() {
    canvas_.Fill(Box(1, 1, w_ - 2, h_ - 2), c_.light);
    content_.DrawCaption();
    Frame(0, c_.dark);
    canvas_.Corners(c_.dark);
    Strokes({{1, 2, 2, 0, c_.face},
             {3, 2, kW - 3, 2, c_.highlight},
             {2, 2, 2, kH - 3, c_.highlight},
             {3, 3, c_.highlight},
             {kW - 3, 1, kW - 3, kH - 3, c_.face},
             {1, kH - 3, kW - 3, kH - 3, c_.face},
             {kW - 4, kH - 4, c_.face},
             {kW - 2, 2, kW - 2, kH - 2, c_.shadow},
             {2, kH - 2, kW - 2, kH - 2, c_.shadow},
             {kW - 3, kH - 3, c_.shadow}});
  }

  void PlatinumDown() {
    const COLORREF fill = c_.Offset(c_.shadow, -16);
    const COLORREF darker = c_.Offset(c_.shadow, -32);
    const COLORREF darkest = c_.Offset(c_.shadow, -64);
    canvas_.Fill(Box(1, 1, w_ - 2, h_ - 2), fill);
    content_.DrawCaption();
    Frame(0, c_.dark);
    Frame(1, darkest);
    Frame(2, darker);
    Strokes({{2, 2, darkest}, {3, 3, darker}});
    canvas_.Corners(c_.dark);
    Strokes({{kW - 3, 1, kW - 3, kH - 3, c_.shadow},
             {1, kH - 3, kW - 2, kH - 3, c_.shadow},
             {kW - 4, kH - 4, c_.shadow},
             {kW - 2, 3, kW - 2, kH - 2, fill},
             {3, kH - 2, kW - 2, kH - 2, fill},
             {kW - 2, kH - 3, kW - 4, kH - 1, darker},
             {2, kH - 2, darker},
             {kW - 2, 2, darker}});
  }

  void Metal() {
    const RECT outline = Box(0, 0, w_ - 1, h_ - 1);
    if (disabled_) {
      content_.DrawCaption();
      Frame(0, c_.shadow);
    } else if (down_) {
      canvas_.Fill(Box(1, 1, w_ - 2, h_ - 2), c_.Offset(c_.shadow, 16));
      canvas_.Frame(outline, c_.Offset(c_.shadow, -26));
      Strokes({{kW - 1, 1, kW - 1, kH, c_.highlight}, {1, kH - 1, kW - 1, kH - 1, c_.highlight}});
      content_.DrawCaption();
    } else {
      canvas_.Fill(Box(1, 1, w_ - 1, h_ - 1), c_.Offset(c_.face, 12));
      content_.DrawCaption();
      canvas_.Frame(Box(1, 1, w_ - 1, h_ - 1), c_.highlight);
      canvas_.Frame(outline, c_.Offset(c_.shadow, -26));
      Strokes({{1, kH - 2, c_.Offset(c_.shadow, 26)}, {kW - 2, 1, c_.Offset(c_.shadow, 26)}});
    }
    if (!ShowsFocus()) return;
    RECT mark = content_.caption_rect();
    InflateRect(&mark, 2, 1);
    canvas_.Frame(mark, RGB(153, 153, 204));
  }

  void Soft() {
    content_.DrawCaption();
    DoubleBevel(0, c_.Offset(c_.light, 8));
    Focus();
  }

  void Flat() {
    content_.DrawCaption();
    if (down_) {
      type_ == kBevelHover ? Sunken() : Bevel(0, c_.shadow, c_.highlight);
    } else if (type_ == kFlat || (scene_.hovering && !disabled_)) {
      type_ == kBevelHover ? Raised(0) : Bevel(0, c_.highlight, c_.shadow);
    }
    Focus();
  }

  void Toolbar() {
    const bool hot = scene_.hovering && !disabled_;
    if (hot && !down_) canvas_.Fill(c_.selection_light);
    if (hot && down_) {
      canvas_.Fill(scene_.look.scheme == ColorScheme::kCustom
                       ? c_.Offset(c_.selection_light, -32)
                       : draw::LightenColor(c_.selection, 128));
    }
    content_.DrawCaption();
    if (hot || down_) Frame(0, c_.selection);
    Focus();
  }

  void Oval() {
    if (!disabled_) {
      const COLORREF outline = down_ ? c_.dark : scene_.hovering ? c_.shadow : c_.face;
      const HDC dc = canvas_.dc();
      const win::UniquePen pen(CreatePen(PS_SOLID, 2, outline));
      const win::Selected pen_in_use(dc, pen.get());
      const win::Selected brush_in_use(dc, GetStockObject(DC_BRUSH));
      SetDCBrushColor(dc, down_ ? c_.Offset(c_.face, -32) : c_.face);
      Ellipse(dc, 0, 0, w_, h_);
    }
    content_.DrawCaption();
  }

  void GradientUp() {
    if (scene_.hovering && !disabled_) {
      canvas_.Fill(c_.light);
    } else {
      for (int y = 1; y <= h_; ++y) {
        canvas_.Line(0, y, w_, y, c_.Offset(c_.highlight, Darkening(58, y)));
      }
    }
    if (!disabled_) content_.DrawCaption();
    Frame(0, c_.Offset(c_.shadow, -50));
    Frame(1, c_.Offset(c_.face, -9));
    canvas_.Fill(Box(2, 2, w_ - 4, 2), c_.highlight);
    canvas_.Fill(Box(2, 4, 2, h_ - 6), c_.highlight);
    if (disabled_) content_.DrawCaption();
    Focus();
  }

  void GradientDown() {
    canvas_.Fill(c_.Offset(c_.face, -9));
    Frame(0, c_.Offset(c_.shadow, -48));
    Strokes({{2, kH - 2, kW - 2, kH - 2, c_.highlight}, {kW - 2, 2, kW - 2, kH - 1, c_.highlight}});
    content_.DrawCaption();
    Focus();
  }

  draw::Canvas& canvas_;
  const Scene& scene_;
  const Colors& c_;
  Content content_;
  const int w_ = canvas_.width();
  const int h_ = canvas_.height();
  const ButtonType type_ = scene_.look.type;
  const bool down_ = scene_.state == State::kDown;
  const bool disabled_ = scene_.state == State::kDisabled;
};

}  // namespace

void DrawButton(draw::Canvas& canvas, const Scene& scene) { Painter(canvas, scene).Paint(); }

win::UniqueRegion MakeRegion(ButtonType type, SIZE size) {
  if (type == kOval) return win::UniqueRegion(CreateEllipticRgn(0, 0, size.cx, size.cy));
  const bool three_pixels = type == kGlossy || type == kPlatinum;
  if (!three_pixels && type != kChunky && type != kGradient && type != kMetal) return {};
  win::UniqueRegion region = draw::RoundedRegion({0, 0, size.cx, size.cy}, 0);
  const auto cut = [&](int x, int y) { draw::CutOut(region.get(), Box(x, y, 1, 1)); };
  for (const bool right : {false, true}) {
    for (const bool bottom : {false, true}) {
      if (type == kMetal && right == bottom) continue;
      const int x = right ? size.cx - 1 : 0;
      const int y = bottom ? size.cy - 1 : 0;
      cut(x, y);
      if (!three_pixels) continue;
      cut(right ? x - 1 : 1, y);
      cut(x, bottom ? y - 1 : 1);
    }
  }
  return region;
}

}  // namespace controls::skin
