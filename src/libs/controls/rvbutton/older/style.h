// The styles of the older push button. The numbers are its own: they are not those of the earlier
// or the current one.
#pragma once

namespace controls::older {

enum class Style {
  kStandard,            // 0
  kFlat,                // 1
  kBlueFrame,           // 2
  kSilver,              // 3
  kBlueGlow,            // 4
  kDropShadow,          // 5
  kGloss,               // 6
  kAmber,               // 7
  kAmberToolbar,        // 8
  kFlatToolbar,         // 9
  kPlastic,             // 10
  kClassicHover,        // 11
  kFlatHover,           // 12
  kNavyFrame,           // 13
  kGel,                 // 14
  kHorizontalGradient,  // 15
};

enum class PictureSize { kOwn, k16, k24, k32 };

}  // namespace controls::older
