// Facts about the running system. Failures throw `ClassError`.
#pragma once

#include <windows.h>

#include <string>

namespace privacy {

class CEnvironment {
 public:
  enum class RunMode { kOwnProgram = 1, kInsideHost = 2, kUnknown = 3 };

  static std::wstring ComputerName();
  static std::wstring UserName();
  static std::wstring Osname();
  static std::wstring Path();
  // Empty when the system reports none. Only the temporary folder ends in "\".
  static std::wstring SystemDirectory();
  static std::wstring TempDirectory();
  static std::wstring WindowsDirectory();
  // The host's file name is given in upper case.
  static RunMode AppRunMode(const std::wstring& host_exe_name);

  // <windows.h> adds a "W" to these two names, here and at their callers alike.
  // Replaces each %NAME% in the text.
  static std::wstring GetEnvironmentVariable(const std::wstring& text);
  static void SetEnvironmentVariable(const std::wstring& name, const std::wstring& value);
};

}  // namespace privacy
