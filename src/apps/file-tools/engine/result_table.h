// The findings of a search in the order in which they are shown.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "apps/file-tools/engine/finding.h"
#include "apps/file-tools/engine/sort_keys.h"

namespace file_tools {

struct SortOrder {
  Field field;
  bool ascending = true;
};

class ResultTable {
 public:
  // Names a finding wherever sorting puts it.
  using Id = uint32_t;

  // The finding becomes a row at the next `Publish`, so rows never move behind a list's back.
  void Add(Finding finding) { findings_.push_back(std::move(finding)); }
  bool has_unpublished() const { return findings_.size() > rows_.size(); }
  // New rows go to the end or, once the table has been sorted, to their place in that order.
  void Publish();
  // Keeps the sort order for the rows to come.
  void Clear();

  // On values, never on the texts of cells. Equal rows keep their order.
  void Sort(SortOrder order);
  const std::optional<SortOrder>& order() const { return order_; }

  size_t size() const { return rows_.size(); }
  Finding& operator[](size_t row) { return findings_[rows_[row]]; }
  const Finding& operator[](size_t row) const { return findings_[rows_[row]]; }
  Id IdOf(size_t row) const { return rows_[row]; }
  // None once the table has been cleared.
  Finding* ById(Id id) { return id < findings_.size() ? &findings_[id] : nullptr; }
  uint64_t TotalSize() const;

 private:
  void SortFrom(size_t first_unsorted);
  void MakeMissingKeys(SortKeys& keys, Field field) const;

  std::deque<Finding> findings_;  // By id, as are the keys.
  // A name's key is costly and shared with no neighbour, so it is made as its row arrives, and a
  // click on the heading of a long list does not stall the window.
  SortKeys name_keys_;
  SortKeys other_keys_;  // For the field of `order_`.
  std::vector<Id> rows_;
  std::optional<SortOrder> order_;
};

}  // namespace file_tools
