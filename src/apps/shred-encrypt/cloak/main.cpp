#include <windows.h>

#include "apps/shred-encrypt/cloak/cloak_window.h"
#include "apps/shred-encrypt/verb_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return shred::RunVerbProgram<shred::CloakWindow>(common::Verb::kEncrypt);
}
