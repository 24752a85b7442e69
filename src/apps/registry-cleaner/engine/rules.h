// Decides whether a value that a search has matched points to something that is gone. When in
// doubt, it does not.
#pragma once

#include <optional>
#include <string>

#include "apps/registry-cleaner/engine/categories.h"
#include "apps/registry-cleaner/engine/path_tests.h"
#include "win/registry.h"

namespace registry_cleaner {

struct Verdict {
  Risk risk;
  std::wstring dead_path = {};  // Empty when the entry is useless for another reason.
};

class Rules {
 public:
  explicit Rules(const SystemFolders& folders) : folders_32_(folders.For32Bit()), paths_(folders) {}

  // Nothing for a value to keep. `matched` says whether its name or its data matched.
  std::optional<Verdict> Judge(const Search& search, const win::RegValue& value, Match matched);

 private:
  SystemFolders folders_32_;
  PathTester paths_;
};

}  // namespace registry_cleaner
