#include "win/walk.h"

#include <winternl.h>

#include <algorithm>

#include "win/drives.h"
#include "win/exists.h"
#include "win/find_data.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/seam.h"
#include "win/text.h"

namespace win {
namespace {

// Keeps its own stack of folders: a hostile tree can be deeper than the thread's stack allows.
class Walker {
 public:
  explicit Walker(const WalkOptions& options) : options_(options) {}

  Status Run(const std::wstring& start) {
    const Status entered = Enter(start);
    while (!stack_.empty() && !stopped_) {
      Folder& folder = stack_.back();
      if (folder.listing || folder.has_records) {
        ReadNext(folder);
      } else if (folder.next_waiting < folder.waiting.size()) {
        Enter(folder.prefix + folder.waiting[folder.next_waiting++]).Ignore();
      } else {
        if (options_.on_leave) options_.on_leave(folder.path);
        stack_.pop_back();
      }
    }
    return stopped_ ? Status(ERROR_CANCELLED) : entered;
  }

 private:
  struct Folder {
    std::wstring path;
    std::wstring prefix;  // the path with one "\" at its end
    FindHandle listing = {};
    bool first_is_read = true;
    std::vector<std::wstring> waiting = {};  // subfolders to enter after the listing
    size_t next_waiting = 0;
    // A listing with ids reads the folder's records whole, a batch at a time, before it gives the
    // first: only then is it known which names there Wine shows alike.
    std::vector<std::vector<uint64_t>> batches = {};  // 8-byte aligned, as the records are
    size_t next_batch = 0;
    size_t next_record = 0;
    bool has_records = false;
    Status end = {};  // where the reading stopped short, told after the records read
    uint64_t index = 0;
    uint64_t read_at = 0;              // when the reading began, in the ticks of a FILETIME
    std::vector<uint64_t> alike = {};  // the `ShownHash` of the names met more than once, sorted
  };

  // False when the folder or entry is not to be gone into.
  bool Obey(Step step) {
    stopped_ = step == Step::kStop;
    return step == Step::kContinue;
  }

  Status Enter(const std::wstring& path) {
    if (options_.on_enter && !Obey(options_.on_enter(path))) return {};
    Folder folder = {path, JoinPath(path, {})};
    Status status = options_.file_ids ? OpenWithIds(folder) : OpenFind(folder);
    // An empty root has not even a "." to find.
    if (status.code() == ERROR_FILE_NOT_FOUND && IsFolder(path)) status = {};
    // Wine says only that the host failed where the host's own limit of a path is passed.
    if (status.code() == ERROR_GEN_FAILURE && path.size() > MAX_PATH && seam::UnderWine()) {
      status = Status(ERROR_FILENAME_EXCED_RANGE);
    }
    if (!status && options_.on_unreadable) options_.on_unreadable(path, status);
    stack_.push_back(std::move(folder));
    return status;
  }

  Status OpenFind(Folder& folder) {
    // An empty pattern would list the current folder in its stead.
    std::wstring pattern = ExtendedPath(folder.prefix);
    if (pattern.empty() || pattern.size() >= kLongestPath) {
      return Status(ERROR_FILENAME_EXCED_RANGE);
    }
    pattern += L'*';
    folder.listing.reset(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data_,
                                          FindExSearchNameMatch, nullptr,
                                          FIND_FIRST_EX_LARGE_FETCH));
    return Status::Of(static_cast<bool>(folder.listing));
  }

  Status OpenWithIds(Folder& folder) {
    constexpr size_t kBatchBytes = 16 << 10;
    const std::wstring extended = ExtendedPath(folder.prefix);
    if (extended.empty()) return Status(ERROR_FILENAME_EXCED_RANGE);
    const UniqueHandle directory(CreateFileW(extended.c_str(), FILE_LIST_DIRECTORY,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                             nullptr));
    if (!directory) return Status::LastError();
    // Below the start folder the walk enters no link, so it stays on one volume.
    if (stack_.empty()) {
      BY_HANDLE_FILE_INFORMATION info;
      if (!GetFileInformationByHandle(directory.get(), &info)) return Status::LastError();
      volume_ = info.dwVolumeSerialNumber;
    }
    if (!ReadFileIndex(directory.get(), folder.index)) folder.index = 0;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    folder.read_at = Ticks(now);
    std::vector<uint64_t> hashes;
    Status read;
    for (;;) {
      std::vector<uint64_t> batch(kBatchBytes / sizeof(uint64_t));
      if (read = ReadDirectoryRecords(directory.get(), batch, false); !read) break;
      ForEachRecord(batch, [&](const FILE_ID_FULL_DIR_INFORMATION& record) {
        if (const std::wstring_view name = NameOf(record); name != L"." && name != L"..") {
          hashes.push_back(ShownHash(name));
        }
      });
      folder.batches.push_back(std::move(batch));
    }
    std::ranges::sort(hashes);
    for (size_t at = 1; at < hashes.size(); ++at) {
      if (hashes[at] == hashes[at - 1]) folder.alike.push_back(hashes[at]);
    }
    folder.has_records = !folder.batches.empty();
    if (IsListingEnd(read)) return {};
    if (!folder.has_records) return read;
    folder.end = read;
    return {};
  }

  static std::wstring_view NameOf(const FILE_ID_FULL_DIR_INFORMATION& record) {
    return {record.FileName, record.FileNameLength / sizeof(wchar_t)};
  }

