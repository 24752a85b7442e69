// What the user has chosen to treat as junk, and to spare. All four cleaners share the files.
#pragma once

#include <bitset>
#include <iterator>
#include <string>

#include "apps/cleaners/frame/catalogue.h"
#include "apps/cleaners/frame/stored_list.h"

namespace cleaners {

enum class Cleaner { kJunk, kShortcuts };

class OptionLists {
 public:
  explicit OptionLists(Cleaner cleaner, const std::wstring& folder = win::ProgramFolder());

  // Reads the three files again, and lays the stored ticks over the catalogue.
  void Load();

  // Why the exceptions or ticks are unknown, if so. A scan would then take what it is to spare.
  std::wstring Trouble() const;

  Cleaner cleaner() const { return cleaner_; }
  // How many rows of the catalogue this cleaner has.
  size_t rows() const;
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
  bool StartsTicked(size_t row) const;
  void ApplyStoredTicks();
  void StoreTicks();

  Cleaner cleaner_;
  std::bitset<std::size(kCatalogue)> ticks_;
  StoredList stored_ticks_;
};

}  // namespace cleaners
