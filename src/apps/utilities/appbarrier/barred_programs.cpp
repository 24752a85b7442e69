#include "apps/utilities/appbarrier/barred_programs.h"

#include <algorithm>

#include "apps/utilities/policy.h"
#include "common/advanced_registry.h"
#include "win/path.h"
#include "win/text.h"

namespace utilities {
namespace {

win::KeyPath ListKey() { return ExplorerPolicies().Child(L"DisAllowRun"); }

// 0 for a name that is not exactly one of the list's numbers.
int NumberOf(const std::wstring& name) {
  const int64_t number = win::ParseInt(name).value_or(0);
  const bool listed = number >= 1 && number <= BarredPrograms::kLastNumber;
  return listed && name == std::to_wstring(number) ? static_cast<int>(number) : 0;
}

}  // namespace

win::Status BarredPrograms::Add(std::wstring_view path) {
  const win::Status written = Write(win::FileName(path));
  Load();
  return written;
}

win::Status BarredPrograms::DeleteChecked() {
  win::Status first_failure;
  for (const BarredProgram& entry : entries_) {
    if (!entry.checked) continue;
    const win::Status deleted = DeletePolicy(ListKey(), std::to_wstring(entry.number));
    if (first_failure.ok()) first_failure = deleted;
  }
  Load();
  return first_failure;
}

void BarredPrograms::Load() {
  entries_.clear();
  const win::Result<win::Key> key = win::Key::Open(ListKey());
  if (!key) return;
  for (const win::RegValue& value : key->Values()) {
    const int number = NumberOf(value.name);
    std::wstring file_name = win::Trim(value.Text());
    if (number == 0 || file_name == common::kRegistryReadError) continue;
    entries_.push_back({number, std::move(file_name)});
    highest_number_ = std::max(highest_number_, number);
  }
  std::ranges::sort(entries_, std::greater(), &BarredProgram::number);
}

win::Result<int> BarredPrograms::FreeNumber() const {
  // The key is asked afresh, so that an entry which the list does not show is never overwritten.
  const win::Result<win::Key> key = win::Key::Open(ListKey());
  if (!key && !key.status().NotFound()) return key.status();
  for (int step = 0; step < kLastNumber; ++step) {
    const int number = (highest_number_ + step) % kLastNumber + 1;
    if (!key || !key->HasValue(std::to_wstring(number))) return number;
  }
  return kListFull;
}

win::Status BarredPrograms::Write(std::wstring_view file_name) const {
  const win::Result<int> number = FreeNumber();
  if (!number) return number.status();
  const win::Status switched_on = win::WriteRegDword(ExplorerPolicies(), L"DisallowRun", 1);
  if (!switched_on) return switched_on;
  return win::WriteRegString(ListKey(), std::to_wstring(*number), file_name);
}

}  // namespace utilities
