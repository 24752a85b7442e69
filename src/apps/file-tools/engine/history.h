// The search texts of earlier searches, which bulkfinder and filequery share.
#pragma once

#include <string>
#include <vector>

namespace file_tools {

class SearchHistory {
 public:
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
};

}  // namespace file_tools
