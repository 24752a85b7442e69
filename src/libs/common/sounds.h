// The sounds in the program folder's "Sounds" folder.
#pragma once

namespace common {

enum class Sound { kFormLoad, kClick, kScanDone };

// Returns when the sound has ended. A missing file plays nothing.
void Play(Sound sound);

}  // namespace common
