#include "win/file.h"

#include <algorithm>
#include <atomic>
#include <optional>
#include <vector>

#include "win/drives.h"
#include "win/exists.h"
#include "win/find_data.h"
#include "win/format.h"
#include "win/held.h"
#include "win/path.h"
#include "win/process.h"
#include "win/regional.h"
#include "win/seam.h"
#include "win/text.h"

namespace win {
namespace {

DWORD OneTransfer(size_t wanted) { return static_cast<DWORD>(std::min<size_t>(wanted, 1 << 26)); }

Result<FileId> IdOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return Status::LastError();
  return FileId{info.dwVolumeSerialNumber,
                uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow};
}

// A virus scanner or a reader often holds a file for a moment.
Status ReplacePatiently(std::wstring_view from, std::wstring_view to) {
  constexpr int kAttempts = 8;
  constexpr DWORD kPauseMs = 25;
  for (int attempt = 1;; ++attempt) {
    const Status status = MovePath(from, to, IfExists::kReplace);
    const bool busy =
        status.code() == ERROR_ACCESS_DENIED || status.code() == ERROR_SHARING_VIOLATION;
    if (!busy || attempt == kAttempts) return status;
    Sleep(kPauseMs);
  }
}

// Empty unless the file has an access list of its own in place of its folder's.
Bytes OwnAccessList(const std::wstring& extended) {
  DWORD size = 0;
  GetFileSecurityW(extended.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  Bytes descriptor(size);
  SECURITY_DESCRIPTOR_CONTROL control = 0;
  DWORD revision = 0;
  const bool read = size > 0 &&
                    GetFileSecurityW(extended.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(),
                                     size, &size) &&
                    GetSecurityDescriptorControl(descriptor.data(), &control, &revision);
  return read && (control & SE_DACL_PROTECTED) ? descriptor : Bytes();
}

// The new file is as hidden and as private as the one whose place it takes.
Status TakePlaceOf(std::wstring_view old_file, std::wstring_view new_file) {
  const DWORD marks =
      Attributes(old_file).value_or(0) & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  if (marks) SetAttributes(new_file, marks | FILE_ATTRIBUTE_ARCHIVE).Ignore();
  const std::wstring place = ExtendedPath(old_file);
  Bytes access_list = OwnAccessList(place);
  const Status status = ReplacePatiently(new_file, old_file);
  // Not earlier: the list might keep us from clearing the new file away after a failure.
  if (status && !access_list.empty()) {
    SetFileSecurityW(place.c_str(), DACL_SECURITY_INFORMATION, access_list.data());
  }
  return status;
}

// A write beside a file takes the file's name, cut to fit, with its writer and the suite's own
// end: "list.txt.1f4-1dc5e2a9e01-0.vorlen-new". What a killed run leaves is thus known for what it
// is, by anyone, and its writer can be asked whether it is still at work.
constexpr std::wstring_view kBesideEnd = L".vorlen-new";
constexpr size_t kLongestName = 255;
// The id and count of 32 bits and the start of 64, in hexadecimal, with their separators.
constexpr size_t kLongestMark = 9 + 17 + 9 + kBesideEnd.size();

uint64_t Milliseconds(FILETIME time) { return Ticks(time) / 10'000; }

struct Writer {
  DWORD id = 0;
  // Milliseconds since 1601, whole: tells the writer from a later process that has been given the
  // same id, and says when its files can have been made at the earliest.
  uint64_t start = 0;
};

struct ProcessTimes {
  uint64_t start = 0;
  uint64_t end = 0;
};

std::optional<ProcessTimes> TimesOf(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return std::nullopt;
  return ProcessTimes{Milliseconds(created), Milliseconds(exited)};
}

const Writer& ThisWriter() {
  static const Writer writer = [] {
    const DWORD id = GetCurrentProcessId();
    // Asked as another process asks, so that both read the same start.
    const Result<Process> self = Process::Open(id, PROCESS_QUERY_LIMITED_INFORMATION);
    const std::optional<ProcessTimes> times = TimesOf(self ? self->get() : GetCurrentProcess());
    return Writer{id, times ? times->start : 0};
  }();
  return writer;
}

struct Fate {
  bool alive = true;
  // The latest time at which the writer can have ended, where that is known.
  std::optional<uint64_t> ended_by;
};

// A writer that cannot be asked counts as alive: only a file whose writer is gone is cleared. Only
// the least of rights is asked for, which Windows grants for nearly every process, so that a later
// process that has been given the id is told apart by its start and does not keep the file.
Fate FateOf(const Writer& writer) {
  const Result<Process> process = Process::Open(writer.id, PROCESS_QUERY_LIMITED_INFORMATION);
  if (!process) return {.alive = process.status().code() != ERROR_INVALID_PARAMETER};
  const std::optional<ProcessTimes> times = TimesOf(process->get());
  if (!times) return {};
  // An id is given again only after its process has gone.
  if (times->start != writer.start) return {.alive = false, .ended_by = times->start};
  if (process->ExitCode().value_or(STILL_ACTIVE) == STILL_ACTIVE) return {};
  // A time of exit that was not kept bounds nothing.
  if (times->end < times->start) return {.alive = false};
  return {.alive = false, .ended_by = times->end};
}

bool IsAlive(const Writer& writer) { return FateOf(writer).alive; }

// Creation times on FAT are coarse, and a write may begin in the same tick as its process.
constexpr uint64_t kTimeSlackMs = 2'000;

// True when all that the file shows agrees with its name: a plain file of one name, made while
// its writer ran. A user's file that merely has such a name, a link put in its place, or a name
// whose writer started after the file was made or at a time that never was, fails.
bool WasLeftBy(const BY_HANDLE_FILE_INFORMATION& file, const Writer& writer, const Fate& fate) {
  if (file.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) {
    return false;
  }
  if (file.nNumberOfLinks != 1) return false;
  FILETIME now_utc;
  GetSystemTimeAsFileTime(&now_utc);
  const uint64_t now = Milliseconds(now_utc);
  const uint64_t ended_by = std::min(fate.ended_by.value_or(now), now);
  const uint64_t created = Milliseconds(file.ftCreationTime);
  return writer.start <= ended_by && writer.start <= created + kTimeSlackMs &&
         created <= ended_by + kTimeSlackMs;
}

std::wstring_view CutName(std::wstring_view name) {
  if (name.size() <= kLongestName - kLongestMark) return name;
  name = name.substr(0, kLongestName - kLongestMark);
  return IS_HIGH_SURROGATE(name.back()) ? name.substr(0, name.size() - 1) : name;
}

std::wstring BesideName(std::wstring_view target_name) {
  static std::atomic<uint32_t> count = 0;
  const Writer& writer = ThisWriter();
  return Format(L"{}.{:x}-{:x}-{:x}{}", CutName(target_name), writer.id, writer.start, count++,
                kBesideEnd);
}

struct BesideFile {
  std::wstring path;
  Writer writer;
};

// Those of the files whose name, as cut to fit, `takes_target` accepts.
std::vector<BesideFile> FindBesideFiles(
    std::wstring_view folder, const std::function<bool(std::wstring_view)>& takes_target) {
  std::vector<BesideFile> found;
  WIN32_FIND_DATAW data;
  const std::wstring pattern = ExtendedPath(JoinPath(folder, Format(L"*{}", kBesideEnd)));
  const FindHandle find(
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0));
  for (bool more = static_cast<bool>(find); more; more = FindNextFileW(find.get(), &data)) {
    const std::wstring_view name = data.cFileName;
    if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !EndsWithNoCase(name, kBesideEnd)) {
      continue;
    }
    const std::wstring_view marked = name.substr(0, name.size() - kBesideEnd.size());
    const size_t dot = marked.rfind(L'.');
    if (dot == std::wstring_view::npos || dot == 0 || !takes_target(marked.substr(0, dot))) {
      continue;
    }
    const std::vector<std::wstring> numbers = Split(marked.substr(dot + 1), L"-");
    if (numbers.size() != 3 || !ParseHex(numbers[2])) continue;
    const std::optional<uint64_t> id = ParseHex(numbers[0]);
    const std::optional<uint64_t> start = ParseHex(numbers[1]);
    // A start of 32 bits is only its low part, as written before: it proves nothing.
    if (!id || !start || *id > UINT32_MAX || *start <= UINT32_MAX) continue;
    found.push_back({JoinPath(folder, name), {static_cast<DWORD>(*id), *start}});
  }
  return found;
}

std::vector<BesideFile> FindBesideFilesOf(std::wstring_view folder, std::wstring_view target_name) {
  const std::wstring_view cut = CutName(target_name);
  return FindBesideFiles(folder, [&](std::wstring_view name) { return EqualsNoCase(name, cut); });
}

// The path on its volume, as the system found it. (Wine fails to give the full path of a deep
// file.)
std::wstring OpenedPath(HANDLE handle) {
  constexpr size_t kRoom = sizeof(FILE_NAME_INFO) + (1 << 16) * sizeof(wchar_t);
  std::vector<uint64_t> buffer(kRoom / sizeof(uint64_t));
  auto* info = reinterpret_cast<FILE_NAME_INFO*>(buffer.data());
  if (!GetFileInformationByHandleEx(handle, FileNameInfo, info, kRoom)) return {};
  return std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t));
}

