#include "ocx/tickctl/switch_image.h"

#include <string_view>

#include "controls/draw/color.h"
#include "controls/draw/rounding.h"
#include "win/handle.h"

namespace tickctl {
namespace {

namespace draw = controls::draw;

constexpr int kCaptionMargin = 20;
constexpr COLORREF kKnobBorder = RGB(206, 212, 218);

SIZE Measure(HDC dc, HFONT font, std::wstring_view text) {
  const win::Selected selected(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

}  // namespace

void SwitchImage::Redraw(const SwitchState& state, HFONT font) {
  metrics_ = &state.metrics();
  const SIZE track_size = metrics_->track;
  Canvas track(track_size.cx, track_size.cy);
  PaintTrack(track, *metrics_);

  const bool has_caption = !state.caption.empty();
  const int extra = has_caption ? Measure(track.dc(), font, state.caption).cx + kCaptionMargin : 0;
  image_.emplace(track_size.cx + 1 + extra, track_size.cy + 1);
  image_->Fill(draw::kWhite);
  if (has_caption) {
    ComposeLongTrack(track, state.enabled);
    DrawCaption(state, font);
  } else {
    track.CopyTo(image_->dc(), 0, 0);
  }

  const POINT knob{state.checked ? metrics_->checked_x : metrics_->unchecked_x, track_size.cy / 2};
  const COLORREF knob_color = state.checked ? state.active_color : state.inactive_color;
  (void)DrawKnob(knob_color, knob, metrics_->knob_radius);  // The radius is never 0.

  disabled_cover_.reset();
  if (!state.enabled) {
    disabled_cover_.emplace(has_caption ? metrics_->disabled_width_with_caption : track_size.cx,
                            track_size.cy);
    PaintDisabledSwitch(*disabled_cover_, *metrics_, state.checked, has_caption);
  }
}

void SwitchImage::ComposeLongTrack(Canvas& track, bool with_separator) {
  const Metrics& m = *metrics_;
  const int width = image_->width();
  const int height = track.height();
  const HDC to = image_->dc();
  const HDC from = track.dc();
  SetStretchBltMode(to, COLORONCOLOR);
  StretchBlt(to, 0, 0, width, height, from, m.stretch_x, 0, m.stretch_width, height, SRCCOPY);
  BitBlt(to, 0, 0, m.left_cap, height, from, 0, 0, SRCCOPY);
  BitBlt(to, width - m.right_cap - 1, 0, m.right_cap, height, from, track.width() - m.right_cap, 0,
         SRCCOPY);
  if (with_separator) {
    Canvas separator(m.separator_width, height);
    PaintSeparator(separator, m);
    separator.CopyTo(to, m.separator_x, 0);
  }
}

void SwitchImage::DrawCaption(const SwitchState& state, HFONT font) {
  const HDC dc = image_->dc();
  const int top = draw::Nearest((metrics_->track.cy - Measure(dc, font, L"-").cy) / 2.0);
  RECT area{metrics_->caption_left, top, image_->width(), image_->height()};
  const win::Selected selected(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, state.enabled ? draw::TranslateColor(state.caption_color, draw::kBlack)
                                 : GetSysColor(COLOR_GRAYTEXT));
  DrawTextW(dc, state.caption.c_str(), static_cast<int>(state.caption.size()), &area, 0);
}

bool SwitchImage::DrawKnob(COLORREF color, POINT centre, int radius) {
  const HDC dc = image_->dc();
  const auto bitmap = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
  if (radius == 0 || !smooth_.DIB(dc, bitmap, image_->width(), image_->height())) return false;

  const auto ring = [&](int ring_radius, COLORREF ring_color) {
    smooth_.CircleDIB(centre.x, centre.y, ring_radius, ring_radius, ring_color, SmoothDraw::kFine);
  };
  const auto tint = [&](int alpha) { return BlendColorAlpha(color, draw::kWhite, alpha); };
  for (int out = metrics_->first_border_ring; out <= metrics_->last_border_ring; ++out) {
    ring(radius + out, kKnobBorder);
  }
  ring(radius + 1, tint(100));
  ring(radius + 2, tint(50));
  for (int r = radius; r >= 0; --r) ring(r, tint(draw::Nearest(255.0 / radius * r)));
  smooth_.Array2Pic();
  return true;
}

void SwitchImage::Paint(HDC dc, POINT at) {
  image_->CopyTo(dc, at.x, at.y);
  if (disabled_cover_) disabled_cover_->CopyTo(dc, at.x, at.y);
}

}  // namespace tickctl
