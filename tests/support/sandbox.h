// Tests and benchmarks delete files and registry keys, so they run nowhere but in the sandbox.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace support {

inline constexpr wchar_t kSuiteFolder[] = L"C:\\Suite";
inline constexpr wchar_t kTestsFolder[] = L"C:\\Tests";
inline constexpr wchar_t kShotsFolder[] = L"C:\\Shots";

inline void RequireSandbox() {
  const bool marked = GetFileAttributesW(L"C:\\sandbox.marker") != INVALID_FILE_ATTRIBUTES;
  const bool sees_host = (GetLogicalDrives() & (1u << ('Z' - 'A'))) != 0;
  if (marked && !sees_host) return;
  std::fputs("Refusing to run outside the sandbox. Use scripts/test or scripts/bench.\n", stderr);
  std::exit(2);
}

}  // namespace support