  template <class Visit>
  static void ForEachRecord(const std::vector<uint64_t>& batch, Visit&& visit) {
    const auto* bytes = reinterpret_cast<const std::byte*>(batch.data());
    for (size_t next = 0;;) {
      const auto& record = *reinterpret_cast<const FILE_ID_FULL_DIR_INFORMATION*>(bytes + next);
      visit(record);
      if (record.NextEntryOffset == 0) return;
      next += record.NextEntryOffset;
    }
  }

  static bool IsListingEnd(Status status) {
    return status.code() == ERROR_NO_MORE_FILES || status.code() == ERROR_FILE_NOT_FOUND;
  }

  // Fills `entry_` with the next entry, or ends the listing and gives false.
  bool NextFound(Folder& folder) {
    if (!std::exchange(folder.first_is_read, false) &&
        !FindNextFileW(folder.listing.get(), &data_)) {
      EndListing(folder, Status::LastError());
      return false;
    }
    entry_.path.assign(folder.prefix).append(data_.cFileName);
    CopyFindData(data_, entry_);
    entry_.folder_index = 0;
    entry_.seen_alone = false;
    return true;
  }

  void NextRecord(Folder& folder) {
    std::vector<uint64_t>& batch = folder.batches[folder.next_batch];
    const auto& record = *reinterpret_cast<const FILE_ID_FULL_DIR_INFORMATION*>(
        reinterpret_cast<const std::byte*>(batch.data()) + folder.next_record);
    const std::wstring_view name = NameOf(record);
    entry_.path.assign(folder.prefix).append(name);
    CopyDirectoryRecord(record, volume_, entry_);
    entry_.folder_index = folder.index;
    const uint64_t changed = Ticks(entry_.changed);
    // A name that the reading did not come to may be one shown alike.
    entry_.seen_alone = folder.end.ok() && changed != 0 &&
                        !MayShowTheSameChange(changed, folder.read_at) &&
                        !std::ranges::binary_search(folder.alike, ShownHash(name));
    if (record.NextEntryOffset) {
      folder.next_record += record.NextEntryOffset;
      return;
    }
    batch = {};
    folder.next_record = 0;
    if (++folder.next_batch < folder.batches.size()) return;
    folder.has_records = false;
    folder.batches = {};
    folder.alike = {};
    if (!folder.end.ok()) EndListing(folder, folder.end);
  }

  void EndListing(Folder& folder, Status end) {
    folder.listing.reset();
    if (end.code() != ERROR_NO_MORE_FILES && options_.on_unreadable) {
      options_.on_unreadable(folder.path, end);
    }
  }

  void ReadNext(Folder& folder) {
    if (folder.listing) {
      if (!NextFound(folder)) return;
    } else {
      NextRecord(folder);
    }
    const std::wstring_view name = entry_.name();
    if (name == L"." || name == L"..") return;

    if (options_.on_entry && !Obey(options_.on_entry(entry_))) return;
    if (!options_.recursive || !entry_.IsFolder() || entry_.is_link) return;
    if (options_.descend_at_once) {
      Enter(entry_.path).Ignore();
    } else {
      folder.waiting.emplace_back(name);
    }
  }

  const WalkOptions& options_;
  std::vector<Folder> stack_;
  WIN32_FIND_DATAW data_ = {};
  FileInfo entry_;
  uint32_t volume_ = 0;
  bool stopped_ = false;
};

}  // namespace

Status Walk(std::wstring_view start, const WalkOptions& options) {
  // "\Cache" is what an empty base folder turns into, so only a full path will do.
  const std::wstring folder = WithoutTrailingSlash(OrdinaryPath(start));
  if (!IsFullPath(folder) || ExtendedPath(folder).empty()) return Status(ERROR_BAD_PATHNAME);
  const QuietErrors quiet;
  return Walker(options).Run(WithoutTrailingSlash(OrdinaryPath(ExtendedPath(folder))));
}

Result<std::vector<FileInfo>> ListFolder(std::wstring_view folder) {
  std::vector<FileInfo> entries;
  Status unreadable;
  const auto collect = [&](const FileInfo& entry) {
    entries.push_back(entry);
    return Step::kContinue;
  };
  const Status status =
      Walk(folder, {.on_entry = collect,
                    .on_unreadable = [&](std::wstring_view, Status why) { unreadable = why; },
                    .recursive = false});
  if (!status || !unreadable) return status ? unreadable : status;
  return entries;
}

bool ReachesMaxPathWithin(std::wstring_view folder, size_t length) {
  bool reaches = false;
  const auto measure = [&](const FileInfo& entry) {
    reaches = length + entry.path.size() - folder.size() >= MAX_PATH;
    return reaches ? Step::kStop : Step::kContinue;
  };
  // What could not be read, or what a walk that failed never came to, may hold one.
  const Status walked = Walk(
      folder,
      {.on_entry = measure, .on_unreadable = [&](std::wstring_view, Status) { reaches = true; }});
  return reaches || !walked;
}

Status ReachWithoutLink(std::wstring_view path, size_t walked) {
  for (size_t end = path.find(L'\\', walked); end != path.npos; end = path.find(L'\\', end + 1)) {
    const Result<FileInfo> folder = QueryFile(path.substr(0, end));
    if (!folder &&
        (folder.status().NotFound() || folder.status().code() == ERROR_FILENAME_EXCED_RANGE)) {
      return folder.status();
    }
    if (!folder || !folder->IsFolder() || folder->is_link) return Status(ERROR_FILE_INVALID);
  }
  return {};
}

}  // namespace win