// Wine passes a host's link to a file off as that file, and would delete the file it leads to: so
// the handle must lead to the very name in the folder.
bool IsNamedHandle(HANDLE handle, const BY_HANDLE_FILE_INFORMATION& info, const BesideFile& file) {
  const UniqueHandle folder(CreateFileW(ExtendedPath(ParentFolder(file.path)).c_str(),
                                        FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  const Result<FileId> folder_id = folder ? IdOf(folder.get()) : Status(ERROR_INVALID_HANDLE);
  if (!folder_id || folder_id->volume != info.dwVolumeSerialNumber) return false;
  const std::wstring folder_path = OpenedPath(folder.get());
  return !folder_path.empty() &&
         EqualsNoCase(OpenedPath(handle), JoinPath(folder_path, FileName(file.path)));
}

// Checked and deleted through one handle, so that nothing can be put in its place in between.
void ClearIfLeftBy(const BesideFile& file, const Fate& fate) {
  const UniqueHandle handle(CreateFileW(ExtendedPath(file.path).c_str(),
                                        DELETE | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  BY_HANDLE_FILE_INFORMATION info;
  if (!handle || !GetFileInformationByHandle(handle.get(), &info) ||
      !WasLeftBy(info, file.writer, fate) || !IsNamedHandle(handle.get(), info, file)) {
    return;
  }
  // Wine shows a host's link to a file that lies in a twin of a folder on the way, or under a name
  // beside it shown alike, in the link's own place: only the numbers there tell it.
  const uint64_t index = (uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow;
  if (seam::UnderWine() && TwinNumbers().MayHold(file.path, index)) return;
  FILE_DISPOSITION_INFO dispose = {TRUE};
  SetFileInformationByHandle(handle.get(), FileDispositionInfo, &dispose, sizeof dispose);
}

// True when a living writer's file is among them.
bool ClearAbandoned(const std::vector<BesideFile>& files) {
  bool any_alive = false;
  for (const BesideFile& file : files) {
    const Fate fate = FateOf(file.writer);
    if (fate.alive) {
      any_alive = true;
    } else {
      ClearIfLeftBy(file, fate);
    }
  }
  return any_alive;
}

// Writes a new file in the folder of `path`, and lets `name` give it its place. After a failure
// the new file is gone; after a killed run, the next write to `path` clears it.
Status WriteBeside(std::wstring_view path, const std::function<Status(File&)>& write,
                   const std::function<Status(const std::wstring&, File&)>& name) {
  const std::wstring target = OrdinaryPath(ExtendedPath(path));
  const std::wstring folder = ParentFolder(target);
  const std::wstring target_name = FileName(target);
  if (target_name.empty()) return Status(ERROR_BAD_PATHNAME);
  ClearAbandoned(FindBesideFilesOf(folder, target_name));
  const std::wstring beside = JoinPath(folder, BesideName(target_name));
  Result<File> file = File::Open(beside, File::Mode::kCreateNew);
  if (!file) return file.status();
  bool named = false;
  const ScopeExit clean_up([&] {
    file->Close();
    if (!named) DeleteFileW(ExtendedPath(beside).c_str());
  });
  if (const Status written = write(*file); !written) return written;
  const Status status = name(beside, *file);
  named = status.ok();
  return status;
}

}  // namespace

Result<File> File::Open(std::wstring_view path, Mode mode) {
  struct Rights {
    DWORD access, share, disposition;
  };
  // In the order of `Mode`. CREATE_ALWAYS would refuse a hidden file.
  constexpr Rights kRights[] = {
      {GENERIC_READ, kShareAll, OPEN_EXISTING},
      {GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_ALWAYS},
      {GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW},
      {FILE_GENERIC_WRITE & ~FILE_WRITE_DATA, kShareAll, OPEN_ALWAYS},
      {GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, OPEN_EXISTING},
  };
  const Rights& rights = kRights[static_cast<int>(mode)];
  UniqueHandle handle(CreateFileW(ExtendedPath(path).c_str(), rights.access, rights.share, nullptr,
                                  rights.disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!handle || (mode == Mode::kCreate && !SetEndOfFile(handle.get()))) return Status::LastError();
  return File(std::move(handle));
}

Result<size_t> File::Read(std::span<uint8_t> buffer) {
  size_t total = 0;
  while (total < buffer.size()) {
    DWORD count = 0;
    if (!ReadFile(get(), &buffer[total], OneTransfer(buffer.size() - total), &count, nullptr)) {
      return Status::LastError();
    }
    if (count == 0) break;
    total += count;
  }
  return total;
}

Status File::Write(ByteSpan bytes) {
  while (!bytes.empty()) {
    DWORD count = 0;
    if (!WriteFile(get(), bytes.data(), OneTransfer(bytes.size()), &count, nullptr)) {
      return Status::LastError();
    }
    if (count == 0) return Status(ERROR_WRITE_FAULT);
    bytes = bytes.subspan(count);
  }
  return {};
}

Status File::Seek(uint64_t position) {
  const LARGE_INTEGER distance = {.QuadPart = static_cast<LONGLONG>(position)};
  return Status::Of(SetFilePointerEx(get(), distance, nullptr, FILE_BEGIN));
}

Status File::Flush() { return Status::Of(FlushFileBuffers(get())); }

Status File::SetModified(FILETIME time) {
  return Status::Of(SetFileTime(get(), nullptr, nullptr, &time));
}

Result<uint64_t> File::Size() const {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(get(), &size)) return Status::LastError();
  return static_cast<uint64_t>(size.QuadPart);
}

Result<FileId> File::Id() const { return IdOf(get()); }

Result<Bytes> ReadFileBytes(std::wstring_view path) {
  constexpr uint64_t kLargest = uint64_t{1} << 30;
  Result<File> file = File::Open(path);
  if (!file) return file.status();
  const Result<uint64_t> size = file->Size();
  if (!size) return size.status();
  if (*size > kLargest) return Status(ERROR_FILE_TOO_LARGE);
  Bytes bytes(*size);
  const Result<size_t> count = file->Read(bytes);
  if (!count) return count.status();
  bytes.resize(*count);
  return bytes;
}

Result<std::wstring> ReadFileText(std::wstring_view path) {
  const Result<Bytes> bytes = ReadFileBytes(path);
  if (!bytes) return bytes.status();
  return DecodeText(*bytes);
}

Status AppendToFile(std::wstring_view path, ByteSpan bytes) {
  Result<File> file = File::Open(path, File::Mode::kAppend);
  return file ? file->Write(bytes) : file.status();
}

Status RewriteFile(std::wstring_view path, ByteSpan content) {
  return RewriteFile(path, [&](File& file) { return file.Write(content); });
}

Status RewriteFile(std::wstring_view path, const std::function<Status(File&)>& write) {
  // Windows would refuse only the rename, after all the work, and Wine not at all.
  if (Attributes(path).value_or(0) & FILE_ATTRIBUTE_READONLY) return Status(ERROR_ACCESS_DENIED);
  return WriteBeside(path, write, [&](const std::wstring& beside, File& file) {
    if (const Status flushed = file.Flush(); !flushed) return flushed;
    file.Close();
    return TakePlaceOf(path, beside);
  });
}

Status WriteNewFile(std::wstring_view path, const std::function<Status(File&)>& write) {
  return WriteBeside(path, write, [&](const std::wstring& beside, File& file) {
    file.Close();
    return MovePath(beside, path, IfExists::kFail);
  });
}

bool IsBeingWritten(std::wstring_view path) {
  const std::wstring target = OrdinaryPath(ExtendedPath(path));
  const std::vector<BesideFile> files = FindBesideFilesOf(ParentFolder(target), FileName(target));
  return std::ranges::any_of(files, [](const BesideFile& file) { return IsAlive(file.writer); });
}

bool ClearAbandonedWritesOf(std::wstring_view path) {
  const std::wstring target = OrdinaryPath(ExtendedPath(path));
  const std::wstring name = FileName(target);
  if (name.empty()) return false;
  return ClearAbandoned(FindBesideFilesOf(ParentFolder(target), name));
}

bool ClearAbandonedWrites(std::wstring_view folder, std::wstring_view target_end) {
  if (folder.empty() || target_end.empty()) return false;
  return ClearAbandoned(
      FindBesideFiles(OrdinaryPath(ExtendedPath(folder)),
                      [&](std::wstring_view name) { return EndsWithNoCase(name, target_end); }));
}

Result<FileInfo> QueryFile(std::wstring_view path) {
  const QuietErrors quiet;
  const std::wstring extended = ExtendedPath(WithoutTrailingSlash(path));
  // Nothing can be said of it: it is not for that missing.
  if (extended.empty() && IsPastPathLimit(WithoutTrailingSlash(path))) {
    return Status(ERROR_FILENAME_EXCED_RANGE);
  }
  WIN32_FILE_ATTRIBUTE_DATA basic;
  if (!GetFileAttributesExW(extended.c_str(), GetFileExInfoStandard, &basic)) {
    // The page file and its like show only in their folder's listing.
    if (GetLastError() != ERROR_SHARING_VIOLATION) return Status::LastError();
    basic = {};
  }
  WIN32_FIND_DATAW data = {};
  if (basic.dwFileAttributes == 0 || (basic.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    const FindHandle find(FindFirstFileW(extended.c_str(), &data));
    if (!find && basic.dwFileAttributes == 0) return Status::LastError();
  }
  if (basic.dwFileAttributes != 0) {
    data.dwFileAttributes = basic.dwFileAttributes;
    data.ftCreationTime = basic.ftCreationTime;
    data.ftLastAccessTime = basic.ftLastAccessTime;
    data.ftLastWriteTime = basic.ftLastWriteTime;
    data.nFileSizeHigh = basic.nFileSizeHigh;
    data.nFileSizeLow = basic.nFileSizeLow;
  }
  FileInfo info = {OrdinaryPath(extended)};
  CopyFindData(data, info);
  return info;
}

Result<FileId> QueryFileId(std::wstring_view path) {
  const std::wstring extended = ExtendedPath(path);
  if (extended.empty() && IsPastPathLimit(path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  const UniqueHandle file(CreateFileW(extended.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return file ? IdOf(file.get()) : Status::LastError();
}

Result<DWORD> Attributes(std::wstring_view path) {
  const std::wstring extended = ExtendedPath(path);
  if (extended.empty() && IsPastPathLimit(path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  const QuietErrors quiet;
  const DWORD attributes = GetFileAttributesW(extended.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) return attributes;
  if (GetLastError() != ERROR_SHARING_VIOLATION) return Status::LastError();
  const Result<FileInfo> listed = QueryFile(path);
  if (!listed) return Status(ERROR_SHARING_VIOLATION);
  return listed->attributes;
}

Status SetAttributes(std::wstring_view path, DWORD attributes) {
  return Status::Of(SetFileAttributesW(ExtendedPath(path).c_str(), attributes));
}

Status CreateFolders(std::wstring_view path) {
  if (IsFolder(path)) return {};
  const std::wstring extended = ExtendedPath(path);
  if (const std::wstring parent = ParentFolder(OrdinaryPath(extended)); !parent.empty()) {
    if (const Status status = CreateFolders(parent); !status) return status;
  }
  const Status status = Status::Of(CreateDirectoryW(extended.c_str(), nullptr));
  return !status && IsFolder(path) ? Status() : status;
}

Status MovePath(std::wstring_view from, std::wstring_view to, IfExists if_exists) {
  const DWORD flags = MOVEFILE_COPY_ALLOWED | MOVEFILE_WRITE_THROUGH |
                      (if_exists == IfExists::kReplace ? MOVEFILE_REPLACE_EXISTING : 0);
  return Status::Of(MoveFileExW(ExtendedPath(from).c_str(), ExtendedPath(to).c_str(), flags));
}

Status CopyFileTo(std::wstring_view from, std::wstring_view to, IfExists if_exists) {
  return Status::Of(CopyFileW(ExtendedPath(from).c_str(), ExtendedPath(to).c_str(),
                              if_exists == IfExists::kFail));
}

bool ReadFileIndex(HANDLE file, uint64_t& index) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  FILE_INTERNAL_INFORMATION internal;
  IO_STATUS_BLOCK io;
  if (query(file, &io, &internal, sizeof internal, FileInternalInformation) < 0) return false;
  index = static_cast<uint64_t>(internal.IndexNumber.QuadPart);
  return true;
}

}  // namespace win
