#include "apps/registry-cleaner/engine/fix.h"

#include <vector>

#include "apps/registry-cleaner/engine/scan.h"

namespace registry_cleaner {
namespace {

using Outcome = Problem::Outcome;

// A checked problem as the registry holds it now.
struct Target {
  Entry entry;
  Outcome outcome;  // kOpen when it is to be deleted.
};

Target ReadWholeKey(const Problem& problem) {
  Entry entry{problem.key.subkey};
  const auto key = win::Key::Open(problem.key);
  if (!key) return {entry, key.status().NotFound() ? Outcome::kFixed : Outcome::kFailed};
  const auto default_value = key->Read(L"");
  if (default_value) entry.value = *default_value;
  const bool complete =
      (default_value || default_value.status().NotFound()) && HasNoNamedValue(problem.key);
  return {entry, complete ? Outcome::kOpen : Outcome::kFailed};
}

Target ReadValue(const Problem& problem) {
  const auto value = win::ReadRegValue(problem.key, problem.value.name);
  if (!value) {
    return {{problem.key.subkey, problem.value},
            value.status().NotFound() ? Outcome::kFixed : Outcome::kFailed};
  }
  return {{problem.key.subkey, *value},
          *value == problem.value ? Outcome::kOpen : Outcome::kFailed};
}

BackupItem ItemFor(const Problem& problem, const Entry& entry) {
  return BackupItem::For(win::RootKeyName(problem.key.root), entry,
                         common::TextOf(RiskText(problem.risk)),
                         problem.IsWholeKey() ? std::wstring(kWholeKeyDescription)
                                              : common::TextOf(CategoryTitle(problem.category)));
}

Outcome Delete(const Problem& problem) {
  const win::Status status = problem.IsWholeKey()
                                 ? win::DeleteRegKey(problem.key)
                                 : win::DeleteRegValue(problem.key, problem.value.name);
  return status || status.NotFound() ? Outcome::kFixed : Outcome::kFailed;
}

}  // namespace

FixResult FixCheckedProblems(std::span<Problem> problems,
                             const std::function<bool(size_t index)>& is_checked,
                             const std::wstring& backup_path, const BackupOrigin& origin) {
  std::vector<BackupItem> items;
  for (size_t i = 0; i < problems.size(); ++i) {
    Problem& problem = problems[i];
    problem.outcome = Outcome::kSkipped;
    if (!is_checked(i)) continue;
    const Target target = problem.IsWholeKey() ? ReadWholeKey(problem) : ReadValue(problem);
    problem.outcome = target.outcome;
    items.push_back(ItemFor(problem, target.entry));
  }

  FixResult result{.backup = DoBackUP(backup_path, items, origin)};
  for (Problem& problem : problems) {
    if (problem.outcome == Outcome::kSkipped) {
      ++result.skipped;
      continue;
    }
    if (!result.backup) problem.outcome = Outcome::kFailed;
    if (problem.outcome == Outcome::kOpen) problem.outcome = Delete(problem);
    ++(problem.outcome == Outcome::kFixed ? result.fixed : result.failed);
  }
  return result;
}

}  // namespace registry_cleaner
