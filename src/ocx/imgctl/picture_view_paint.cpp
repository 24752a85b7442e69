// PictureView: painting and the hit area.
#include <algorithm>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"
#include "ocx/imgctl/picture_view.h"
#include "ocx/imgctl/scaling.h"

namespace imgctl {
namespace {

using controls::draw::Box;
using imaging::AlphaDib;
using imaging::RenderOptions;

// Up to this size a shadow is cheaper to make at each paint than to keep.
constexpr int kSmallPicture = 128;

// The property's values lie one above those of the enumeration, so 1 becomes 0 and 0 becomes -1.
imaging::GrayScale Formula(LONG gray_scale) {
  return static_cast<imaging::GrayScale>(gray_scale - 1);
}

// Narrows `options` to the visible part of `source`, which is drawn unscaled with the corner of
// its picture at `corner`. False when nothing is visible.
bool CutToClip(HDC dc, RECT source, POINT corner, RenderOptions& options) {
  RECT clip, part;
  if (GetClipBox(dc, &clip) == ERROR) return false;
  // Moves the clip box into the picture's coordinates, where it can be intersected with the
  // source. With the corner at (10, 20), a clip of 0 to 50 both ways becomes -10 to 40 by -20 to
  // 30. A source of 100 by 100 is then cut to 40 by 30 and drawn at (10, 20).
  OffsetRect(&clip, -corner.x, -corner.y);
  if (!IntersectRect(&part, &clip, &source)) return false;
  options.x = corner.x + part.left;
  options.y = corner.y + part.top;
  options.src_x = part.left;
  options.src_y = part.top;
  options.width = options.src_width = part.right - part.left;
  options.height = options.src_height = part.bottom - part.top;
  return true;
}

}  // namespace

// With rotation enabled this is false even at an angle of 0, so the turned path is taken
// throughout.
bool PictureView::AtActualSize() const {
  const SIZE own = picture_.size();
  return !settings_.rotate_enabled && scaled_.cx == own.cx && scaled_.cy == own.cy;
}

// At its own size the picture is as quick to draw as a copy of it.
bool PictureView::UsesBackBuffer() const {
  return settings_.auto_redraw && !host_.InDesigner() && !AtActualSize();
}

// Where the picture may have pixels, without the image offset.
RECT PictureView::PictureRect() const {
  const SIZE client = host_.ClientSize();
  if (settings_.rotate_enabled) {
    // Half the diagonal reaches the corners at any angle, and the extra pixel makes up for halving
    // and rounding. A picture of 300 by 400 has a reach of 251 and a square of 502.
    const int reach = Diagonal(scaled_) / 2 + 1;
    return Box(client.cx / 2 - reach, client.cy / 2 - reach, 2 * reach, 2 * reach);
  }
  // Centres the picture, but pins one that is larger than the client area to the left or top edge:
  // 300 in 200 starts at 0, not -50.
  return Box(std::max(0L, (client.cx - scaled_.cx) / 2), std::max(0L, (client.cy - scaled_.cy) / 2),
             scaled_.cx, scaled_.cy);
}

// The whole picture, scaled and turned, in a client area whose corner is at `origin`.
RenderOptions PictureView::Placement(POINT origin) const {
  RenderOptions options{.x = origin.x, .y = origin.y, .width = scaled_.cx, .height = scaled_.cy};
  if (settings_.rotate_enabled) {
    options.x += host_.ClientSize().cx / 2;
    options.y += host_.ClientSize().cy / 2;
    // With this set, x and y name the middle of the picture instead of its corner.
    options.center = true;
    options.angle = static_cast<float>(settings_.rotation);
  } else {
    options.x += PictureRect().left;
    options.y += PictureRect().top;
  }
  return options;
}

AlphaDib PictureView::RenderBackBuffer() const {
  AlphaDib buffer;
  const SIZE client = host_.ClientSize();
  // An empty bitmap stands for a picture without size or a buffer that could not be made.
  if (scaled_.cx <= 0 || scaled_.cy <= 0 || !buffer.InitializeDIB(client.cx, client.cy)) return {};
  RenderOptions options = Placement({});
  options.half_tone = settings_.rotate_enabled;
  picture_.dib().Render(buffer, options);
  // Turning leaves corners of the buffer uncovered, so it needs alpha even when the picture has
  // none.
  buffer.SetAlpha(settings_.rotate_enabled || picture_.dib().Alpha());
  buffer.SetManageOwnDC(true);
  return buffer;
}

const AlphaDib& PictureView::BackBuffer() {
  // An empty result is kept too, and is not tried again until Update or SetRotation drops it.
  if (!back_buffer_) back_buffer_ = RenderBackBuffer();
  return *back_buffer_;
}

const AlphaDib& PictureView::Shadow() {
  if (shadow_) return *shadow_;
  const COLORREF color = controls::draw::TranslateColor(settings_.shadow_color, 0);
  AlphaDib copy;
  // An unturned back buffer already holds the scaled picture and saves making a copy. A turned one
  // will not do, because the shadow is kept upright and PaintShadow turns it when drawing.
  const bool from_buffer = UsesBackBuffer() && !settings_.rotate_enabled;
  if (!from_buffer) picture_.dib().CopyImageTo(copy, scaled_.cx, scaled_.cy);
  const AlphaDib& source = from_buffer ? BackBuffer() : copy;
  return shadow_.emplace(source.CreateDropShadow(settings_.shadow_depth, color));
}

void PictureView::Paint(HDC dc, POINT origin) {
  // Stops before any cached image is made when there would be nothing to see.
  if (!picture_.dib() || scaled_.cx <= 0 || scaled_.cy <= 0 || settings_.opacity <= 0) return;
  // The shadow goes first so that the picture covers it. It gets the plain origin, as the image
  // offset moves the picture alone.
  if (settings_.shadow_enabled) PaintShadow(dc, origin);
  PaintPicture(dc, {origin.x + offset_.x, origin.y + offset_.y});
}

void PictureView::PaintShadow(HDC dc, POINT origin) {
  origin = {origin.x + settings_.shadow_x, origin.y + settings_.shadow_y};
  // The shadow fades with the picture: 50 percent of an opacity of 50 gives 25.
  const int opacity = settings_.shadow_opacity * settings_.opacity / 100;
  // Centring by the bitmap's own size serves both a shadow made from the client-sized back buffer
  // and one made from a copy of the picture's size.
  const auto centred = [&, client = host_.ClientSize()](const AlphaDib& dib) {
    return POINT{origin.x + (client.cx - dib.Width()) / 2,
                 origin.y + (client.cy - dib.Height()) / 2};
  };

  if (AtActualSize() && scaled_.cx <= kSmallPicture && scaled_.cy <= kSmallPicture) {
    const POINT at = centred(picture_.dib());
    const COLORREF color = controls::draw::TranslateColor(settings_.shadow_color, 0);
    // Drawn straight from the picture, leaving shadow_ unfilled.
    picture_.dib().RenderDropShadow_JIT(dc, at.x, at.y, settings_.shadow_depth, color, opacity);
  } else if (settings_.rotate_enabled) {
    // The shifted origin moves the centre of rotation, so the shadow's offset keeps its direction
    // on screen while the picture turns.
    RenderOptions options = Placement(origin);
    options.opacity = opacity;
    options.gray_scale = Formula(settings_.gray_scale);
    Shadow().Render(dc, options);
  } else {
    const AlphaDib& shadow = Shadow();
    RenderOptions options{.opacity = opacity, .half_tone = false};
    if (CutToClip(dc, {0, 0, shadow.Width(), shadow.Height()}, centred(shadow), options)) {
      shadow.Render(dc, options);
    }
  }
}

void PictureView::PaintPicture(HDC dc, POINT origin) {
  const auto draw = [&](const AlphaDib& dib, RenderOptions options) {
    options.opacity = settings_.opacity;
    options.gray_scale = Formula(settings_.gray_scale);
    options.light = settings_.intensity;
    dib.Render(dc, options);
  };
  const RECT client = Box(0, 0, host_.ClientSize().cx, host_.ClientSize().cy);
  RECT area = PictureRect();
  RenderOptions visible;
  if (AtActualSize()) {
    const POINT corner{origin.x + area.left, origin.y + area.top};
    if (CutToClip(dc, {0, 0, scaled_.cx, scaled_.cy}, corner, visible)) {
      draw(picture_.dib(), visible);
    }
  } else if (UsesBackBuffer()) {
    // The back buffer ends at the client area, while the picture may be larger: 300 wide in 200 is
    // cut to 0 to 200. The cut also leaves out the bare margins around a smaller picture.
    IntersectRect(&area, &area, &client);
    if (CutToClip(dc, area, origin, visible)) draw(BackBuffer(), visible);
  } else if (CutToClip(dc, area, origin, visible)) {
    // CutToClip serves only as a test here. Its unscaled source rectangle does not suit a scaled
    // or turned picture, so the whole picture is drawn and the device context clips it.
    draw(picture_.dib(), Placement(origin));
  }
}

PictureView::HitArea PictureView::BuildHitArea() {
  const LONG style = settings_.hit_test;
  // The whole client area is the answer for a disabled control, in the designer, without a
  // picture, or for a style outside the region styles.
  HitArea area{.box = Box(0, 0, host_.ClientSize().cx, host_.ClientSize().cy)};
  if (!settings_.enabled || host_.InDesigner() || !picture_.dib() || style < lcBoundingRgn ||
      style > lcShapedRgn) {
    return area;
  }
  const auto region_style = static_cast<imaging::RegionStyle>(style - lcBoundingRgn);
  // Both sources are as large as the client area, so the region comes out in client coordinates.
  // The kept buffer is used only if painting uses it too; otherwise a temporary one is drawn and
  // dropped.
  area.region = UsesBackBuffer() ? BackBuffer().CreateRegion(region_style)
                                 : RenderBackBuffer().CreateRegion(region_style);
  return area;
}

bool PictureView::Contains(POINT point) {
  if (!hit_area_) hit_area_ = BuildHitArea();
  // Moving the point back by the offset lets the hit area stay as it is when the image moves.
  point = {point.x - offset_.x, point.y - offset_.y};
  return hit_area_->region ? PtInRegion(hit_area_->region.get(), point.x, point.y)
                           : PtInRect(&hit_area_->box, point);
}

}  // namespace imgctl
