// The enumerations of the current push button. The style numbers are its own: they are not those
// of the older or the earlier one.
#pragma once

namespace controls::current {

enum class Style {
  kStandard,      // 0
  kFlat,          // 1
  kBlueFrame,     // 2
  kBlueGlow,      // 3
  kFlatFrame,     // 4: flat, with a frame while hot or pressed
  kNavyFrame,     // 5
  kSilver,        // 6
  kBlueToolbar,   // 7
  kAmber,         // 8
  kGloss,         // 9
  kPlastic,       // 10
  kClassicHover,  // 11
  kFlatHover,     // 12
  kSystemThemed,  // 13: kBlueFrame where there are no visual styles
};

// The first three are palettes of the style; the last derives everything from the back colour.
enum class ColorScheme { kBlue, kOlive, kSilver, kCustom };

enum class Mode { kPush, kCheckBox, kOption };

enum class PictureEffect { kNone, kLighten, kDarken };

enum class DisabledPictureMode { kFaded, kGrey };

enum class CaptionEffects { kNone, kEmbossed, kEngraved, kShadowed, kLightOutline, kDarkOutline };

enum class ToolTipType { kRectangle, kBalloon };

enum class ToolTipIcon { kNone, kInformation, kWarning, kError };

// Where the drop-down menu opens, seen from the button.
enum class MenuAlign {
  kBelow,
  kAbove,
  kLeft,
  kRight,
  kAboveLeft,
  kBelowLeft,
  kAboveRight,
  kBelowRight,
};

// Digits of the Marlett font, for the drop-down symbol.
inline constexpr int kArrowLeft = 3, kArrowRight = 4, kArrowUp = 5, kArrowDown = 6;

}  // namespace controls::current
