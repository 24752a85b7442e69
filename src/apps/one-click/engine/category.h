// The five things that the one-click scan looks at.
#pragma once

#include <array>
#include <vector>

#include "common/one_click.h"

namespace quickaudit {

namespace exchange = common::one_click;

// In the order of the window's rows.
enum Category { kDisk, kRegistry, kShortcuts, kPrivacy, kBooster };

inline constexpr std::array kCategories = {kDisk, kRegistry, kShortcuts, kPrivacy, kBooster};
// Those that have a hidden cleaner, in the order in which they are told to fix.
inline constexpr std::array kCleaned = {kShortcuts, kRegistry, kDisk, kPrivacy};
// Those that the scan waits for, and that can be skipped.
inline constexpr std::array kScanned = {kDisk, kRegistry, kShortcuts};

template <class T>
using PerCategory = std::array<T, kCategories.size()>;
using Selection = std::vector<Category>;

// Not for the booster, which is driven by its command line.
constexpr const exchange::Channel& ChannelOf(Category category) {
  constexpr std::array kChannels = {&exchange::kJunk, &exchange::kRegistry, &exchange::kShortcuts,
                                    &exchange::kPrivacy};
  return *kChannels.at(category);
}

}  // namespace quickaudit
