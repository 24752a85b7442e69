// Removes problems from the registry, backup first.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "apps/registry-cleaner/engine/backup_reader.h"
#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/engine/problem.h"
#include "win/status.h"

namespace registry_cleaner {

struct FixResult {
  size_t fixed = 0;
  size_t failed = 0;
  size_t skipped = 0;
  win::Status backup = {};
};

// The longest backup line that a fix writes. A longer one would not be read back, and a rewrite of
// the pair after a deletion puts an outcome of a few words in place of each item's risk level.
inline constexpr size_t kLongestFixLine = BackupReader::kLongestLine - 4096;

// Writes the pair at `backup_path`, deletes the checked problems and sets every outcome. When the
// pair cannot be written, nothing is deleted. An entry that has changed since the scan, or whose
// file is back, stays and counts as failed.
FixResult FixCheckedProblems(std::span<Problem> problems,
                             const std::function<bool(size_t index)>& is_checked,
                             const std::wstring& backup_path, const BackupOrigin& origin);

}  // namespace registry_cleaner
