#include "apps/cleaners/frame/stored_list.h"

#include <algorithm>

#include "win/exists.h"
#include "win/text.h"

namespace cleaners {

StoredList::StoredList(std::wstring path, common::LoneLineFeed line_feed)
    : path_(std::move(path)), line_feed_(line_feed) {
  Load();
}

void StoredList::Load() {
  if (unsaved_) return;
  auto read = common::ReadListFile(path_, line_feed_);
  if (read || read.status().NotFound() || win::IsFolder(path_)) {
    items_ = std::move(read).value_or({});
    known_ = true;
    trouble_.clear();
  } else if (!known_) {
    trouble_ = path_ + L"\r\n" + read.status().Text();
  }
}

void StoredList::Add(std::wstring item) {
  if (!IsKnown()) return;
  items_.push_back(std::move(item));
  Save();
}

void StoredList::Remove(size_t index) {
  if (index >= items_.size()) return;
  items_.erase(items_.begin() + static_cast<ptrdiff_t>(index));
  Save();
}

void StoredList::Replace(std::vector<std::wstring> items) {
  if (!IsKnown()) return;
  items_ = std::move(items);
  Save();
}

bool StoredList::IsKnown() {
  if (!known_) Load();
  return known_;
}

void StoredList::Save() { unsaved_ = !common::SaveListFile(path_, items_); }

bool Exceptions::Protects(std::wstring_view path) const {
  return std::ranges::any_of(items(), [&](const std::wstring& exception) {
    return !exception.empty() && win::ContainsNoCase(path, exception);
  });
}

}  // namespace cleaners
