#include <windows.h>

#include "common/explorer_verbs.h"
#include "common/program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  using common::Verb;
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  for (const Verb verb : {Verb::kChangeFolderIcon, Verb::kEncrypt, Verb::kShred}) {
    common::RegisterVerb(verb);
  }
  return 0;
}
