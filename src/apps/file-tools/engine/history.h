// The search texts of earlier searches, which bulkfinder and filequery share.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace file_tools {

class SearchHistory {
 public:
  // The box fills at once with that many. A file with more lines keeps half of them from its start
  // and half from its end, where the newest are, whatever damage lies before them.
  static constexpr size_t kMostEntries = 1000;
  // Longer than an edit box takes from the keyboard: a damaged line, not a search text, as is one
  // that holds a NUL.
  static constexpr size_t kLongestEntry = 32767;

  // "sHistory.hst" in the program folder.
  static std::wstring SharedFile();

  // A file that cannot be read is an empty history.
  explicit SearchHistory(std::wstring file = SharedFile());

  const std::vector<std::wstring>& entries() const { return entries_; }

  // Makes the text the last entry and saves. The file is written last entry first and read in its
  // own order, so the next start shows this text on top.
  void Remember(const std::wstring& text);

 private:
  std::wstring file_;
  std::vector<std::wstring> entries_;
  // The entries read from the file come first; the one in their middle is the oldest known.
  size_t read_ = 0;
};

}  // namespace file_tools
