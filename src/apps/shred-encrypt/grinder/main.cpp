#include <windows.h>

#include "apps/shred-encrypt/grinder/grinder_window.h"
#include "apps/shred-encrypt/verb_program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return shred::RunVerbProgram<shred::GrinderWindow>(common::Verb::kShred);
}
