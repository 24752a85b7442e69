#include "apps/cleaners/junk/junk_options.h"

#include <algorithm>

#include "win/text.h"

namespace cleaners {
namespace {

constexpr wchar_t kTicked[] = L"True";
constexpr wchar_t kUnticked[] = L"False";

}  // namespace

JunkOptions::JunkOptions(const std::wstring& folder)
    : user_patterns(win::JoinPath(folder, L"usertype.ini")),
      exceptions(folder),
      stored_ticks_(win::JoinPath(folder, L"deftype.ini")) {
  ApplyStoredTicks();
}

void JunkOptions::Load() {
  user_patterns.Load();
  exceptions.Load();
  stored_ticks_.Load();
  ApplyStoredTicks();
}

void JunkOptions::Tick(size_t row, bool ticked) {
  ticks_[row] = ticked;
  StoreTicks();
}

void JunkOptions::TickAll(bool ticked) {
  ticked ? ticks_.set() : ticks_.reset();
  StoreTicks();
}

std::wstring JunkOptions::Filter() const {
  std::vector<std::wstring> patterns;
  for (size_t row = 0; row < ticks_.size(); ++row) {
    if (ticks_[row]) patterns.emplace_back(kCatalogue[row].pattern);
  }
  patterns.insert(patterns.end(), user_patterns.items().begin(), user_patterns.items().end());
  return win::Join(patterns, L"|");
}

void JunkOptions::ApplyStoredTicks() {
  const std::vector<std::wstring>& lines = stored_ticks_.items();
  for (size_t row = 0; row < ticks_.size(); ++row) {
    ticks_[row] = row >= lines.size() || lines[row] != kUnticked;
  }
}

void JunkOptions::StoreTicks() {
  // Lines beyond our rows are someone else's, and stay.
  std::vector<std::wstring> lines = stored_ticks_.items();
  lines.resize(std::max(lines.size(), ticks_.size()));
  for (size_t row = 0; row < ticks_.size(); ++row) lines[row] = ticks_[row] ? kTicked : kUnticked;
  stored_ticks_.Replace(std::move(lines));
}

}  // namespace cleaners
