// Fixtures for files. A fixture that cannot be set up throws, which fails the test.
//
//   support::TempTree tree;
//   const std::wstring log = tree.Write(L"a\\b\\old.log", "content");
//   tree.Link(L"a\\out", elsewhere.path());
//   EXPECT_EQ(tree.Files(), support::Names{L"a\\b\\old.log"});
#pragma once

#include <windows.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win/file.h"
#include "win/removal.h"
#include "win/status.h"

namespace win {
// Lets GoogleTest say what went wrong.
void PrintTo(const Status& status, std::ostream* out);
void PrintTo(const Left& left, std::ostream* out);
}  // namespace win

namespace support {

using Names = std::vector<std::wstring>;

// Throws unless `status` is a success.
void Must(win::Status status, std::wstring_view what = L"a fixture");

// Writes a file with all its folders, and gives its path back.
std::wstring PlantFile(std::wstring_view path, std::string_view content = "x");
// A file of any size that takes up no room.
std::wstring PlantSparseFile(std::wstring_view path, uint64_t size);
std::wstring PlantShortcut(std::wstring_view path, std::wstring_view target);
// A symbolic link of the host to an existing file or folder: Wine cannot make one itself, and
// recognises only those that lead to a folder.
std::wstring PlantLink(std::wstring_view path, std::wstring_view target);
// At once, as another program of the host does it: Wine defers a Windows program's removal of a
// folder until every handle to it is closed, such as that of a watch on it.
void RemoveEmptyFolderOnHost(std::wstring_view path);
// A rename that the Wine server never hears of, as a program of the host makes it: Wine's handles
// opened below the folder keep its old path. The new name stands as given, even beside one that
// Wine shows alike.
void RenameOnHost(std::wstring_view from, std::wstring_view to);
// Another name of the host for an existing file, as given, as `ln` makes it.
void HardLinkOnHost(std::wstring_view existing, std::wstring_view name);
// The two names swapped at once, as `mv --exchange` does; `b`, as given, must exist.
void ExchangeOnHost(std::wstring_view a, std::wstring_view b);
// Each name of `path`, below `folder`, made by the host as given, beside any that Wine shows alike:
// the folders, then a file of `content` or, with `link_to`, a host's link to that.
std::wstring PlantExactly(std::wstring_view folder, std::wstring_view path,
                          std::string_view content = "x", std::wstring_view link_to = {});
// A named pipe of the host, which Wine lists as an empty file; nothing writes to it.
std::wstring PlantPipe(std::wstring_view path);
// The host's permissions of a file or folder, which Wine obeys: 0311 lets a folder be passed
// through and written but not listed.
void SetModeOnHost(std::wstring_view path, int mode);
// A program of the host that holds a named pipe open until the end of the scope: reading it, or
// with `write` both reading and writing it, so that an open of the other end waits for nothing.
class HostEnd {
 public:
  HostEnd(std::wstring_view path, bool write);
  HostEnd(const HostEnd&) = delete;
  HostEnd& operator=(const HostEnd&) = delete;
  ~HostEnd();

 private:
  int64_t fd_;
};
// Also one that leads nowhere, which Wine cannot remove.
void RemoveLinkOnHost(std::wstring_view path);
std::string Content(std::wstring_view path);
// The times of making, reading and writing of one file or folder put onto another, as any program
// can; the time of change stays.
void CopyTimes(std::wstring_view from, std::wstring_view to);

// A folder that is removed, with all in it, at the end of the scope. Names are relative to it.
class TempTree {
 public:
  // A new folder on C:, outside the temporary folder and every other that a cleaner knows.
  TempTree();
  explicit TempTree(std::wstring_view path);
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;
  ~TempTree();

  const std::wstring& path() const { return path_; }
  std::wstring operator/(std::wstring_view name) const;

  // Each gives the full path.
  std::wstring Write(std::wstring_view name, std::string_view content = "x") const;
  std::wstring Folder(std::wstring_view name) const;
  std::wstring Link(std::wstring_view name, std::wstring_view target) const;
  std::wstring Shortcut(std::wstring_view name, std::wstring_view target) const;

  bool Has(std::wstring_view name) const;
  std::string Read(std::wstring_view name) const;
  // All files, sorted; none from behind a link.
  Names Files() const;

 private:
  std::wstring path_;
};

// Nested folder names that take any path beyond 260 characters.
std::wstring LongFolderName();
// `levels` folders of 250 characters below `top`, made short and renamed long from the bottom up,
// as no path could make them: 17 pass the host's limit of a path, 140 the system's. Gives the
// deepest, which holds the file "end.bin", by a path that no call takes past those limits.
std::wstring PlantDeepTree(std::wstring_view top, int levels);

// Deletes the file and writes a new one in its place that has the old one's index, as ext4 gives a
// freed number to the next new file: new files under spare names until one has it, renamed into
// place, since a rename keeps the number. The host deletes, makes and renames them, as a program
// outside Wine would.
void ReplaceKeepingIndex(std::wstring_view path, std::string_view content);
// The same for a folder, with all in it: the new one is empty. Ext4 gives a new folder a freed
// number only where its spread of folders lands, which a busy disk moves to other groups, and a
// program that has had the folder open may keep the number a while; so the folder itself becomes
// the new one: all in it goes, and its change time moves, as a new folder's would, while its
// number stays.
void ReplaceFolderKeepingIndex(std::wstring_view path);

// Two paths of the folder, "<stem> NNNN<ending>", whose names share one 8.3 form, as Wine makes
// those from a hash. Nothing is left under either name.
std::pair<std::wstring, std::wstring> SharedShortForm(std::wstring_view folder,
                                                      std::wstring_view stem,
                                                      std::wstring_view ending = {});

// Keeps everyone from opening, replacing or deleting a file until the end of the scope.
class HeldOpen {
 public:
  explicit HeldOpen(std::wstring_view path, DWORD share = 0);
  void Release() { handle_.reset(); }

 private:
  win::UniqueHandle handle_;
};

// Where the sandbox has Wine keep its recycle bin.
inline constexpr wchar_t kRecycleBin[] = L"C:\\$Recycle.Bin\\Trash";

// Until the end of the scope the recycle bin takes nothing, as on many sticks and shares. Only
// processes started meanwhile notice.
class NoRecycleBin {
 public:
  NoRecycleBin();
  NoRecycleBin(const NoRecycleBin&) = delete;
  NoRecycleBin& operator=(const NoRecycleBin&) = delete;
  ~NoRecycleBin();
};

// An empty drive that every process of the sandbox sees until the end of the scope.
class ExtraDrive {
 public:
  // With `own_volume`, on a file system of its own, where a move from C: is a copy and a delete.
  explicit ExtraDrive(wchar_t letter = L'D', UINT type = DRIVE_FIXED, bool own_volume = false);
  ExtraDrive(const ExtraDrive&) = delete;
  ExtraDrive& operator=(const ExtraDrive&) = delete;
  ~ExtraDrive() { Unplug(); }

  std::wstring root() const { return {letter_, L':', L'\\'}; }
  std::wstring operator/(std::wstring_view name) const { return root().append(name); }
  void Unplug();
  // The same letter, now for that folder, as a program of the host may map it meanwhile.
  void MapTo(std::wstring_view folder);

 private:
  wchar_t letter_;
  UINT type_;
  bool plugged_ = true;
};

}  // namespace support
