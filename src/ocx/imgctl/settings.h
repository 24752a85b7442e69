// The plain properties of an image control. The values here are those of a new control.
#pragma once

#include <windows.h>

#include "controls/draw/color.h"
#include "idl/imgctl.h"

namespace imgctl {

inline constexpr COLORREF kButtonFace = controls::draw::SystemColor(COLOR_BTNFACE);

// What is done to the picture's pixels. Colours are OLE colours.
struct Effects {
  LONG mirror = lcMirrorNone;
  bool inverted = false;
  LONG mask_source = lcNoMask;
  COLORREF mask_color = kButtonFace;
  bool mask_active = false;
  COLORREF applied_mask = kButtonFace;  // As it is in the picture without inversion.
};

// How the picture is laid out and drawn.
struct Settings {
  LONG scale_method = lcScaled;
  bool auto_size = true;
  bool auto_redraw = false;
  bool stretch_quality = true;
  bool keep_original_format = false;
  bool rotate_enabled = false;
  LONG rotation = 0;
  LONG opacity = 100;
  LONG gray_scale = lcNoGrayScale;
  float intensity = 0;
  LONG hit_test = lcEntireControl;
  bool enabled = true;
  bool shadow_enabled = false;
  COLORREF shadow_color = 0x404040;
  LONG shadow_depth = 2;
  LONG shadow_x = 2;
  LONG shadow_y = 2;
  LONG shadow_opacity = 50;
};

}  // namespace imgctl
