// What the user has chosen to treat as junk. Both builds of the cleaner read the same files.
#pragma once

#include <bitset>
#include <iterator>
#include <string>

#include "apps/cleaners/frame/stored_list.h"
#include "apps/cleaners/junk/catalogue.h"
#include "common/settings.h"

namespace cleaners {

// "1" or "0".
inline constexpr common::Setting kAddZeroSizeFiles = {L"Quorvanex", L"PC Vorlen 2013", L"junkwipe"};

class JunkOptions {
 public:
  explicit JunkOptions(const std::wstring& folder = win::ProgramFolder());

  // Reads the three files again, and lays the stored ticks over the catalogue.
  void Load();

  bool ticked(size_t row) const { return ticks_[row]; }
  // These two store the ticks.
  void Tick(size_t row, bool ticked);
  void TickAll(bool ticked);
  // Lasts until the next Load().
  void TickAllForFullScan() { ticks_.set(); }

  // User patterns alone start no scan.
  bool CanScan() const { return ticks_.any(); }
  // The ticked patterns, then the user's, joined with "|".
  std::wstring Filter() const;

  StoredList user_patterns;
  Exceptions exceptions;

 private:
  void ApplyStoredTicks();
  void StoreTicks();

  std::bitset<std::size(kCatalogue)> ticks_;
  StoredList stored_ticks_;
};

}  // namespace cleaners
