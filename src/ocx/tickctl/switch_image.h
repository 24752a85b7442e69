// The picture of a switch: composed on every change, and only copied when a window paints.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "controls/draw/canvas.h"
#include "ocx/tickctl/artwork.h"
#include "ocx/tickctl/smooth_draw.h"

namespace tickctl {

// Colours are OLE colours.
struct SwitchState {
  std::wstring caption;
  bool checked = false;
  bool is_small = false;
  bool enabled = true;
  COLORREF active_color = RGB(0, 128, 0);
  COLORREF inactive_color = RGB(128, 128, 128);
  COLORREF caption_color = RGB(0, 0, 0);

  const Metrics& metrics() const { return is_small ? kSmallSwitch : kBigSwitch; }
};

class SwitchImage {
 public:
  // Also settles the size: the track and one pixel, and room for the caption.
  void Redraw(const SwitchState& state, HFONT font);

  // Fails for radius 0, leaving the image as it was.
  [[nodiscard]] bool DrawKnob(COLORREF color, POINT centre, int radius);

  SIZE size() const { return {image_->width(), image_->height()}; }
  void Paint(HDC dc, POINT at);

 private:
  using Canvas = controls::draw::Canvas;

  void ComposeLongTrack(Canvas& track, bool with_separator);
  void DrawCaption(const SwitchState& state, HFONT font);

  const Metrics* metrics_ = &kBigSwitch;
  std::optional<Canvas> image_{std::in_place, 1, 1};
  std::optional<Canvas> disabled_cover_;
  SmoothDraw smooth_;
};

}  // namespace tickctl
