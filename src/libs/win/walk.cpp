#include "win/walk.h"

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
      if (folder.listing) {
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
  };

  // False when the folder or entry is not to be gone into.
  bool Obey(Step step) {
    stopped_ = step == Step::kStop;
    return step == Step::kContinue;
  }

  Status Enter(const std::wstring& path) {
    if (options_.on_enter && !Obey(options_.on_enter(path))) return {};
    Folder folder = {path, JoinPath(path, {})};
    folder.listing.reset(FindFirstFileExW((ExtendedPath(folder.prefix) + L'*').c_str(),
                                          FindExInfoBasic, &data_, FindExSearchNameMatch, nullptr,
                                          FIND_FIRST_EX_LARGE_FETCH));
    Status status = Status::Of(static_cast<bool>(folder.listing));
    // An empty root has not even a "." to find.
    if (status.code() == ERROR_FILE_NOT_FOUND && IsFolder(path)) status = {};
    if (!status && options_.on_unreadable) options_.on_unreadable(path, status);
    stack_.push_back(std::move(folder));
    return status;
  }

  void ReadNext(Folder& folder) {
    if (!std::exchange(folder.first_is_read, false) &&
        !FindNextFileW(folder.listing.get(), &data_)) {
      const Status end = Status::LastError();
      folder.listing.reset();
      if (end.code() != ERROR_NO_MORE_FILES && options_.on_unreadable) {
        options_.on_unreadable(folder.path, end);
      }
      return;
    }
    const std::wstring_view name = data_.cFileName;
    if (name == L"." || name == L"..") return;
    entry_.path.assign(folder.prefix).append(name);
    CopyFindData(data_, entry_);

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

bool IsReachedWithoutLink(std::wstring_view path, size_t walked) {
  for (size_t end = path.find(L'\\', walked); end != path.npos; end = path.find(L'\\', end + 1)) {
    const Result<FileInfo> folder = QueryFile(path.substr(0, end));
    if (!folder || !folder->IsFolder() || folder->is_link) return false;
  }
  return true;
}

}  // namespace win
