// The current user's list of programs that Windows refuses to start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace utilities {

struct BarredProgram {
  int number;
  std::wstring file_name;
  bool checked = false;
};

class BarredPrograms {
 public:
  static constexpr int kLastNumber = 1000;
  static constexpr win::Status kListFull{ERROR_NO_MORE_ITEMS};

  BarredPrograms() { Load(); }

  // From the highest number down.
  std::vector<BarredProgram>& entries() { return entries_; }

  // Both load the list again. The second deletes all that it can, and gives the first failure.
  win::Status Add(std::wstring_view path);
  win::Status DeleteChecked();

 private:
  void Load();
  win::Result<int> FreeNumber() const;
  win::Status Write(std::wstring_view file_name) const;

  std::vector<BarredProgram> entries_;
  int highest_number_ = 0;  // Never falls, so a deleted entry's number is not given out again.
};

}  // namespace utilities
