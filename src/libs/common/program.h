// What every program does first.
//
//   int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
//     const common::Program program({.language = common::LanguagePlace::kSettings});
//     ExampleWindow window;
//     return ui::Run(window);
//   }
#pragma once

#include <optional>
#include <string>

#include "common/language.h"
#include "win/com.h"

namespace common {

class Program {
 public:
  struct Args {
    std::optional<LanguagePlace> language;  // None for a program that has no translated texts.
    std::wstring title;                     // Of its message boxes; by default "PC Vorlen".
  };

  explicit Program(const Args& args);

 private:
  win::ComScope com_;
};

}  // namespace common
