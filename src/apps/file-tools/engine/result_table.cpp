#include "apps/file-tools/engine/result_table.h"

#include <algorithm>

#include "win/regional.h"

namespace file_tools {
namespace {

// Null for a field that is a number.
const std::wstring* TextIn(const Finding& finding, Field field) {
  switch (field) {
    case Field::kName:
      return &finding.name;
    case Field::kFolder:
      return finding.folder.get();
    case Field::kDigest:
      return &finding.digest;
    case Field::kType:
      return &finding.type;
    default:
      return nullptr;
  }
}

}  // namespace

void ResultTable::Publish() {
  const size_t published = rows_.size();
  for (size_t id = published; id < findings_.size(); ++id) rows_.push_back(static_cast<Id>(id));
  MakeMissingKeys(name_keys_, Field::kName);
  if (order_) SortFrom(published);
}

void ResultTable::Clear() {
  findings_.clear();
  name_keys_.Clear();
  other_keys_.Clear();
  rows_.clear();
}

void ResultTable::Sort(SortOrder order) {
  if (order_ && order_->field != order.field) other_keys_.Clear();
  order_ = order;
  SortFrom(0);
}

uint64_t ResultTable::TotalSize() const {
  uint64_t total = 0;
  for (const Finding& finding : findings_) total += finding.size;
  return total;
}

void ResultTable::SortFrom(size_t first_unsorted) {
  SortKeys& keys = order_->field == Field::kName ? name_keys_ : other_keys_;
  MakeMissingKeys(keys, order_->field);
  const auto before = [&keys, ascending = order_->ascending](Id a, Id b) {
    return ascending ? keys.Less(a, b) : keys.Less(b, a);
  };
  const auto middle = rows_.begin() + static_cast<ptrdiff_t>(first_unsorted);
  keys.Sort({middle, rows_.end()}, order_->ascending);
  std::inplace_merge(rows_.begin(), middle, rows_.end(), before);
}

void ResultTable::MakeMissingKeys(SortKeys& keys, Field field) const {
  const std::wstring* previous = nullptr;
  for (size_t id = keys.size(); id < rows_.size(); ++id) {
    const Finding& finding = findings_[id];
    const std::wstring* text = TextIn(finding, field);
    if (!text) {
      keys.AddNumber(field == Field::kSize ? finding.size : win::Ticks(finding.modified));
    } else if (previous && (previous == text || *previous == *text)) {
      keys.RepeatLast();
    } else {
      keys.AddText(*text);
    }
    previous = text;
  }
}

}  // namespace file_tools
