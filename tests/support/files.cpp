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

namespace support {
namespace {

// Under Wine a program is a Linux process, and can ask the kernel for what Wine does not offer.
enum class HostCall : int64_t {
  kOpen = 2,
  kClose = 3,
  kRename = 82,
  kChangeMode = 90,
  kMakeFolder = 83,
  kRemoveFolder = 84,
  kUnlink = 87,
  kSymlink = 88,
  kMakeNode = 133,
};

int64_t AskHost(HostCall call, intptr_t first, intptr_t second = 0) {
  int64_t result;
  asm volatile("syscall"
               : "=a"(result)
               : "a"(call), "D"(first), "S"(second), "d"(0)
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

void ReplaceKeepingIndex(std::wstring_view path, std::string_view content) {
  const win::Result<win::FileId> old = win::QueryFileId(path);
  Must(old.status(), path);
  Must(win::Status::Of(DeleteFileW(win::ExtendedPath(path).c_str())), path);
  Names spares;
  bool placed = false;
  // Other boxes of the same disk may take the number first, and a program that still holds the old
  // file keeps it from being freed for a moment.
  for (int attempt = 0; attempt < 4000 && !placed; ++attempt) {
    if (attempt == 2000) Sleep(500);
    const std::wstring spare = win::Format(L"{}.spare-{}", path, attempt);
    PlantFile(spare, content);
    if (win::QueryFileId(spare)->index == old->index) {
      Must(win::MovePath(spare, path), path);
      placed = true;
    } else {
      spares.push_back(spare);
    }
  }
  for (const std::wstring& spare : spares) DeleteFileW(win::ExtendedPath(spare).c_str());
  if (!placed) throw std::runtime_error("no new file got the old index");
}

void ReplaceFolderKeepingIndex(std::wstring_view path) {
  const win::Result<win::FileId> old = win::QueryFileId(path);
  Must(old.status(), path);
  Must(win::Remove(path, {.folders = true}).status, path);
  Names spares;
  bool placed = false;
  // A freed folder's number comes back later than a file's.
  for (int attempt = 0; attempt < 8000 && !placed; ++attempt) {
    if (attempt % 2000 == 1999) Sleep(1000);
    const std::wstring spare = win::Format(L"{}.spare-{}", path, attempt);
    Must(win::CreateFolders(spare), spare);
    if (win::QueryFileId(spare)->index == old->index) {
      Must(win::MovePath(spare, path), path);
      placed = true;
    } else {
      spares.push_back(spare);
    }
  }
  for (const std::wstring& spare : spares) RemoveDirectoryW(win::ExtendedPath(spare).c_str());
  if (!placed) throw std::runtime_error("no new folder got the old index");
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

ExtraDrive::ExtraDrive(wchar_t letter, UINT type, bool own_volume) : letter_(letter) {
  // Beside the prefix, so that a scan of C: does not meet it; the sandbox's /tmp is a file system
  // apart from the prefix's.
  const std::string folder =
      (own_volume ? "/tmp/drive-" : "/tmp/box/drive-") + win::ToUtf8(UniqueName());
  CallHost(HostCall::kMakeFolder, folder, 0777);
  Must(DefineDrive(letter, type, folder), root());
}

void ExtraDrive::Unplug() {
  if (std::exchange(plugged_, false)) DefineDrive(letter_, DRIVE_NO_ROOT_DIR, {}).Ignore();
}

}  // namespace support
