// The properties that decide how a skinButton looks, and the working colours that follow.
#pragma once

#include <windows.h>

#include <optional>

#include "controls/draw/color.h"

namespace controls::skin {

// Any other number shows the plain face and the picture.
enum class ButtonType {
  kChunky = 1,
  kClassic = 2,
  kGlossy = 3,
  kPlatinum = 4,
  kMetal = 5,
  kSoft = 6,
  kFlat = 7,
  kFlatHover = 8,
  kToolbar = 9,
  kPictureOnly = 10,
  kTransparent = 11,
  kBevelHover = 12,
  kOval = 13,
  kGradient = 14,
};

enum class ColorScheme { kSystem = 1, kCustom = 2, kGrey = 3, kContainer = 4 };
enum class PicturePosition { kLeft, kRight, kAbove, kBelow, kBehind };
enum class SpecialEffect { kNone, kRaised, kSunken, kShadow };

struct Look {
  ButtonType type = ButtonType::kClassic;
  ColorScheme scheme = ColorScheme::kSystem;
  bool show_focus_rect = true;
  // For ColorScheme::kCustom. An "over" colour that is not given is the plain one.
  COLORREF back_color = draw::SystemColor(COLOR_BTNFACE);
  std::optional<COLORREF> back_over = {};
  COLORREF fore_color = draw::SystemColor(COLOR_BTNTEXT);
  std::optional<COLORREF> fore_over = {};
  COLORREF mask_color = RGB(192, 192, 192);  // the transparent colour of pictures
  bool use_mask_color = true;
  bool soft_bevel = false;  // halves every colour offset
  PicturePosition picture_position = PicturePosition::kLeft;
  bool use_greyscale = false;
  SpecialEffect special_effect = SpecialEffect::kNone;
};

struct ContainerColors {
  COLORREF back = 0;
  COLORREF text = 0;
};

struct Colors {
  // Adds to each channel. The proportional form scales blue instead, which keeps it from washing
  // out.
  COLORREF Offset(COLORREF color, int amount) const;
  COLORREF Proportional(COLORREF color, int amount) const;

  bool soft_bevel = false;
  COLORREF face = 0, light = 0, highlight = 0, shadow = 0, dark = 0, raised = 0;
  COLORREF text = 0, text_over = 0, selection = 0, selection_light = 0, mask = 0;
};

Colors ComputeColors(const Look& look, bool hovering, ContainerColors container);

}  // namespace controls::skin
