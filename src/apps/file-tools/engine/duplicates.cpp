#include "apps/file-tools/engine/duplicates.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "common/md5_hash.h"
#include "win/file_set.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/regional.h"
#include "win/text.h"

namespace file_tools {
namespace {

// The leading files that have the size of the first.
template <class T>
std::span<T> FirstRun(std::span<T> files) {
  const auto differs = [&](const Finding& file) { return file.size != files.front().size; };
  return {files.begin(), std::ranges::find_if(files, differs)};
}

// The same file is known by its id; the rest tells whether it was written to.
bool HasStamp(HANDLE open, const Finding& file) {
  FILETIME modified;
  LARGE_INTEGER size;
  return GetFileTime(open, nullptr, nullptr, &modified) &&
         win::Ticks(modified) == win::Ticks(file.modified) && GetFileSizeEx(open, &size) &&
         static_cast<uint64_t>(size.QuadPart) == file.size;
}

class Comparer {
 public:
  explicit Comparer(const CompareCallbacks& callbacks) : callbacks_(callbacks) {}

  // False when the caller has had enough.
  bool CompareRun(std::span<const Finding> run) {
    std::vector<std::vector<Finding>> groups;  // In the order of their first files.
    std::unordered_map<std::wstring, size_t> group_of_digest;
    win::FileSet seen;
    for (Finding file : run) {
      if (!KeepGoing()) return false;
      const bool read = ReadIfNew(file, seen);
      ++done_;
      if (!read) continue;
      const auto [place, is_first] = group_of_digest.try_emplace(file.digest, groups.size());
      if (is_first) groups.emplace_back();
      file.is_copy = file.ticked = !is_first;
      groups[place->second].push_back(std::move(file));
    }
    for (std::vector<Finding>& group : groups) {
      if (group.size() > 1) callbacks_.on_group(std::move(group));
    }
    return KeepGoing();
  }

 private:
  bool KeepGoing() { return going_ = going_ && callbacks_.keep_going(done_); }

  // Sets the digest. False for a file that cannot be read or changes meanwhile, for one that is
  // not the file that the search listed, and for one that was met under another path: a link, a
  // substituted drive or a second name would otherwise make a file its own duplicate.
  bool ReadIfNew(Finding& file, win::FileSet& seen) {
    const std::wstring path = file.path();
    win::Result<win::File> open = win::File::Open(path);
    if (!open || !listed_.Check(open->get(), file.listing()) || !seen.Insert(*open, path)) {
      return false;
    }
    // A folder listing's time stamp can lag behind the file's own.
    if (!GetFileTime(open->get(), nullptr, nullptr, &file.modified)) return false;
    file.digest = md5_.HashFile(*open, [this] { return KeepGoing(); });
    return !file.digest.empty() && HasStamp(open->get(), file);
  }

  const CompareCallbacks& callbacks_;
  win::ListedFiles listed_;
  common::MD5Hash md5_;
  size_t done_ = 0;
  bool going_ = true;
};

}  // namespace

void KeepComparable(std::vector<Finding>& candidates) {
  std::ranges::stable_sort(candidates, std::greater{}, &Finding::size);
  std::vector<Finding> kept;
  for (std::span rest(candidates); !rest.empty() && rest.front().size > 0;) {
    const std::span run = FirstRun(rest);
    rest = rest.subspan(run.size());
    std::set<std::wstring, win::LessNoCase> paths;
    for (Finding& file : run) {
      if (paths.insert(file.path()).second) kept.push_back(std::move(file));
    }
    if (paths.size() == 1) kept.pop_back();
  }
  candidates = std::move(kept);
}

void FindDuplicates(std::span<const Finding> candidates, const CompareCallbacks& callbacks) {
  Comparer comparer(callbacks);
  while (!candidates.empty()) {
    const std::span run = FirstRun(candidates);
    if (!comparer.CompareRun(run)) return;
    candidates = candidates.subspan(run.size());
  }
}

bool IsAsCompared(const Finding& file) {
  const win::Result<win::UniqueHandle> open = win::OpenListedFile(file.listing());
  return open && HasStamp(open->get(), file);
}

std::wstring ElapsedTimeText(uint64_t seconds) {
  return win::Format(L"Elapsed time  : {} m : {} s",
                     seconds < 60 ? L"00" : std::to_wstring(seconds / 60),
                     seconds == 0 ? L"00" : std::to_wstring(seconds % 60));
}

std::wstring RemainingTimeText(uint64_t elapsed_seconds, size_t done, size_t total) {
  if (done >= total) return L"Remaining time  : 0 m : 00 s";
  const uint64_t left = elapsed_seconds * (total - done) / std::max<size_t>(done, 1);
  if (left < 60) return win::Format(L"Remaining time  : {} s", left);
  return win::Format(L"Remaining time  : {} m : {} s", left / 60, left % 60);
}

}  // namespace file_tools
