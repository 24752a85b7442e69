// Finds the files of equal size and equal MD5 digest. It never ticks the only copy of anything:
// each group keeps one file unticked, and its members are different files that were read in full.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "apps/file-tools/engine/finding.h"

namespace file_tools {

// Largest first, equal sizes in the order found. Drops what cannot have a duplicate without
// opening it: an empty file, a path that was found before, a size that no other file has.
void KeepComparable(std::vector<Finding>& candidates);

struct CompareCallbacks {
  // The file to keep, and then its ticked copies.
  std::function<void(std::vector<Finding>)> on_group;
  // Often, with the count of candidates dealt with: pump messages here, and answer false to stop.
  std::function<bool(size_t done)> keep_going = [](size_t) { return true; };
};

// Takes what `KeepComparable` has left, and reads each file once.
void FindDuplicates(std::span<const Finding> candidates, const CompareCallbacks& callbacks);

// Whether a member of a group is still the file that was read, reached as the search reached it,
// with the size and the time stamp that it had then.
bool IsAsCompared(const Finding& file);

// The lines of the clock that runs during the compare.
std::wstring ElapsedTimeText(uint64_t seconds);
std::wstring RemainingTimeText(uint64_t elapsed_seconds, size_t done, size_t total);

}  // namespace file_tools
