#include "support/files.h"

#include <winioctl.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/shortcut.h"
#include "win/text.h"
#include "win/walk.h"

void win::PrintTo(const Status& status, std::ostream* out) {
  *out << status.code() << " (" << ToUtf8(status.Text()) << ")";
}

void win::PrintTo(const Left& left, std::ostream* out) {
  *out << ToUtf8(left.path) << ": ";
  PrintTo(left.why, out);
}

namespace support {
namespace {

// Under Wine a program is a Linux process, and can ask the kernel for what Wine does not offer.
enum class HostCall : int64_t {
  kOpen = 2,
  kClose = 3,
  kLinkStatus = 6,
  kRename = 82,
  kChangeMode = 90,
  kMakeFolder = 83,
  kRemoveFolder = 84,
  kLink = 86,
  kUnlink = 87,
  kSymlink = 88,
  kMakeNode = 133,
};

int64_t AskHost(HostCall call, intptr_t first, intptr_t second = 0, intptr_t third = 0) {
  int64_t result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(call), "D"(first), "S"(second), "d"(third)
               : "rcx", "r11", "memory");
  return result;
}

bool CallHost(HostCall call, const std::string& path, intptr_t second = 0) {
  return AskHost(call, reinterpret_cast<intptr_t>(path.c_str()), second) == 0;
}

std::string HostPath(std::wstring_view path) {
  static const auto convert = reinterpret_cast<char* (*)(const wchar_t*)>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
  char* converted = convert(win::ExtendedPath(path).c_str());
  const win::ScopeExit release([&] { HeapFree(GetProcessHeap(), 0, converted); });
  return converted ? converted : "";
}

// The host's number of what lies at the path itself, or 0.
uint64_t HostIndex(const std::string& path) {
  struct {
    uint64_t device;
    uint64_t index;
    uint64_t rest[16];
  } status{};  // The kernel's struct stat on x86-64.
  return CallHost(HostCall::kLinkStatus, path, reinterpret_cast<intptr_t>(&status)) ? status.index
                                                                                    : 0;
}

// Makes an empty file at the free `path` that has the host's number `index`, which was just freed,
// and says whether that worked. Ext4 gives a new file the lowest free number of its folder's group,
// so new files are made beside it until one has the number: one with a lower number fills a gap and
// stays until the end, and one with a higher one, which says that the number is not free yet, goes
// at once. Every other box of the disk also takes numbers there, and a program that still holds the
// old file keeps its number a while, so this tries for some seconds; and it asks the host directly,
// since each call through Wine's server takes a round trip in which another box may take the number
// first.
bool MakeFileWithIndex(const std::string& path, uint64_t index) {
  constexpr ULONGLONG kTryingMs = 30'000;
  constexpr intptr_t kNewFile = 01 | 0100 | 0200;  // O_WRONLY | O_CREAT | O_EXCL
  const auto make = [](const std::string& spare) {
    const int64_t fd =
        AskHost(HostCall::kOpen, reinterpret_cast<intptr_t>(spare.c_str()), kNewFile, 0644);
    return fd >= 0 && AskHost(HostCall::kClose, static_cast<intptr_t>(fd)) == 0;
  };
  const auto remove = [](const std::string& spare) { CallHost(HostCall::kUnlink, spare); };
  std::vector<std::string> gaps;
  bool placed = false;
  const ULONGLONG start = GetTickCount64();
  for (int attempt = 0; !placed && GetTickCount64() - start < kTryingMs; ++attempt) {
    const std::string spare = path + ".spare-" + std::to_string(attempt);
    if (!make(spare)) break;
    const uint64_t got = HostIndex(spare);
    if (got == index &&
        CallHost(HostCall::kRename, spare, reinterpret_cast<intptr_t>(path.c_str()))) {
      placed = true;
    } else if (got != 0 && got < index) {
      gaps.push_back(spare);
    } else {
      remove(spare);
      // Waiting for the number, without keeping a core busy.
      if (attempt % 64 == 63) Sleep(1);
    }
  }
  for (const std::string& gap : gaps) remove(gap);
  return placed;
}

std::wstring UniqueName() {
  static int count = 0;
  return win::Format(L"{}-{}", GetCurrentProcessId(), ++count);
}

win::File NewFile(std::wstring_view path) {
  Must(win::CreateFolders(win::ParentFolder(path)), path);
  win::Result<win::File> file = win::File::Open(path, win::File::Mode::kCreate);
  Must(file.status(), path);
  return std::move(*file);
}

// Asks Wine's mount manager, as winecfg does. No folder removes the drive.
win::Status DefineDrive(wchar_t letter, UINT type, const std::string& host_folder) {
  struct Request {
    ULONG size, type, file_system, serial;
    ULONGLONG device;
    wchar_t letter;
    USHORT folder_offset, device_offset, label_offset;
    char folder[MAX_PATH];
  } request = {.size = sizeof request, .type = type, .letter = letter};
  if (!host_folder.empty()) request.folder_offset = offsetof(Request, folder);
  host_folder.copy(request.folder, MAX_PATH - 1);

  constexpr DWORD kDefineDrive =
      CTL_CODE('m', 32, METHOD_BUFFERED, FILE_READ_ACCESS | FILE_WRITE_ACCESS);
  const win::UniqueHandle manager(
      CreateFileW(L"\\\\.\\MountPointManager", GENERIC_READ | GENERIC_WRITE,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  DWORD returned;
  return win::Status::Of(DeviceIoControl(manager.get(), kDefineDrive, &request, sizeof request,
                                         nullptr, 0, &returned, nullptr));
}

}  // namespace

void Must(win::Status status, std::wstring_view what) {
  if (!status) throw std::runtime_error(win::ToUtf8(win::Format(L"{}: {}", what, status.Text())));
}

std::wstring PlantFile(std::wstring_view path, std::string_view content) {
  Must(NewFile(path).Write(win::AsBytes(content)), path);
  return std::wstring(path);
}

std::wstring PlantSparseFile(std::wstring_view path, uint64_t size) {
  win::File file = NewFile(path);
  if (size > 0) {
    // Moving the end instead would make Wine reserve the room.
    Must(file.Seek(size - 1), path);
    Must(file.Write(win::Bytes(1)), path);
  }
  return std::wstring(path);
}

std::wstring PlantShortcut(std::wstring_view path, std::wstring_view target) {
  Must(win::CreateFolders(win::ParentFolder(path)), path);
  Must(win::WriteShortcut(path, {.target = std::wstring(target)}), path);
  return std::wstring(path);
}

std::wstring PlantLink(std::wstring_view path, std::wstring_view target) {
  Must(win::CreateFolders(win::ParentFolder(path)), path);
  const std::string link = HostPath(path);
  if (!CallHost(HostCall::kSymlink, HostPath(target), reinterpret_cast<intptr_t>(link.c_str()))) {
    Must(win::Status(ERROR_CANNOT_MAKE), path);
  }
  return std::wstring(path);
}

void RemoveEmptyFolderOnHost(std::wstring_view path) {
  if (!CallHost(HostCall::kRemoveFolder, HostPath(path)))
    Must(win::Status(ERROR_DIR_NOT_EMPTY), path);
}

void RenameOnHost(std::wstring_view from, std::wstring_view to) {
  // The new name as given: Wine would find an existing name that differs only in case or in dots
  // and blanks at its end in its stead.
  const std::string target =
      HostPath(win::ParentFolder(to)) + '/' + win::ToUtf8(win::FileName(std::wstring(to)));
  if (!CallHost(HostCall::kRename, HostPath(from), reinterpret_cast<intptr_t>(target.c_str()))) {
    Must(win::Status(ERROR_CANNOT_MAKE), from);
  }
}

void HardLinkOnHost(std::wstring_view existing, std::wstring_view name) {
  const std::string link =
      HostPath(win::ParentFolder(name)) + '/' + win::ToUtf8(win::FileName(std::wstring(name)));
  if (!CallHost(HostCall::kLink, HostPath(existing), reinterpret_cast<intptr_t>(link.c_str()))) {
    Must(win::Status(ERROR_CANNOT_MAKE), name);
  }
}

void ExchangeOnHost(std::wstring_view a, std::wstring_view b) {
  const std::string first = HostPath(a);
  const std::string second =
      HostPath(win::ParentFolder(b)) + '/' + win::ToUtf8(win::FileName(std::wstring(b)));
  constexpr int64_t kRenameAt2 = 316;
  constexpr intptr_t kHere = -100;   // AT_FDCWD
  constexpr intptr_t kExchange = 2;  // RENAME_EXCHANGE
  int64_t result;
  register intptr_t to asm("r10") = reinterpret_cast<intptr_t>(second.c_str());
  register intptr_t flags asm("r8") = kExchange;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(kRenameAt2), "D"(kHere), "S"(first.c_str()), "d"(kHere), "r"(to), "r"(flags)
               : "rcx", "r11", "memory");
  if (result != 0) Must(win::Status(ERROR_CANNOT_MAKE), b);
}

std::wstring PlantExactly(std::wstring_view folder, std::wstring_view path,
                          std::string_view content, std::wstring_view link_to) {
  std::wstring at(folder);
  const std::vector<std::wstring> names = win::Split(path, L"\\");
  for (size_t level = 0; level < names.size(); ++level) {
    const std::wstring next = at + L'\\' + names[level];
    bool there = false;
    const auto look = [&](const win::FileInfo& entry) {
      there = there || entry.name() == names[level];
      return win::Step::kContinue;
    };
    Must(win::Walk(at, {.on_entry = look, .recursive = false}), at);
    if (!there) {
      // Made under a name of its own, which Wine finds as given.
      const std::wstring staged = at + L"\\" + UniqueName();
      if (level + 1 < names.size()) {
        Must(win::CreateFolders(staged), staged);
      } else if (link_to.empty()) {
        PlantFile(staged, content);
      } else {
        PlantLink(staged, link_to);
      }
      RenameOnHost(staged, next);
    }
    at = next;
  }
  return at;
}

std::wstring PlantPipe(std::wstring_view path) {
  Must(win::CreateFolders(win::ParentFolder(path)), path);
  constexpr intptr_t kFifo = 0010000 | 0644;
  if (!CallHost(HostCall::kMakeNode, HostPath(path), kFifo)) {
    Must(win::Status(ERROR_CANNOT_MAKE), path);
  }
  return std::wstring(path);
}

void SetModeOnHost(std::wstring_view path, int mode) {
  if (!CallHost(HostCall::kChangeMode, HostPath(path), mode)) {
    Must(win::Status(ERROR_ACCESS_DENIED), path);
  }
}

HostEnd::HostEnd(std::wstring_view path, bool write) {
  constexpr intptr_t kReadOnly = 0, kReadWrite = 2, kNoWait = 04000;
  const std::string host = HostPath(path);
  fd_ = AskHost(HostCall::kOpen, reinterpret_cast<intptr_t>(host.c_str()),
                (write ? kReadWrite : kReadOnly) | kNoWait);
  if (fd_ < 0) Must(win::Status(ERROR_OPEN_FAILED), path);
}

HostEnd::~HostEnd() { AskHost(HostCall::kClose, static_cast<intptr_t>(fd_)); }

void RemoveLinkOnHost(std::wstring_view path) {
  if (!CallHost(HostCall::kUnlink, HostPath(path))) Must(win::Status(ERROR_FILE_NOT_FOUND), path);
}

std::string Content(std::wstring_view path) {
  const win::Result<win::Bytes> bytes = win::ReadFileBytes(path);
  Must(bytes.status(), path);
  return std::string(win::AsChars(*bytes));
}

void CopyTimes(std::wstring_view from, std::wstring_view to) {
  const auto open = [](std::wstring_view path, DWORD access) {
    return win::UniqueHandle(CreateFileW(
        std::wstring(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  };
  const win::UniqueHandle source = open(from, FILE_READ_ATTRIBUTES);
  const win::UniqueHandle target = open(to, FILE_WRITE_ATTRIBUTES);
  FILETIME made, read, written;
  Must(win::Status::Of(source && target && GetFileTime(source.get(), &made, &read, &written) &&
                       SetFileTime(target.get(), &made, &read, &written)),
       to);
}

TempTree::TempTree() : TempTree(L"C:\\Fixtures\\" + UniqueName()) {}

TempTree::TempTree(std::wstring_view path) : path_(path) { Must(win::CreateFolders(path), path); }

TempTree::~TempTree() {
  // Wine would act on a link's target, so the host takes links and files away first.
  const auto unlink = [](const win::FileInfo& entry) {
    if (entry.is_link || !entry.IsFolder()) CallHost(HostCall::kUnlink, HostPath(entry.path));
    return win::Step::kContinue;
  };
  win::Walk(path_, {.on_entry = unlink}).Ignore();
  win::Remove(path_, {.folders = true}).Ignore();
}

std::wstring TempTree::operator/(std::wstring_view name) const {
  return win::JoinPath(path_, name);
}

std::wstring TempTree::Write(std::wstring_view name, std::string_view content) const {
  return PlantFile(*this / name, content);
}

std::wstring TempTree::Folder(std::wstring_view name) const {
  Must(win::CreateFolders(*this / name), name);
  return *this / name;
}

std::wstring TempTree::Link(std::wstring_view name, std::wstring_view target) const {
  return PlantLink(*this / name, target);
}

std::wstring TempTree::Shortcut(std::wstring_view name, std::wstring_view target) const {
  return PlantShortcut(*this / name, target);
}

bool TempTree::Has(std::wstring_view name) const { return win::Exists(*this / name); }

std::string TempTree::Read(std::wstring_view name) const { return Content(*this / name); }

Names TempTree::Files() const {
  Names names;
  const size_t prefix = (*this / L"").size();
  const auto collect = [&](const win::FileInfo& entry) {
    if (!entry.IsFolder()) names.push_back(entry.path.substr(prefix));
    return win::Step::kContinue;
  };
  Must(win::Walk(path_, {.on_entry = collect}), path_);
  std::ranges::sort(names);
  return names;
}

std::wstring LongFolderName() { return win::Join(Names(3, std::wstring(100, L'n')), L"\\"); }

std::wstring PlantDeepTree(std::wstring_view top, int levels) {
  const std::wstring name(250, L'd');
  const std::wstring next = win::ParentFolder(top) + L"\\next";
  const std::wstring given(top);
  PlantFile(given + L"\\end.bin");
  std::wstring deepest = given;
  for (int level = 0; level < levels; ++level) {
    Must(win::Status::Of(CreateDirectoryW(next.c_str(), nullptr)), next);
    Must(win::Status::Of(MoveFileExW(given.c_str(), (next + L"\\" + name).c_str(), 0)), given);
    Must(win::Status::Of(MoveFileExW(next.c_str(), given.c_str(), 0)), next);
    deepest += L"\\" + name;
  }
  return deepest;
}

void ReplaceKeepingIndex(std::wstring_view path, std::string_view content) {
  const win::Result<win::FileId> old = win::QueryFileId(path);
  Must(old.status(), path);
  const std::string host = HostPath(path);
  if (!CallHost(HostCall::kUnlink, host)) Must(win::Status(ERROR_ACCESS_DENIED), path);
  if (!MakeFileWithIndex(host, old->index)) {
    throw std::runtime_error("no new file got the old index");
  }
  PlantFile(path, content);
}

void ReplaceFolderKeepingIndex(std::wstring_view path) {
  const win::Result<std::vector<win::FileInfo>> entries = win::ListFolder(path);
  Must(entries.status(), path);
  for (const win::FileInfo& entry : *entries) {
    Must(win::Remove(entry.path, {.folders = true}).status, entry.path);
  }
  // So that its change time moves even where nothing was in it.
  const std::wstring mark = win::JoinPath(path, L"mark-" + UniqueName());
  PlantFile(mark);
  Must(win::Status::Of(DeleteFileW(win::ExtendedPath(mark).c_str())), mark);
}

std::pair<std::wstring, std::wstring> SharedShortForm(std::wstring_view folder,
                                                      std::wstring_view stem,
                                                      std::wstring_view ending) {
  std::map<std::wstring, std::wstring> by_short_form;
  for (int number = 0; number < 10000; ++number) {
    const std::wstring path =
        win::JoinPath(folder, win::Format(L"{} {:04}{}", stem, number, ending));
    // The form depends on the name alone.
    PlantFile(path);
    const std::wstring short_name = win::FileName(win::ShortPath(path));
    Must(win::Status::Of(DeleteFileW(win::ExtendedPath(path).c_str())), path);
    const auto [place, is_new] = by_short_form.try_emplace(short_name, path);
    if (!is_new) return {place->second, path};
  }
  throw std::runtime_error("no two names share a short form");
}

HeldOpen::HeldOpen(std::wstring_view path, DWORD share)
    : handle_(CreateFileW(win::ExtendedPath(path).c_str(), GENERIC_READ, share, nullptr,
                          OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {
  Must(win::Status::Of(static_cast<bool>(handle_)), path);
}

// A file in the bin's place leaves Wine without one.
constexpr wchar_t kRecycleBinAside[] = L"C:\\$Recycle.Bin\\Trash (aside)";

NoRecycleBin::NoRecycleBin() {
  if (win::Exists(kRecycleBin)) Must(win::Status::Of(MoveFileW(kRecycleBin, kRecycleBinAside)));
  PlantFile(kRecycleBin);
}

NoRecycleBin::~NoRecycleBin() {
  DeleteFileW(kRecycleBin);
  MoveFileW(kRecycleBinAside, kRecycleBin);
}

ExtraDrive::ExtraDrive(wchar_t letter, UINT type, bool own_volume) : letter_(letter), type_(type) {
  // Beside the prefix, so that a scan of C: does not meet it; the sandbox's /tmp is a file system
  // apart from the prefix's.
  const std::string folder =
      (own_volume ? "/tmp/drive-" : "/tmp/box/drive-") + win::ToUtf8(UniqueName());
  CallHost(HostCall::kMakeFolder, folder, 0777);
  Must(DefineDrive(letter, type, folder), root());
}

void ExtraDrive::MapTo(std::wstring_view folder) {
  const std::string host_folder = HostPath(folder);
  Must(DefineDrive(letter_, DRIVE_NO_ROOT_DIR, {}), root());
  Must(DefineDrive(letter_, type_, host_folder), root());
}

void ExtraDrive::Unplug() {
  if (std::exchange(plugged_, false)) DefineDrive(letter_, DRIVE_NO_ROOT_DIR, {}).Ignore();
}

}  // namespace support
