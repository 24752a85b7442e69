#include "apps/registry-cleaner/engine/fix.h"

#include <vector>

#include "apps/registry-cleaner/engine/scan.h"
#include "win/exists.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using Outcome = Problem::Outcome;

// A checked problem as the registry holds it now.
struct Target {
  win::KeyPath key;
  std::optional<win::RegValue> value;
  Outcome outcome;  // kOpen when it is to be deleted.
};

// HKEY_CLASSES_ROOT lays the user's classes over the machine's, and a value written to it goes to
// whichever has the key. Where the user's has, only the real place brings a value back as it was.
win::KeyPath RealPlace(const Problem& problem) {
  if (problem.key.root != HKEY_CLASSES_ROOT) return problem.key;
  const std::wstring sub_key = L"Software\\Classes\\" + problem.key.subkey;
  const auto users = win::Key::Open({HKEY_CURRENT_USER, sub_key});
  if (!users) return problem.key;
  return {users->HasValue(problem.value.name) ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE, sub_key};
}

Outcome AfterFailure(win::Status status) {
  return status.NotFound() ? Outcome::kFixed : Outcome::kFailed;
}

Target ReadWholeKey(const win::KeyPath& path) {
  const auto key = win::Key::Open(path);
  if (!key) return {path, std::nullopt, AfterFailure(key.status())};
  const auto default_value = key->Read(L"");
  const bool complete =
      (default_value || default_value.status().NotFound()) && HasNoNamedValue(path);
  return {path, default_value ? std::optional(*default_value) : std::nullopt,
          complete ? Outcome::kOpen : Outcome::kFailed};
}

Target Read(const Problem& problem, const win::KeyPath& key) {
  if (problem.IsWholeKey()) return ReadWholeKey(key);
  const auto value = win::ReadRegValue(key, problem.value.name);
  if (!value) return {key, problem.value, AfterFailure(value.status())};
  return {key, *value, *value == problem.value ? Outcome::kOpen : Outcome::kFailed};
}

BackupItem ItemFor(const Problem& problem, const Target& target) {
  return BackupItem::For(win::RootKeyName(target.key.root), {target.key.subkey, target.value},
                         common::TextOf(RiskText(problem.risk)),
                         problem.IsWholeKey() ? std::wstring(kWholeKeyDescription)
                                              : common::TextOf(CategoryTitle(problem.category)));
}

// Whether its backup line can be read back. No line is shorter in UTF-8 than in the code page.
// Only a whole key's default value, which the scan never looked at, can come near.
bool FitsBackupLine(const BackupItem& item) {
  return win::ToUtf8(FormatItemLine(item)).size() <= kLongestFixLine;
}

// Writing the backup takes time, in which a program may be installed or an entry rewritten.
Outcome DeleteIfStillDead(const Problem& problem, const Target& saved, win::PresenceTester& paths) {
  const Target now = Read(problem, saved.key);
  if (now.outcome != Outcome::kOpen) return now.outcome;
  const bool revived =
      !problem.dead_path.empty() && paths.Test(problem.dead_path) != win::Presence::kMissing;
  if (revived || now.value != saved.value) return Outcome::kFailed;
  const win::Status status = problem.IsWholeKey()
                                 ? win::DeleteRegKey(saved.key)
                                 : win::DeleteRegValue(saved.key, problem.value.name);
  return status ? Outcome::kFixed : AfterFailure(status);
}

}  // namespace

FixResult FixCheckedProblems(std::span<Problem> problems,
                             const std::function<bool(size_t index)>& is_checked,
                             const std::wstring& backup_path, const BackupOrigin& origin) {
  std::vector<std::pair<Problem*, Target>> checked;
  std::vector<BackupItem> items;
  for (size_t i = 0; i < problems.size(); ++i) {
    Problem& problem = problems[i];
    problem.outcome = Outcome::kSkipped;
    if (!is_checked(i)) continue;
    Target target = Read(problem, RealPlace(problem));
    BackupItem item = ItemFor(problem, target);
    if (!FitsBackupLine(item)) {
      // It could not be restored, so it stays.
      checked.emplace_back(&problem, Target{target.key, std::nullopt, Outcome::kFailed});
      continue;
    }
    items.push_back(std::move(item));
    checked.emplace_back(&problem, std::move(target));
  }

  FixResult result{.skipped = problems.size() - checked.size(),
                   .backup = DoBackUP(backup_path, items, origin)};
  win::PresenceTester paths;
  for (const auto& [problem, target] : checked) {
    Outcome outcome = result.backup ? target.outcome : Outcome::kFailed;
    if (outcome == Outcome::kOpen) outcome = DeleteIfStillDead(*problem, target, paths);
    problem->outcome = outcome;
    ++(outcome == Outcome::kFixed ? result.fixed : result.failed);
  }
  return result;
}

}  // namespace registry_cleaner
