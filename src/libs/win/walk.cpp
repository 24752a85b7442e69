#include "win/walk.h"

#include <winternl.h>

#include "win/drives.h"
#include "win/exists.h"
#include "win/find_data.h"
#include "win/path.h"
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
      if (folder.listing || folder.directory) {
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
    // A listing with ids reads the folder's records a batch at a time.
    UniqueHandle directory = {};
    std::vector<uint64_t> records = {};  // 8-byte aligned, as the records are
    size_t next_record = 0;
    bool has_records = false;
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
    if (!status && options_.on_unreadable) options_.on_unreadable(path, status);
    stack_.push_back(std::move(folder));
    return status;
  }

  Status OpenFind(Folder& folder) {
    folder.listing.reset(FindFirstFileExW((ExtendedPath(folder.prefix) + L'*').c_str(),
                                          FindExInfoBasic, &data_, FindExSearchNameMatch, nullptr,
                                          FIND_FIRST_EX_LARGE_FETCH));
    return Status::Of(static_cast<bool>(folder.listing));
  }

  Status OpenWithIds(Folder& folder) {
    constexpr size_t kBatchBytes = 16 << 10;
    folder.directory.reset(CreateFileW(ExtendedPath(folder.prefix).c_str(), FILE_LIST_DIRECTORY,
                                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                       nullptr));
    if (!folder.directory) return Status::LastError();
    // Below the start folder the walk enters no link, so it stays on one volume.
    if (stack_.empty()) {
      BY_HANDLE_FILE_INFORMATION info;
      if (!GetFileInformationByHandle(folder.directory.get(), &info)) {
        const Status status = Status::LastError();
        folder.directory.reset();
        return status;
      }
      volume_ = info.dwVolumeSerialNumber;
    }
    folder.records.resize(kBatchBytes / sizeof(uint64_t));
    const Status status = ReadRecords(folder);
    if (!status) folder.directory.reset();
    return IsListingEnd(status) ? Status() : status;
  }

  static bool IsListingEnd(Status status) {
    return status.code() == ERROR_NO_MORE_FILES || status.code() == ERROR_FILE_NOT_FOUND;
  }

  static Status ReadRecords(Folder& folder) {
    const Status read = ReadDirectoryRecords(folder.directory.get(), folder.records, false);
    folder.next_record = 0;
    folder.has_records = read.ok();
    return read;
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
    return true;
  }

  bool NextRecord(Folder& folder) {
    if (!folder.has_records) {
      if (const Status read = ReadRecords(folder); !read) {
        EndListing(folder, IsListingEnd(read) ? Status(ERROR_NO_MORE_FILES) : read);
        return false;
      }
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(folder.records.data());
    const auto& record =
        *reinterpret_cast<const FILE_ID_FULL_DIR_INFORMATION*>(bytes + folder.next_record);
    folder.next_record += record.NextEntryOffset;
    folder.has_records = record.NextEntryOffset != 0;
    entry_.path.assign(folder.prefix)
        .append(record.FileName, record.FileNameLength / sizeof(wchar_t));
    CopyDirectoryRecord(record, volume_, entry_);
    return true;
  }

  void EndListing(Folder& folder, Status end) {
    folder.listing.reset();
    folder.directory.reset();
    folder.records = {};
    if (end.code() != ERROR_NO_MORE_FILES && options_.on_unreadable) {
      options_.on_unreadable(folder.path, end);
    }
  }

  void ReadNext(Folder& folder) {
    if (!(folder.directory ? NextRecord(folder) : NextFound(folder))) return;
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

Status ReachWithoutLink(std::wstring_view path, size_t walked) {
  for (size_t end = path.find(L'\\', walked); end != path.npos; end = path.find(L'\\', end + 1)) {
    const Result<FileInfo> folder = QueryFile(path.substr(0, end));
    if (!folder && folder.status().NotFound()) return folder.status();
    if (!folder || !folder->IsFolder() || folder->is_link) return Status(ERROR_FILE_INVALID);
  }
  return {};
}

}  // namespace win
