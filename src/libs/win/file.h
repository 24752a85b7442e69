// Files and folders, with 64-bit sizes and paths of any length. An empty path always fails.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "win/bytes.h"
#include "win/handle.h"
#include "win/status.h"

namespace win {

// The same for every path that leads to one file.
struct FileId {
  uint32_t volume = 0;
  uint64_t index = 0;
  friend auto operator<=>(const FileId&, const FileId&) = default;
};

// What a folder listing knows of a file or folder.
// The file's number on its volume, at the cost of one query.
bool ReadFileIndex(HANDLE file, uint64_t& index);

struct FileInfo {
  std::wstring path = {};
  DWORD attributes = 0;
  uint64_t size = 0;
  FILETIME created = {};
  FILETIME accessed = {};
  FILETIME modified = {};
  // A junction or symbolic link. Cloud-storage placeholders are not links.
  bool is_link = false;
  FileId id = {};  // Only from a walk that asks for it.
  // The last change to the file's content or to what is known of it, such as its name, size,
  // times or attributes. Unlike the other times, Wine cannot set it at all, and few programs set it
  // on Windows. Only from a walk that asks for ids, and zero where the volume keeps none.
  FILETIME changed = {};
  // Only from a walk that asks for ids, which reads a folder whole before it gives its entries: the
  // number of the folder that it lies in, read through the handle that listed it (zero where not
  // known), and whether it was seen alone there as Wine shows names: no other name in the folder
  // was one that Wine shows alike (`ShownAlike`), and it had not changed in the moment before the
  // listing, in which a new name of it could still come without a later time of change.
  uint64_t folder_index = 0;
  bool seen_alone = false;

  bool IsFolder() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
  // Views into `path`. The folder has no trailing "\", not even that of a root.
  std::wstring_view name() const { return std::wstring_view(path).substr(path.rfind(L'\\') + 1); }
  std::wstring_view folder() const { return std::wstring_view(path).substr(0, path.rfind(L'\\')); }
};

class File {
 public:
  enum class Mode {
    kRead,       // others may go on reading, writing and deleting
    kReadWrite,  // an existing file, shared with no one
    kCreate,     // new or emptied
    kCreateNew,  // fails when the name is taken
    kAppend,     // created when missing
    kReadKept,   // others may go on reading, renaming and deleting, but none may write to it
  };
  static Result<File> Open(std::wstring_view path, Mode mode = Mode::kRead);
  explicit File(UniqueHandle handle) : handle_(std::move(handle)) {}

  HANDLE get() const { return handle_.get(); }
  void Close() { handle_.reset(); }

  // Fills the buffer, unless the file ends first, and gives the count read.
  Result<size_t> Read(std::span<uint8_t> buffer);
  // Writes everything or fails.
  Status Write(ByteSpan bytes);
  Status Seek(uint64_t position);
  Status Flush();
  Status SetModified(FILETIME time);
  Result<uint64_t> Size() const;
  Result<FileId> Id() const;

 private:
  UniqueHandle handle_;
};

Result<Bytes> ReadFileBytes(std::wstring_view path);
// See `DecodeText`.
Result<std::wstring> ReadFileText(std::wstring_view path);
Status AppendToFile(std::wstring_view path, ByteSpan bytes);

// The one way to write or replace a whole file: write beside it, flush, rename. After a failure
// the old file is as it was and nothing else is left. What a killed or crashed write left beside
// the file is cleared by the next write to it.
Status RewriteFile(std::wstring_view path, ByteSpan content);
Status RewriteFile(std::wstring_view path, const std::function<Status(File&)>& write);
// Makes a file that is not there yet: written beside, then named, never over one that has appeared
// meanwhile. It is not flushed, since nothing that was there can be lost; after a failure nothing
// is left.
Status WriteNewFile(std::wstring_view path, const std::function<Status(File&)>& write);

// True while a process that is still running writes beside `path`.
bool IsBeingWritten(std::wstring_view path);
// Clear what writes beside a file left when their process ended first (killed, crashed, or the
// power cut): only files whose name, writer and times all say so, and never what a running process
// is writing; true when there is any of the latter. Of one target:
bool ClearAbandonedWritesOf(std::wstring_view path);
// Of every target in `folder` whose name ends in `target_end`, for a folder of the suite's own.
bool ClearAbandonedWrites(std::wstring_view folder, std::wstring_view target_end);

// Describes a link itself, not its target.
Result<FileInfo> QueryFile(std::wstring_view path);
Result<FileId> QueryFileId(std::wstring_view path);
Result<DWORD> Attributes(std::wstring_view path);
Status SetAttributes(std::wstring_view path, DWORD attributes);

// With all missing parents. A folder that is already there is a success.
Status CreateFolders(std::wstring_view path);

enum class IfExists { kFail, kReplace };
// Moves a file, also to another drive, or renames a folder.
Status MovePath(std::wstring_view from, std::wstring_view to, IfExists if_exists = IfExists::kFail);
Status CopyFileTo(std::wstring_view from, std::wstring_view to,
                  IfExists if_exists = IfExists::kFail);

}  // namespace win
