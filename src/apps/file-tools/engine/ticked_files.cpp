#include "apps/file-tools/engine/ticked_files.h"

#include <algorithm>

#include "apps/file-tools/engine/duplicates.h"
#include "apps/file-tools/engine/file_actions.h"
#include "common/md5_hash.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/shell_file.h"
#include "win/text.h"

namespace file_tools {
namespace {

bool IsGone(const std::wstring& path) { return win::TestPresence(path) == win::Presence::kMissing; }

Fate FateAfter(const win::Removal& removal) {
  if (removal.removed()) return Fate::kGone;
  if (removal.gone()) return Fate::kAlreadyGone;
  if (removal.status.code() == win::kTakenInStead) return Fate::kTakenInStead;
  return IsSpared(removal) ? Fate::kSpared : Fate::kFailed;
}

Fate FateOfUnopened(const win::Status& why) {
  return FateAfter(
      {why.NotFound() ? win::Removal::Outcome::kAlreadyGone : win::Removal::Outcome::kFailed, why});
}

// For a file that may not be removed. One that is not the compared file has not gone either.
Fate FateWhenLeft(const Finding& file) {
  const auto held = win::OpenListedFile(file.listing());
  return held ? Fate::kSpared : FateOfUnopened(held.status());
}

// The source is read through its held handle: its path may lead elsewhere by now.
bool HaveOneContent(HANDLE held, const std::wstring& target) {
  win::UniqueHandle reopened(ReOpenFile(held, GENERIC_READ, win::kShareAll, 0));
  if (!reopened) return false;
  win::File source(std::move(reopened));
  common::MD5Hash md5;
  const std::wstring digest = md5.HashFile(source);
  return !digest.empty() && digest == md5.HashFile(target);
}

}  // namespace

TickedFiles::TickedFiles(const ResultTable& table) {
  for (size_t row = 0; row < table.size(); ++row) {
    const Finding& file = files_.emplace_back(table[row]);
    if (file.ticked) ticked_.push_back(row);
    groups_[file.digest].push_back(row);
  }
  for (auto& [digest, rows] : groups_) {
    std::ranges::sort(rows, {},
                      [&](size_t row) { return std::pair(files_[row].ticked, table.IdOf(row)); });
  }
}

Fate TickedFiles::MoveToFolder(size_t row, const std::wstring& folder, HWND owner) const {
  const std::wstring source = files_[row].path();
  const std::wstring target = win::JoinPath(folder, NameInFolder(row));
  // Held until the source has gone, with the way to it, which the shell takes by path.
  const auto way = win::HoldWay(files_[row].listing());
  if (!way) return FateOfUnopened(way.status());
  auto held = win::OpenListedFile(files_[row].listing(), *way);
  if (!held) return FateOfUnopened(held.status());
  if (!IsAnotherFile(source, target)) return Fate::kFailed;
  const bool taken = !IsGone(target);
  // A host's link of the name would have the copy written over the file that it leads to.
  if (taken && (win::LiesElsewhere(target) || !MayReplace(target, files_[row]))) {
    return Fate::kSpared;
  }
  if (const win::Status copied = win::ShellCopyFile(source, target, owner, &*held); !copied) {
    return copied.code() == win::kTakenInStead ? Fate::kTakenInStead : FateOfUnopened(copied);
  }
  // After its question about a name that is taken, the shell's success does not prove a copy.
  if (taken && !HaveOneContent(held->get(), target)) return Fate::kFailed;
  // Through a handle checked anew: the name may lead to another file by now.
  return FateAfter(RemoveListed(files_[row].listing(), {}));
}

Fate TickedFiles::MoveToRecycleBin(size_t row, HWND owner) const {
  const Finding& file = files_[row];
  return IsRedundant(row) ? FateAfter(RecycleFile(file.listing(), owner)) : FateWhenLeft(file);
}

Fate TickedFiles::DeleteForGood(size_t row) const {
  const Finding& file = files_[row];
  return IsRedundant(row) ? FateAfter(RemoveListed(file.listing(), {})) : FateWhenLeft(file);
}

bool TickedFiles::IsRedundant(size_t row) const {
  const Finding& file = files_[row];
  if (!IsAsCompared(file)) return false;
  const std::vector<size_t>& group = groups_.at(file.digest);
  const auto stays =
      std::ranges::find_if(group, [&](size_t other) { return IsAsCompared(files_[other]); });
  return stays != group.end() && *stays != row && IsAnotherFile(file.path(), files_[*stays].path());
}

bool TickedFiles::MayReplace(const std::wstring& path, const Finding& source) const {
  const std::wstring name = win::FileName(path);
  // A file that was not found is the shell's to ask about.
  return std::ranges::all_of(files_, [&](const Finding& file) {
    if (!win::EqualsNoCase(file.name, name) || IsAnotherFile(path, file.path())) return true;
    return file.digest == source.digest && IsAsCompared(file) && IsAsCompared(source);
  });
}

std::wstring TickedFiles::NameInFolder(size_t row) const {
  const std::wstring& name = files_[row].name;
  const auto place = std::ranges::lower_bound(ticked_, row);
  const bool repeated = place != ticked_.begin() && files_[*std::prev(place)].name == name;
  return repeated ? win::Format(L"{}-{}", row + 1, name) : name;
}

}  // namespace file_tools
