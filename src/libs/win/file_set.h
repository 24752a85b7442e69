// Recognises a file that is met again under another path: through a link, a substituted drive or
// a second name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "win/file.h"

namespace win {

class FileSet {
 public:
  // Takes an open file and its path. True only when it is certain that the set does not hold it.
  [[nodiscard]] bool Insert(const File& file, std::wstring_view path);

 private:
  // Asking for a file's volume costs far more than asking for its index on that volume, and is
  // only needed when two indexes are equal.
  std::unordered_multimap<uint64_t, std::wstring> paths_by_index_;
};

}  // namespace win
