// The styles of the earlier push button. The numbers are its own: they are not those of the older
// or the current one.
#pragma once

namespace controls::earlier {

enum class Style {
  kStandard,     // 0
  kFlat,         // 1
  kBlueFrame,    // 2
  kBlueGlow,     // 3
  kFlatToolbar,  // 4
  kDropShadow,   // 5
  kSilver,       // 6
  kBlueToolbar,  // 7
  kAmber,        // 8
  kGloss,        // 9
  kPlastic,      // 10
  kClassic,      // 11
};

}  // namespace controls::earlier
