// The sound that comes before an alert window.
#pragma once

namespace common {

// Plays "bootwardenSound.wav" of the program folder, or else the system's default sound, and
// returns when it has ended.
void PlayAlertSound();

}  // namespace common
