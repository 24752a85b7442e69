// What `cRegistry` and `CEnvironment` throw.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

#include "win/path.h"

namespace privacy {

struct ClassError : std::exception {
  explicit ClassError(uint32_t number) : number(number) {}
  ClassError(uint32_t number, const wchar_t* class_name, std::wstring description)
      : number(number),
        source(win::FileStem(win::ProgramPath()) + L'.' + class_name),
        description(std::move(description)) {}

  uint32_t number;
  std::wstring source;  // "tracewipe.cRegistry"
  std::wstring description;
};

}  // namespace privacy
