// A downloaded setup whose Authenticode signature has been checked: the only kind that is run.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "win/handle.h"
#include "win/status.h"

namespace utilities {

class VerifiedSetup {
 public:
  // Succeeds only for a valid signature whose certificate has the common name `publisher`, and
  // never for an empty name. While the result lives, nobody can change or replace the file.
  static win::Result<VerifiedSetup> Verify(const std::wstring& path, std::wstring_view publisher);

  win::Status Run() const;

 private:
  VerifiedSetup(std::wstring path, win::UniqueHandle lock)
      : path_(std::move(path)), lock_(std::move(lock)) {}

  std::wstring path_;
  win::UniqueHandle lock_;
};

}  // namespace utilities
