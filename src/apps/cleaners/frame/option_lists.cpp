#include "apps/cleaners/frame/option_lists.h"

#include <algorithm>

#include "win/text.h"

namespace cleaners {
namespace {

constexpr wchar_t kTicked[] = L"True";
constexpr wchar_t kUnticked[] = L"False";

constexpr size_t kShortcutCleanerRows = 55;
constexpr std::wstring_view kUntickedInShortcutCleaner[] = {L"*.tmp", L"*.bak", L"*.temp"};

}  // namespace

OptionLists::OptionLists(Cleaner cleaner, const std::wstring& folder)
    : user_patterns(win::JoinPath(folder, L"usertype.ini")),
      exceptions(folder),
      cleaner_(cleaner),
      stored_ticks_(win::JoinPath(folder, L"deftype.ini")) {
  ApplyStoredTicks();
}

void OptionLists::Load() {
  user_patterns.Load();
  exceptions.Load();
  stored_ticks_.Load();
  ApplyStoredTicks();
}

std::wstring OptionLists::Trouble() const {
  for (const StoredList* list : {static_cast<const StoredList*>(&exceptions), &stored_ticks_}) {
    if (!list->trouble().empty()) return list->trouble();
  }
  return {};
}

size_t OptionLists::rows() const {
  return cleaner_ == Cleaner::kJunk ? std::size(kCatalogue) : kShortcutCleanerRows;
}

void OptionLists::Tick(size_t row, bool ticked) {
  ticks_[row] = ticked;
  StoreTicks();
}

void OptionLists::TickAll(bool ticked) {
  ticked ? ticks_.set() : ticks_.reset();
  StoreTicks();
}

std::wstring OptionLists::Filter() const {
  std::vector<std::wstring> patterns;
  for (size_t row = 0; row < rows(); ++row) {
    if (ticks_[row]) patterns.emplace_back(kCatalogue[row].pattern);
  }
  patterns.insert(patterns.end(), user_patterns.items().begin(), user_patterns.items().end());
  return win::Join(patterns, L"|");
}

bool OptionLists::StartsTicked(size_t row) const {
  return cleaner_ == Cleaner::kJunk ||
         std::ranges::count(kUntickedInShortcutCleaner, kCatalogue[row].pattern) == 0;
}

void OptionLists::ApplyStoredTicks() {
  const std::vector<std::wstring>& lines = stored_ticks_.items();
  for (size_t row = 0; row < rows(); ++row) {
    const std::wstring_view line = row < lines.size() ? lines[row] : std::wstring_view();
    ticks_[row] = line == kTicked || (line != kUnticked && StartsTicked(row));
  }
}

void OptionLists::StoreTicks() {
  if (!stored_ticks_.trouble().empty()) return;
  // Lines beyond our rows are the other cleaner's, and stay.
  std::vector<std::wstring> lines = stored_ticks_.items();
  lines.resize(std::max(lines.size(), rows()));
  for (size_t row = 0; row < rows(); ++row) lines[row] = ticks_[row] ? kTicked : kUnticked;
  stored_ticks_.Replace(std::move(lines));
}

}  // namespace cleaners
