#include "common/alert_sound.h"

#include <windows.h>

#include <mmsystem.h>

#include "win/path.h"

namespace common {

void PlayAlertSound() {
  PlaySoundW(win::InProgramFolder(L"bootwardenSound.wav").c_str(), nullptr,
             SND_FILENAME | SND_SYNC);
}

}  // namespace common
