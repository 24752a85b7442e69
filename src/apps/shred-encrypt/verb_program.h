// The start-up of the two programs that Explorer starts with a file.
#pragma once

#include <string>

#include "common/explorer_verbs.h"
#include "common/program.h"
#include "ui/app.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace shred {

// `Window` is made from the file's full path, or from an empty text.
template <class Window>
int RunVerbProgram(common::Verb verb) {
  const common::Program program({.language = common::LanguagePlace::kMoskarinKey});
  common::RegisterVerb(verb);
  // Taken whole, so that a path with blanks needs no quotes.
  const std::wstring argument = win::Replace(win::ArgumentText(), L"\"", L"");
  if (common::RemoveVerbIfAsked(verb, argument)) return 0;
  Window window(argument.empty() ? argument : win::FullPath(argument));
  return ui::Run(window);
}

}  // namespace shred
