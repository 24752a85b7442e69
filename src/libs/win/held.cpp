#include "win/held.h"

#include <winternl.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "win/exists.h"
#include "win/find_data.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/seam.h"
#include "win/sized_text.h"
#include "win/text.h"
#include "win/walk.h"

namespace win {
namespace {

Status AsListed(Status why) {
  return why.NotFound() || why.code() == ERROR_FILENAME_EXCED_RANGE ? why : Status(kNotAsListed);
}

// The headers offer it only to builds for later systems than the oldest that this one runs on.
constexpr auto kDispositionInfoEx = static_cast<FILE_INFO_BY_HANDLE_CLASS>(21);

// Zero would leave the attributes as they are.
Status SetHandleAttributes(HANDLE file, DWORD attributes) {
  FILE_BASIC_INFO basic = {};
  basic.FileAttributes = attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
  return Status::Of(SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic));
}

Status DisposeReadOnly(HANDLE file, bool& plain) {
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(file, FileBasicInfo, &basic, sizeof basic)) {
    return Status::LastError();
  }
  const DWORD kept = basic.FileAttributes;
  if (!(kept & FILE_ATTRIBUTE_READONLY)) return Status(ERROR_ACCESS_DENIED);
  if (const Status writable = SetHandleAttributes(file, kept & ~FILE_ATTRIBUTE_READONLY);
      !writable) {
    return writable;
  }
  const Status deleted = Dispose(file, plain);
  // A file that stays keeps its mark.
  if (!deleted) SetHandleAttributes(file, kept).Ignore();
  return deleted;
}

}  // namespace

bool ReadFileState(HANDLE file, bool volume_known, FileState& state) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, IO_STATUS_BLOCK*, void*, ULONG, FILE_INFORMATION_CLASS);
  static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationFile")));
  FILE_INTERNAL_INFORMATION internal;
  FILE_BASIC_INFORMATION basic;
  FILE_STANDARD_INFORMATION standard;
  IO_STATUS_BLOCK io;
  if (query(file, &io, &internal, sizeof internal, FileInternalInformation) < 0 ||
      query(file, &io, &basic, sizeof basic, FileBasicInformation) < 0 ||
      query(file, &io, &standard, sizeof standard, FileStandardInformation) < 0) {
    return false;
  }
  state = {.id = {0, static_cast<uint64_t>(internal.IndexNumber.QuadPart)},
           .attributes = basic.FileAttributes,
           .created = AsFileTime(basic.CreationTime),
           .modified = AsFileTime(basic.LastWriteTime),
           .changed = AsFileTime(basic.ChangeTime),
           .size = static_cast<uint64_t>(standard.EndOfFile.QuadPart),
           .links = standard.NumberOfLinks};
  if (volume_known) return true;
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return false;
  state.id.volume = info.dwVolumeSerialNumber;
  return true;
}

bool IsLinkHandle(HANDLE file, DWORD& attributes) {
  FILE_ATTRIBUTE_TAG_INFO tag = {};
  if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) return false;
  attributes = tag.FileAttributes;
  return IsLinkMark(tag.FileAttributes, tag.ReparseTag);
}

