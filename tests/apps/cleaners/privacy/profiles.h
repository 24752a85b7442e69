// A used computer: a profile for each browser and Windows' own traces, among files that must stay.
#pragma once

#include <array>

#include "apps/cleaners/privacy/engine/catalogue.h"
#include "support/files.h"

namespace privacy {

// Removes its files at the end of the scope.
class Profiles {
 public:
  explicit Profiles(const Folders& folders);
  ~Profiles();

  // Sorted.
  const support::Names& traces(Source source) const { return traces_[static_cast<size_t>(source)]; }
  const support::Names& treasures() const { return treasures_; }
  support::Names AllTraces() const;
  // The one trace whose path ends so.
  std::wstring Trace(std::wstring_view ending) const;

 private:
  std::array<support::Names, kSourceCount> traces_;
  support::Names treasures_;
};

// Those of the paths that exist.
support::Names Present(const support::Names& paths);

}  // namespace privacy
