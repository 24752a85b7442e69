#include "common/sounds.h"

#include <windows.h>

#include <mmsystem.h>

#include "win/exists.h"
#include "win/path.h"

namespace common {

void Play(Sound sound) {
  constexpr const wchar_t* kFiles[] = {L"FormLoad.wav", L"Click.wav", L"ScanDone.wav"};
  const std::wstring file =
      win::JoinPath(win::ProgramFolder(), L"Sounds", kFiles[static_cast<size_t>(sound)]);
  if (win::IsFile(file)) PlaySoundW(file.c_str(), nullptr, SND_FILENAME | SND_NOWAIT);
}

}  // namespace common