// Where the handle says that the file or folder lies, in its extended form; empty where the
// system cannot tell.
std::wstring PlaceOf(HANDLE file) {
  std::wstring place = SizedText([&](wchar_t* buffer, DWORD size) {
    return GetFinalPathNameByHandleW(file, buffer, size, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
  });
  if (!place.empty()) return place;
  // Wine asks for the name into a buffer of the old path limit, and fails deeper down; the object's
  // own name has no limit, and there names the drive.
  using Query = NTSTATUS(NTAPI*)(HANDLE, OBJECT_INFORMATION_CLASS, void*, ULONG, ULONG*);
  static const auto query = reinterpret_cast<Query>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryObject")));
  std::wstring buffer(sizeof(UNICODE_STRING) / sizeof(wchar_t) + 0x8000, L'\0');
  ULONG length = 0;
  if (!query || query(file, static_cast<OBJECT_INFORMATION_CLASS>(1), buffer.data(),
                      static_cast<ULONG>(buffer.size() * sizeof(wchar_t)), &length) < 0) {
    return L"";
  }
  const UNICODE_STRING& name = *reinterpret_cast<const UNICODE_STRING*>(buffer.data());
  const std::wstring_view whole(name.Buffer, name.Length / sizeof(wchar_t));
  if (!whole.starts_with(L"\\??\\")) return L"";
  return L"\\\\?\\" + std::wstring(whole.substr(4));
}

std::wstring PlaceOfFolder(const std::wstring& folder_path) {
  const UniqueHandle folder(CreateFileW(ExtendedPath(folder_path).c_str(), FILE_READ_ATTRIBUTES,
                                        kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  return folder ? PlaceOf(folder.get()) : L"";
}

// Gone meanwhile, a folder holds nothing to be told.
void NoteUnread(const Status& listed, bool* unread) {
  if (unread && !listed && !listed.NotFound()) *unread = true;
}

namespace {

// Of the names alike, the one that a path of `name` leads to: the name itself, or else the only one
// that differs from it in case alone, as Wine finds it. None where that is not known.
size_t NamedAmong(const std::vector<std::wstring_view>& alike, std::wstring_view name) {
  size_t named = alike.size();
  size_t by_case = 0;
  for (size_t at = 0; at < alike.size(); ++at) {
    if (alike[at] == name) return at;
    if (EqualsNoCase(alike[at], name) && by_case++ == 0) named = at;
  }
  return by_case == 1 ? named : alike.size();
}

// The folders in `folder` that Wine shows alike to `name`, it among them.
std::vector<std::wstring> ListFoldersAlike(const std::wstring& folder, const std::wstring& name,
                                           bool* unread) {
  std::vector<std::wstring> alike;
  const auto compare = [&](const FileInfo& entry) {
    if (entry.IsFolder() && ShownAlike(entry.name(), name)) alike.emplace_back(entry.name());
    return Step::kContinue;
  };
  // With the numbers, the walk shares all: a folder held for its deletion is listed too.
  NoteUnread(Walk(folder, {.on_entry = compare, .recursive = false, .file_ids = true}), unread);
  return alike;
}

std::vector<uint64_t> NumbersIn(const std::vector<std::wstring>& twins, bool* unread) {
  std::vector<uint64_t> numbers;
  for (const std::wstring& twin : twins) {
    const auto note = [&](const FileInfo& entry) {
      numbers.push_back(entry.id.index);
      return Step::kContinue;
    };
    NoteUnread(Walk(twin, {.on_entry = note, .recursive = false, .file_ids = true}), unread);
  }
  return numbers;
}

}  // namespace

std::vector<std::wstring> TwinsOf(const std::wstring& path, bool* unread) {
  const std::wstring folder = OrdinaryPath(path);
  const std::wstring root = PathRoot(folder);
  // No folder beside it can be listed where the root is not known.
  if (root.empty()) {
    if (unread) *unread = true;
    return {};
  }
  // Folder by folder from the root: the one that the path names, and the twins met on the way,
  // each with the folders alike in it.
  struct Way {
    std::wstring folder;
    bool named = false;
  };
  std::vector<Way> ways = {{root, true}};
  for (const std::wstring& name : Split(std::wstring_view(folder).substr(root.size()), L"\\")) {
    std::vector<Way> next;
    for (const Way& way : ways) {
      const std::vector<std::wstring> alike = ListFoldersAlike(way.folder, name, unread);
      const size_t named =
          way.named ? NamedAmong({alike.begin(), alike.end()}, name) : alike.size();
      for (size_t at = 0; at < alike.size(); ++at) {
        next.push_back({JoinPath(way.folder, alike[at]), at == named});
      }
    }
    ways = std::move(next);
  }
  // Nor is the folder that the path leads to, where no name on the way told it.
  std::optional<FileId> own;
  std::vector<std::wstring> twins;
  for (const Way& way : ways) {
    if (way.named) continue;
    if (!own) own = QueryFileId(folder).value_or(FileId{});
    if (own->index != 0 && QueryFileId(way.folder).value_or(FileId{}) == *own) continue;
    twins.push_back(way.folder);
  }
  return twins;
}

std::vector<std::wstring> FoldersAlikeIn(const std::wstring& folder, const std::wstring& name,
                                         bool* unread) {
  std::vector<std::wstring> alike = ListFoldersAlike(folder, name, unread);
  for (std::wstring& other : alike) other = JoinPath(folder, other);
  return alike;
}

std::vector<uint64_t> NumbersInTwinsOf(const std::wstring& folder, bool* unread) {
  return NumbersIn(TwinsOf(folder, unread), unread);
}

namespace {

bool ReadTimes(HANDLE folder, FILETIME& changed, FILETIME& modified) {
  FILE_BASIC_INFO basic;
  if (!GetFileInformationByHandleEx(folder, FileBasicInfo, &basic, sizeof basic)) return false;
  changed = AsFileTime(basic.ChangeTime);
  modified = AsFileTime(basic.LastWriteTime);
  return true;
}

// The same of what the path leads to now, by the path alone: no handle is opened.
bool ReadTimesByPath(const std::wstring& path, FILETIME& changed, FILETIME& modified) {
  using Query = NTSTATUS(NTAPI*)(OBJECT_ATTRIBUTES*, FILE_NETWORK_OPEN_INFORMATION*);
  static const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryFullAttributesFile")));
  std::wstring nt = ExtendedPath(path);
  if (!nt.starts_with(L"\\\\?\\")) return false;
  nt[1] = L'?';
  UNICODE_STRING name;
  name.Buffer = nt.data();
  name.Length = static_cast<USHORT>(nt.size() * sizeof(wchar_t));
  name.MaximumLength = name.Length;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &name, OBJ_CASE_INSENSITIVE, nullptr, nullptr);
  FILE_NETWORK_OPEN_INFORMATION info;
  if (query(&attributes, &info) < 0) return false;
  changed = AsFileTime(info.ChangeTime);
  modified = AsFileTime(info.LastWriteTime);
  return true;
}

}  // namespace

// A program of the host may map the drive's letter to another folder meanwhile, and no held
// folder's times show that: the root that its path leads to must still show the times listed. A
// change of its own, also by the run, has it listed again all the same, with every folder below.
// Where it does, the root is the folder listed, unchanged, as its handle would show: the root's
// handle is not read again for this file.
bool TwinNumbers::RootStillHeld(const std::wstring& root) {
  root_seen_ = nullptr;
  const auto held = listed_.find(root);
  if (held == listed_.end() || !held->second.folder || held->second.recent) return true;
  FILETIME changed;
  FILETIME modified;
  if (!ReadTimesByPath(root, changed, modified) || Ticks(changed) != Ticks(held->second.changed) ||
      Ticks(modified) != Ticks(held->second.modified)) {
    return false;
  }
  root_seen_ = &held->second;
  return true;
}

TwinNumbers::Listed& TwinNumbers::List(const std::wstring& folder, bool own, uint64_t now,
                                       HANDLE held) {
  Listed& listed = listed_[folder];
  listed.used = true;
  if (listed.at && own) {
    if (now - listed.at <= kTrustMs) return listed;
  } else if (listed.at) {
    // A change of its entries moves its times, and one of a folder on the way those of the folder
    // before, which has just been looked at.
    if (&listed == root_seen_) return listed;
    FILETIME changed;
    FILETIME modified;
    if (!listed.recent && listed.folder && ReadTimes(listed.folder.get(), changed, modified) &&
        Ticks(changed) == Ticks(listed.changed) && Ticks(modified) == Ticks(listed.modified)) {
      return listed;
    }
  }
  listed = {.at = now, .used = true};
  ++generation_;
  // A folder below may be another by now, put in its path with a change that shows only here.
  std::erase_if(listed_, [&](const auto& other) {
    return other.first.size() > folder.size() && IsUnder(other.first, folder);
  });
  // Shared with all: the user may still rename or delete it meanwhile. One that the caller holds
  // is only read now; it is not kept to be looked at again.
  if (!held) {
    const std::wstring extended = ExtendedPath(folder);
    listed.folder = UniqueHandle(
        CreateFileW(extended.c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareAll,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!listed.folder) {
      // Gone meanwhile, a folder holds nothing to be told; one that no path reaches may.
      listed.unread = extended.empty() || !Status::LastError().NotFound();
      return listed;
    }
    held = listed.folder.get();
  }
  // Read before the entries: a change in between shows at the next look.
  if (!ReadTimes(held, listed.changed, listed.modified)) {
    listed.recent = true;
  } else {
    FILETIME system;
    GetSystemTimeAsFileTime(&system);
    listed.recent = MayShowTheSameChange(Ticks(listed.changed), Ticks(system));
  }
  Result<std::vector<FolderEntry>> entries = EntriesOf(held);
  if (!entries) {
    listed.unread = !entries.status().NotFound();
    return listed;
  }
  listed.entries = std::move(*entries);
  for (size_t at = 0; at < listed.entries.size(); ++at) {
    listed.by_key.emplace(ShownKey(listed.entries[at].name), at);
  }
  return listed;
}

// Folder by folder from the root, the folders whose way Wine shows alike to the path's: the one
// that the path names, and its twins.
bool TwinNumbers::Search(const std::wstring& path, uint64_t index, uint64_t now, HANDLE folder,
                         bool alone) {
  const std::wstring root = PathRoot(path);
  // No folder beside it can be listed where the root is not known.
  if (root.empty()) return true;
  const std::vector<std::wstring> names = Split(path.substr(root.size()), L"\\");
  struct Way {
    std::wstring folder;
    bool named = false;  // the one that the path names
  };
  Route route = {.folder = path.substr(0, path.rfind(L'\\')), .alone = alone};
  std::vector<Way> ways = {{root, true}};
  for (size_t level = 0; level < names.size(); ++level) {
    const std::wstring& name = names[level];
    const bool last = level + 1 == names.size();
    std::vector<Way> next;
    for (const Way& way : ways) {
      if (last && way.named) {
        if (alone) continue;
        Listed& own = List(way.folder, true, now, folder);
        if (own.unread || OtherNameAlikeHolds(own, name, index)) return true;
        route.own = &own;
        continue;
      }
      Listed& listed = List(way.folder, false, now);
      if (listed.unread) return true;
      route.way.push_back(&listed);
      if (last) {
        if (TwinHolds(listed, index)) return true;
        route.twins.push_back(&listed);
        continue;
      }
      const auto [begin, end] = listed.by_key.equal_range(ShownKey(name));
      const FolderEntry* named = nullptr;
      if (way.named) {
        std::vector<std::wstring_view> alike;
        for (auto entry = begin; entry != end; ++entry) {
          alike.push_back(listed.entries[entry->second].name);
        }
        if (const size_t at = NamedAmong(alike, name); at < alike.size()) {
          named = &listed.entries[std::next(begin, static_cast<ptrdiff_t>(at))->second];
        }
      }
      for (auto alike = begin; alike != end; ++alike) {
        const FolderEntry& entry = listed.entries[alike->second];
        if (entry.attributes & FILE_ATTRIBUTE_DIRECTORY) {
          next.push_back({JoinPath(way.folder, entry.name), &entry == named});
        }
      }
    }
    ways = std::move(next);
  }
  route.generation = generation_;
  route_ = std::move(route);
  return false;
}

// Whether a name in the file's own folder that Wine shows alike to `name`, but not the one that
// `name` leads to, has that number.
bool TwinNumbers::OtherNameAlikeHolds(const Listed& listed, std::wstring_view name,
                                      uint64_t index) {
  const auto [begin, end] = listed.by_key.equal_range(ShownKey(name));
  std::vector<std::wstring_view> alike;
  for (auto entry = begin; entry != end; ++entry) {
    alike.push_back(listed.entries[entry->second].name);
  }
  const size_t named = NamedAmong(alike, name);
  size_t at = 0;
  for (auto entry = begin; entry != end; ++entry, ++at) {
    if (at != named && listed.entries[entry->second].index == index) return true;
  }
  return false;
}

// In a twin, a file of that number under any name.
bool TwinNumbers::TwinHolds(Listed& twin, uint64_t index) {
  if (twin.numbers.empty() && !twin.entries.empty()) {
    twin.numbers.reserve(twin.entries.size());
    for (const FolderEntry& entry : twin.entries) twin.numbers.push_back(entry.index);
    std::ranges::sort(twin.numbers);
  }
  return std::ranges::binary_search(twin.numbers, index);
}

std::optional<bool> TwinNumbers::Retrace(std::wstring_view name, uint64_t index, uint64_t now) {
  for (Listed* listed : route_.way) {
    if (listed == root_seen_) continue;
    FILETIME changed;
    FILETIME modified;
    if (listed->recent || !listed->folder || !ReadTimes(listed->folder.get(), changed, modified) ||
        Ticks(changed) != Ticks(listed->changed) || Ticks(modified) != Ticks(listed->modified)) {
      return std::nullopt;
    }
  }
  if (route_.own && now - route_.own->at > kTrustMs) return std::nullopt;
  for (Listed* twin : route_.twins) {
    if (TwinHolds(*twin, index)) return true;
  }
  return route_.own && OtherNameAlikeHolds(*route_.own, name, index);
}

bool TwinNumbers::MayHold(const std::wstring& path, uint64_t index, HANDLE folder, bool alone) {
  const uint64_t now = GetTickCount64();
  std::wstring long_path = path;
  if (path.find(L'~') != path.npos) {
    // The names of a listing are long: a short form would match no twin by its name.
    const std::wstring folder = ParentFolder(path);
    if (folder != short_folder_ || now - long_at_ > kTrustMs) {
      short_folder_ = folder;
      long_folder_ = LongPath(folder);
      long_at_ = now;
    }
    const std::wstring name = FileName(path);
    long_path = JoinPath(long_folder_, name);
    if (name.find(L'~') != name.npos) long_path = JoinPath(long_folder_, FileName(LongPath(path)));
  }
  const std::wstring ordinary = OrdinaryPath(long_path);
  if (!RootStillHeld(PathRoot(ordinary))) {
    listed_.clear();
    ++generation_;
  }
  if (route_.generation == generation_ && route_.alone == alone &&
      std::wstring_view(ordinary).substr(0, ordinary.rfind(L'\\')) == route_.folder) {
    if (const std::optional<bool> may = Retrace(FileName(ordinary), index, now)) {
      root_seen_ = nullptr;
      return *may;
    }
  }
  for (auto& [folder, listed] : listed_) listed.used = false;
  const bool may = Search(ordinary, index, now, folder, alone);
  root_seen_ = nullptr;
  // Only the folders of this way stay held.
  if (std::erase_if(listed_, [](const auto& folder) { return !folder.second.used; })) {
    ++generation_;
  }
  return may;
}

void TwinNumbers::Forget(const std::wstring& path) {
  std::erase_if(listed_, [&](const auto& folder) {
    return IsUnder(folder.first, path) || IsUnder(OrdinaryPath(folder.first), OrdinaryPath(path));
  });
  ++generation_;
}

// Wine names a place without the dots and blanks at the end of its name, so "a.bin." and a host's
// link of that name to "a.bin" or "a.bin.." beside show one place, and both are listed with the
// target's number. The name is the file's own only where no other name in the folder that Wine
// shows alike is listed with that number; a folder that is another by now has no file of the
// listed name with it.
bool IsOnlyNameAlike(const std::wstring& path, uint64_t index) {
  const std::wstring name = FileName(path);
  const std::wstring shown = TrimRight(name, kDotsAndBlanks);
  bool own = false;
  bool other = false;
  const auto compare = [&](const FileInfo& entry) {
    if (entry.id.index == index && EqualsNoCase(TrimRight(entry.name(), kDotsAndBlanks), shown)) {
      (entry.name() == name ? own : other) = true;
    }
    return Step::kContinue;
  };
  const Status listed =
      Walk(ParentFolder(path), {.on_entry = compare, .recursive = false, .file_ids = true});
  return listed && own && !other;
}

// Whether the folder that a handle shows is `folder`, whose names on the way may end in dots and
// blanks that Wine leaves out. The way there has been found free of links, so no folder of a name
// alike can stand in for one of them.
bool IsSameFolderAsShown(std::wstring_view shown, std::wstring_view folder, bool exact_case) {
  const auto same = [&](std::wstring_view a, std::wstring_view b) {
    return exact_case ? a == b : EqualsNoCase(a, b);
  };
  if (same(shown, folder)) return true;
  const std::vector<std::wstring> shown_names = Split(shown, L"\\");
  const std::vector<std::wstring> names = Split(folder, L"\\");
  if (shown_names.size() != names.size()) return false;
  for (size_t at = 0; at < names.size(); ++at) {
    if (!same(shown_names[at], names[at]) &&
        !same(shown_names[at], TrimRight(names[at], kDotsAndBlanks))) {
      return false;
    }
  }
  return true;
}

// Wine passes a host's link to a file off as the file that it leads to, and reads, writes and
// deletes that file in its stead; only the place that the handle shows tells it. The file lies
// under its listed name in the folder that its listed folder is, or it is not the listed one.
// Where the system cannot say where a file lies, no link of that kind is known there either.
Status CheckPlace(HANDLE file, const std::wstring& path, const std::wstring& folder_place,
                  uint64_t index, bool exact_case) {
  const std::wstring place = PlaceOf(file);
  if (place.empty() || folder_place.empty()) return {};
  const std::wstring_view folder =
      std::wstring_view(folder_place)
          .substr(0, folder_place.size() - folder_place.ends_with(L'\\'));
  if (place.rfind(L'\\') == place.npos) return Status(kNotAsListed);
  const std::wstring_view name = std::wstring_view(place).substr(place.rfind(L'\\') + 1);
  const std::wstring_view shown_folder =
      std::wstring_view(place).substr(0, place.size() - name.size() - 1);
  if (!IsSameFolderAsShown(shown_folder, folder, exact_case)) return Status(kNotAsListed);
  // A dot left out on the way, or a name of another case than the host's: a link to a file in a
  // twin beside, "dir." or "Dir" beside "dir", shows the same place.
  if (shown_folder != folder) {
    bool unread = false;
    if (std::ranges::count(NumbersInTwinsOf(LongPath(ParentFolder(path)), &unread), index) > 0 ||
        unread) {
      return Status(kTwinOnTheWay);
    }
  }
  // A name given in its 8.3 form is the long one's.
  if (EqualsNoCase(name, FileName(path)) || EqualsNoCase(name, FileName(LongPath(path)))) {
    return {};
  }
  const std::wstring listed_name = FileName(path);
  if (listed_name.find_last_not_of(kDotsAndBlanks) + 1 < listed_name.size() &&
      EqualsNoCase(name, TrimRight(listed_name, kDotsAndBlanks)) && IsOnlyNameAlike(path, index)) {
    return {};
  }
  return Status(kNotAsListed);
}

Result<UniqueHandle> OpenInFolder(HANDLE folder, std::wstring_view name, DWORD access,
                                  DWORD share) {
  // One name of the folder itself: a way or a step up would leave it.
  if (name.empty() || name == L"." || name == L".." || name.find_first_of(L"\\/") != name.npos ||
      name.size() > 0x7FFF) {
    return Status(ERROR_INVALID_NAME);
  }
  using Create = NTSTATUS(NTAPI*)(HANDLE*, ACCESS_MASK, OBJECT_ATTRIBUTES*, IO_STATUS_BLOCK*,
                                  LARGE_INTEGER*, ULONG, ULONG, ULONG, ULONG, void*, ULONG);
  using ToError = ULONG(NTAPI*)(NTSTATUS);
  static const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  static const auto create =
      reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(ntdll, "NtCreateFile")));
  static const auto to_error = reinterpret_cast<ToError>(
      reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlNtStatusToDosError")));
  UNICODE_STRING object_name;
  object_name.Buffer = const_cast<wchar_t*>(name.data());
  object_name.Length = static_cast<USHORT>(name.size() * sizeof(wchar_t));
  object_name.MaximumLength = object_name.Length;
  OBJECT_ATTRIBUTES attributes;
  InitializeObjectAttributes(&attributes, &object_name, OBJ_CASE_INSENSITIVE, folder, nullptr);
  IO_STATUS_BLOCK io;
  constexpr ULONG kOpen = 1;                     // FILE_OPEN
  constexpr ULONG kSynchronous = 0x20;           // FILE_SYNCHRONOUS_IO_NONALERT
  constexpr ULONG kForBackup = 0x4000;           // FILE_OPEN_FOR_BACKUP_INTENT
  constexpr ULONG kOpenReparsePoint = 0x200000;  // FILE_OPEN_REPARSE_POINT
  HANDLE opened = nullptr;
  const NTSTATUS status = create(&opened, access | SYNCHRONIZE, &attributes, &io, nullptr, 0, share,
                                 kOpen, kSynchronous | kForBackup | kOpenReparsePoint, nullptr, 0);
  if (status < 0) return Status(to_error(status));
  return UniqueHandle(opened);
}

Result<std::vector<FolderEntry>> EntriesOf(HANDLE folder) {
  std::vector<uint64_t> records((16 << 10) / sizeof(uint64_t));  // aligned as the records are
  std::vector<FolderEntry> entries;
  for (bool first = true;; first = false) {
    if (const Status read = ReadDirectoryRecords(folder, records, first); !read) {
      if (read.code() == ERROR_NO_MORE_FILES || read.code() == ERROR_FILE_NOT_FOUND) return entries;
      return read;
    }
    const auto* bytes = reinterpret_cast<const std::byte*>(records.data());
    for (size_t next = 0;;) {
      const auto& record = *reinterpret_cast<const FILE_ID_FULL_DIR_INFORMATION*>(bytes + next);
      const std::wstring_view name(record.FileName, record.FileNameLength / sizeof(wchar_t));
      if (name != L"." && name != L"..") {
        entries.push_back({std::wstring(name),
                           (record.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                               !IsLinkMark(record.FileAttributes, record.EaSize),
                           static_cast<uint64_t>(record.FileId.QuadPart), record.FileAttributes,
                           AsFileTime(record.CreationTime), AsFileTime(record.LastWriteTime),
                           AsFileTime(record.ChangeTime),
                           static_cast<uint64_t>(record.EndOfFile.QuadPart)});
      }
      if (record.NextEntryOffset == 0) break;
      next += record.NextEntryOffset;
    }
  }
}

// Unlinks the name at once even where another holds the file, and passes over a read-only mark.
// Older systems, Wine and some volumes do not know it; `plain` then says to use the older kind.
Status Dispose(HANDLE file, bool& plain) {
  if (!plain) {
    FILE_DISPOSITION_INFO_EX dispose = {FILE_DISPOSITION_FLAG_DELETE |
                                        FILE_DISPOSITION_FLAG_POSIX_SEMANTICS |
                                        FILE_DISPOSITION_FLAG_IGNORE_READONLY_ATTRIBUTE};
    if (SetFileInformationByHandle(file, kDispositionInfoEx, &dispose, sizeof dispose)) return {};
    const Status why = Status::LastError();
    if (why.code() != ERROR_INVALID_PARAMETER && why.code() != ERROR_NOT_SUPPORTED) return why;
    plain = true;
  }
  FILE_DISPOSITION_INFO dispose = {TRUE};
  return Status::Of(
      SetFileInformationByHandle(file, FileDispositionInfo, &dispose, sizeof dispose));
}

Status DisposeOpened(Result<UniqueHandle> file,
                     const std::function<Result<UniqueHandle>(DWORD extra_access)>& reopen,
                     bool& plain, const std::function<Status(HANDLE)>& still_there) {
  if (!file) return file.status();
  Status deleted = Dispose(file->get(), plain);
  if (deleted.code() == ERROR_ACCESS_DENIED) deleted = DisposeReadOnly(file->get(), plain);
  if (deleted.code() == ERROR_ACCESS_DENIED) {
    file->reset();
    file = reopen(FILE_WRITE_ATTRIBUTES);
    if (!file) return file.status();
    deleted = DisposeReadOnly(file->get(), plain);
  }
  if (deleted && still_there) {
    if (const Status there = still_there(file->get()); !there) {
      FILE_DISPOSITION_INFO keep = {FALSE};
      if (!SetFileInformationByHandle(file->get(), FileDispositionInfo, &keep, sizeof keep)) {
        return Status::LastError();
      }
      return there;
    }
  }
  return deleted;
}

// This runs for every file that goes, so it asks for neither a place, which costs a round trip for
// each drive under Wine, nor a volume's serial number, which costs one to its driver. Two files
// that both exist share no number on a volume; one on another volume, reached through a link made
// on the way, lies in another folder.
std::function<Status(HANDLE)> StillAt(const std::wstring& path, const uint64_t* folder, DWORD why,
                                      bool folder_alone) {
  return [&path, folder, why, folder_alone](HANDLE held) {
    // A path longer than the system takes cannot be looked at: that, not a move, is the reason.
    // Wine says only that the host failed, where the host's own limit is far shorter.
    Status unreached(why);
    const auto open = [&unreached](const std::wstring& at) {
      const std::wstring extended = ExtendedPath(at);
      UniqueHandle opened(
          CreateFileW(extended.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      const DWORD error = opened ? ERROR_SUCCESS : GetLastError();
      if (error == ERROR_FILENAME_EXCED_RANGE || (extended.empty() && IsPastPathLimit(at)) ||
          (error == ERROR_GEN_FAILURE && at.size() > MAX_PATH && seam::UnderWine())) {
        unreached = Status(ERROR_FILENAME_EXCED_RANGE);
      }
      return opened;
    };
    if (folder && folder_alone) {
      const UniqueHandle way = open(ParentFolder(path));
      uint64_t there = 0;
      return way && ReadFileIndex(way.get(), there) && there == *folder ? Status() : unreached;
    }
    const UniqueHandle again = open(path);
    uint64_t now = 0;
    uint64_t before = 0;
    if (!again || !ReadFileIndex(again.get(), now) || !ReadFileIndex(held, before) ||
        now != before) {
      return unreached;
    }
    // Another name of the file, reached through a link made on the way since, has its number too.
    if (!folder) return PlaceOf(again.get()) == PlaceOf(held) ? Status() : Status(why);
    const UniqueHandle way = open(ParentFolder(path));
    uint64_t there = 0;
    return way && ReadFileIndex(way.get(), there) && there == *folder ? Status() : unreached;
  };
}

Result<HeldForWriting> HeldForWriting::Open(const HeldWay& way, std::wstring_view path,
                                            size_t walked, HANDLE held) {
  BY_HANDLE_FILE_INFORMATION listed;
  if (!held || !GetFileInformationByHandle(held, &listed)) return Status(kNotAsListed);
  constexpr DWORD kAccess = GENERIC_READ | GENERIC_WRITE | DELETE;
  if (!way.Folder() && IsPastPathLimit(path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  Result<UniqueHandle> opened = way.Folder()
                                    ? OpenInFolder(way.Folder(), FileName(path), kAccess, 0)
                                    : Result<UniqueHandle>(UniqueHandle(CreateFileW(
                                          ExtendedPath(path).c_str(), kAccess, 0, nullptr,
                                          OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr)));
  if (!way.Folder() && !*opened) return Status::LastError();
  if (!opened) return opened.status();
  UniqueHandle file = std::move(*opened);
  BY_HANDLE_FILE_INFORMATION now;
  if (!GetFileInformationByHandle(file.get(), &now) ||
      now.dwVolumeSerialNumber != listed.dwVolumeSerialNumber ||
      now.nFileIndexHigh != listed.nFileIndexHigh || now.nFileIndexLow != listed.nFileIndexLow) {
    return Status(kNotAsListed);
  }
  return HeldForWriting(File(std::move(file)), std::wstring(path),
                        walked ? walked : PathRoot(path).size());
}

Status HeldForWriting::CheckWay() const {
  if (const Status way = ReachWithoutLink(path_, walked_); !way) return AsListed(way);
  const Result<FileId> there = QueryFileId(path_);
  if (!there) return AsListed(there.status());
  const Result<FileId> self = file_.Id();
  return self && *self == *there ? Status() : Status(kNotAsListed);
}

Status HeldForWriting::Rename(std::wstring_view name) {
  // Wine renames by the path: no folder on it may be swapped between the check and the rename.
  const Result<HeldWay> held_way = HeldWay::Hold(path_, walked_);
  if (!held_way) return AsListed(held_way.status());
  if (const Status way = CheckWay(); !way) return way;
  const std::wstring next = JoinPath(ParentFolder(path_), name);
  const std::wstring extended = ExtendedPath(next);
  if (extended.empty()) return Status(ERROR_FILENAME_EXCED_RANGE);
  // The system's own form of the path: Wine takes no bare name there.
  const std::wstring full = L"\\??\\" + extended.substr(4);
  std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + full.size() * sizeof(wchar_t));
  auto& rename = *reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename.ReplaceIfExists = FALSE;
  rename.RootDirectory = nullptr;
  rename.FileNameLength = static_cast<DWORD>(full.size() * sizeof(wchar_t));
  full.copy(rename.FileName, full.size());
  if (!SetFileInformationByHandle(file_.get(), FileRenameInfo, &rename,
                                  static_cast<DWORD>(buffer.size()))) {
    return Status::LastError();
  }
  path_ = next;
  return {};
}

Status HeldForWriting::Delete() {
  // Wine unlinks the path when the handle closes, so the way is held until then.
  const Result<HeldWay> held_way = HeldWay::Hold(path_, walked_);
  if (!held_way) return AsListed(held_way.status());
  if (const Status way = CheckWay(); !way) return way;
  FILE_DISPOSITION_INFO dispose = {TRUE};
  const Status deleted = Status::Of(
      SetFileInformationByHandle(file_.get(), FileDispositionInfo, &dispose, sizeof dispose));
  if (deleted) file_.Close();
  return deleted;
}

bool LiesElsewhere(const std::wstring& path) {
  // Followed, as the copy would follow it.
  const UniqueHandle file(CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!file) return false;
  const std::wstring place = PlaceOf(file.get());
  if (place.empty()) return false;
  const std::wstring here = ExtendedPath(LongPath(path));
  const size_t end = here.rfind(L'\\');
  const size_t place_end = place.rfind(L'\\');
  return end == here.npos || place_end == place.npos ||
         !IsSameFolderAsShown(std::wstring_view(place).substr(0, place_end),
                              std::wstring_view(here).substr(0, end)) ||
         !EqualsNoCase(TrimRight(std::wstring_view(place).substr(place_end + 1), kDotsAndBlanks),
                       TrimRight(std::wstring_view(here).substr(end + 1), kDotsAndBlanks));
}

Result<HeldPlace> HeldPlace::Take(const std::wstring& shell_path, const std::wstring& path,
                                  HANDLE held) {
  FileState state;
  if (!held || !ReadFileState(held, true, state)) return Status(kNotAsListed);
  // Opened as the shell will find it, following what it follows.
  UniqueHandle folder(CreateFileW(ExtendedPath(ParentFolder(shell_path)).c_str(),
                                  FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder) return AsListed(Status::LastError());
  const std::wstring folder_path = ExtendedPath(ParentFolder(path));
  const std::wstring folder_place = PlaceOf(folder.get());
  if (!folder_place.empty() && !IsSameFolderAsShown(folder_place, folder_path)) {
    return Status(kNotAsListed);
  }
  const UniqueHandle file(CreateFileW(
      ExtendedPath(shell_path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file) return AsListed(Status::LastError());
  HeldPlace place(std::move(folder), FileName(path), FileName(shell_path), state.id.index);
  // Both lie where the path says, through no link, so on the volume of the held file, whose number
  // is then its own: the volume's serial, slow to read, is left out.
  if (!place.IsIt(file.get())) return Status(kNotAsListed);
  // Wine passes a host's link to a file off as the file that it leads to; only its place tells.
  if (const Status there = CheckPlace(file.get(), path, folder_path, state.id.index); !there) {
    return there;
  }
  // And the folder held is the one that holds it.
  const Result<UniqueHandle> in_folder =
      OpenInFolder(place.folder_.get(), place.name_, FILE_READ_ATTRIBUTES);
  if (!in_folder || !place.IsIt(in_folder->get())) return Status(kNotAsListed);
  return place;
}

bool HeldPlace::IsIt(HANDLE file) const {
  FileState state;
  return ReadFileState(file, true, state) && state.id.index == index_;
}

bool HeldPlace::Holds(const std::wstring& path, bool same_volume) const {
  const UniqueHandle file(CreateFileW(
      ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!file || !IsIt(file.get())) return false;
  if (!same_volume) return true;
  BY_HANDLE_FILE_INFORMATION one;
  BY_HANDLE_FILE_INFORMATION other;
  return GetFileInformationByHandle(file.get(), &one) &&
         GetFileInformationByHandle(folder_.get(), &other) &&
         one.dwVolumeSerialNumber == other.dwVolumeSerialNumber;
}

bool HeldPlace::IsAt(const std::wstring& path) const { return Holds(path, true); }

// Under Wine the recycle bin is the host's trash, whose folder of files keeps a file under its own
// name, or under one made from it where that is taken. Empty where there is none on a drive.
std::wstring WineTrashFiles() {
  using Get = wchar_t*(CDECL*)(const char*);
  static const auto dos_name = reinterpret_cast<Get>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
  std::wstring data = Environment(L"XDG_DATA_HOME");
  if (data.empty() && !Environment(L"HOME").empty()) data = Environment(L"HOME") + L"/.local/share";
  if (!dos_name || data.empty()) return L"";
  wchar_t* trash = dos_name((ToUtf8(data) + "/Trash/files").c_str());
  if (!trash) return L"";
  std::wstring files = trash;
  HeapFree(GetProcessHeap(), 0, trash);
  return files;
}

namespace {

// Wine's recycle bin notes each file that it takes in a file of the trash's own, by which it
// lists them: a file put among them by another program is not noted.
bool IsNotedInTrash(const std::wstring& trash_files, std::wstring_view name) {
  return Exists(
      JoinPath(ParentFolder(trash_files), L"info\\" + std::wstring(name) + L".trashinfo"));
}

}  // namespace

// The recycle bin lies on the volume of what it takes whole, without a copy.
bool HeldPlace::IsIn(const std::wstring& folder, const std::wstring& name) const {
  if (Holds(JoinPath(folder, name), false)) return IsNotedInTrash(folder, name);
  const std::wstring pattern = ExtendedPath(JoinPath(folder, name)) + L'*';
  WIN32_FIND_DATAW data;
  const FindHandle find(
      FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &data, FindExSearchNameMatch, nullptr, 0));
  for (bool more = static_cast<bool>(find); more; more = FindNextFileW(find.get(), &data)) {
    if (Holds(JoinPath(folder, data.cFileName), false)) {
      return IsNotedInTrash(folder, data.cFileName);
    }
  }
  return false;
}

namespace {

// A file deleted for good has no name left. Under Wine the trash has been looked in, and a
// handle's place is where it was opened; elsewhere the place says whether it is the recycle bin.
bool IsNamedOutsideBin(HANDLE held) {
  FILE_STANDARD_INFO standard;
  if (!GetFileInformationByHandleEx(held, FileStandardInfo, &standard, sizeof standard) ||
      standard.DeletePending || standard.NumberOfLinks == 0) {
    return false;
  }
  if (seam::UnderWine()) return true;
  const std::wstring place = OrdinaryPath(PlaceOf(held));
  const std::vector<std::wstring> names = Split(place.substr(PathRoot(place).size()), L"\\");
  return !place.empty() && !(names.size() > 1 && EqualsNoCase(names[0], L"$Recycle.Bin"));
}

}  // namespace

bool HeldPlace::Stayed(const std::wstring& went_to, HANDLE held) const {
  const Result<UniqueHandle> there = OpenInFolder(folder_.get(), name_, FILE_READ_ATTRIBUTES);
  if (there && IsIt(there->get())) return true;
  // Found where it was to go, it has left at no cost.
  if (!went_to.empty() && IsAt(went_to)) return false;
  const bool to_bin = went_to.empty();
  static const std::wstring trash = seam::UnderWine() ? WineTrashFiles() : L"";
  if (to_bin && !trash.empty() &&
      (IsIn(trash, shell_name_) || (!EqualsNoCase(shell_name_, name_) && IsIn(trash, name_)))) {
    return false;
  }
  // Wine shows a handle's place as it was when the handle was opened, so only the folder's own
  // entries tell whether the file still lies in it under another name.
  const Result<std::vector<FolderEntry>> entries = EntriesOf(folder_.get());
  if (!entries || std::ranges::any_of(
                      *entries, [&](const FolderEntry& entry) { return entry.index == index_; })) {
    return true;
  }
  if (!to_bin || !held || !IsNamedOutsideBin(held)) return false;
  if (!seam::UnderWine()) return true;
  // Wine's trash may have given it a name of its own making; without the trash, it may be there.
  if (trash.empty()) return false;
  const UniqueHandle bin(CreateFileW(ExtendedPath(trash).c_str(), FILE_LIST_DIRECTORY, kShareAll,
                                     nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  const Result<std::vector<FolderEntry>> in_bin =
      bin ? EntriesOf(bin.get()) : Result<std::vector<FolderEntry>>(Status::LastError());
  if (!in_bin) return false;
  const auto found = std::ranges::find(*in_bin, index_, &FolderEntry::index);
  return found == in_bin->end() || !IsNotedInTrash(trash, found->name);
}

bool HeldPlace::SharesVolumeWith(const std::wstring& path) const {
  const UniqueHandle file(CreateFileW(ExtendedPath(path).c_str(), FILE_READ_ATTRIBUTES, kShareAll,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION one;
  BY_HANDLE_FILE_INFORMATION other;
  return file && GetFileInformationByHandle(file.get(), &one) &&
         GetFileInformationByHandle(folder_.get(), &other) &&
         one.dwVolumeSerialNumber == other.dwVolumeSerialNumber;
}

Result<HeldWay> HeldWay::Hold(const std::wstring& path, size_t walked) {
  if (IsPastPathLimit(path)) return Status(ERROR_FILENAME_EXCED_RANGE);
  if (walked == 0) walked = PathRoot(path).size();
  std::vector<UniqueHandle> folders;
  // Reading is what takes part in the sharing: a handle that only reads attributes would let a
  // rename pass.
  for (size_t end = walked - 1; end != path.npos && end < path.rfind(L'\\') + 1;
       end = path.find(L'\\', end + 1)) {
    if (end < PathRoot(path).size()) continue;
    UniqueHandle folder(CreateFileW(
        ExtendedPath(path.substr(0, end)).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!folder) return Status::LastError();
    folders.push_back(std::move(folder));
  }
  return HeldWay(std::move(folders));
}

}  // namespace win
