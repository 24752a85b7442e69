// The measures of the switch in its two sizes, and the pictures it is composed from.
#pragma once

#include <windows.h>

#include "controls/draw/canvas.h"

namespace tickctl {

// In pixels.
struct Metrics {
  SIZE track;
  COLORREF outline;
  int separator_width;
  int separator_x;
  int stretch_x;  // The track's columns that are stretched behind a caption.
  int stretch_width;
  int left_cap;
  int right_cap;
  int caption_left;
  int disabled_width_with_caption;
  int knob_radius;
  int checked_x;
  int unchecked_x;
  int first_border_ring;  // Both counted outwards from the knob's rim.
  int last_border_ring;
  int corner;
};

inline constexpr Metrics kSmallSwitch{
    .track = {23, 15},
    .outline = RGB(201, 206, 212),
    .separator_width = 3,
    .separator_x = 22,
    .stretch_x = 5,
    .stretch_width = 1,
    .left_cap = 6,
    .right_cap = 9,
    .caption_left = 29,
    .disabled_width_with_caption = 25,
    .knob_radius = 3,
    .checked_x = 7,
    .unchecked_x = 15,
    .first_border_ring = 3,
    .last_border_ring = 3,
    .corner = 9,
};

inline constexpr Metrics kBigSwitch{
    .track = {48, 29},
    .outline = RGB(205, 211, 217),
    .separator_width = 7,
    .separator_x = 45,
    .stretch_x = 20,
    .stretch_width = 2,
    .left_cap = 15,
    .right_cap = 15,
    .caption_left = 56,
    .disabled_width_with_caption = 52,
    .knob_radius = 8,
    .checked_x = 15,
    .unchecked_x = 32,
    .first_border_ring = 5,
    .last_border_ring = 6,
    .corner = 26,
};

// Each fills a canvas of the picture's own size.
void PaintTrack(controls::draw::Canvas& canvas, const Metrics& metrics);
void PaintSeparator(controls::draw::Canvas& canvas, const Metrics& metrics);
void PaintDisabledSwitch(controls::draw::Canvas& canvas, const Metrics& metrics, bool checked,
                         bool has_caption);

}  // namespace tickctl
