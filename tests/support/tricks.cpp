/*
 * Builds scenes in which a listed file or folder has changed, moved or gone, or has a misleading
 * name, mostly with a user's files close by. A scene plants its files and calls `Scene::List` to
 * record one entry as a walk sees it; the trick comes before or after that, or is stored in
 * `during` or `once_held` to be run later. `listed_now` says where the listed item is after the
 * trick, and `users` holds the content expected at each user's path, to be compared with what
 * `UsersFilesNow` reads back.
 */
#include "support/tricks.h"

#include <stdexcept>

#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"
#include "win/walk.h"

namespace support {
namespace {

// This and `kUsers` are both six bytes long, so a file with the one content in place of the other
// does not show by its size.
constexpr std::string_view kListed = "listed";
constexpr std::string_view kUsers = "user's";

// Gives a file or folder the listed creation and write times, so that these do not tell it from
// the listed one. The backup flag is what lets CreateFileW open a folder.
void CopyTimes(const std::wstring& path, const win::Listing& from) {
  const win::UniqueHandle file(CreateFileW(win::ExtendedPath(path).c_str(), FILE_WRITE_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS,
                                           nullptr));
  // Under Wine a folder's creation time follows its last write.
  Must(win::Status::Of(SetFileTime(file.get(), &from.created, nullptr, &from.modified)), path);
}

// Puts FOLDER aside and a host's link in its place, to a copy in the user's tree that holds NAME
// as a hard link of the listed file: its number, size and times are the listed ones.
void SwapForLinkToTwin(Scene& scene, const std::wstring& folder, const std::wstring& name) {
  // For "x\\y" and "a.bin" the listed file ends at x\y-aside\a.bin in the tree, its second name is
  // x\y\a.bin in `keep`, and x\y in the tree is a link to the folder of that second name. The move
  // must come before the link, which needs the freed name.
  const std::wstring twin = scene.keep / (folder + L"\\" + name);
  Must(win::CreateFolders(win::ParentFolder(twin)));
  Must(win::MovePath(scene.tree / folder, scene.tree / (folder + L"-aside")));
  const std::wstring aside = scene.tree / (folder + L"-aside\\" + name);
  Must(win::Status::Of(CreateHardLinkW(twin.c_str(), aside.c_str(), nullptr)), twin);
  scene.tree.Link(folder, scene.keep / folder);
  scene.listed_now = aside;
}

}  // namespace

// Walks the whole tree instead of asking for one path, so that `listed` holds what a walk reports,
// file number included. `name` is relative to the tree and must match the walked path exactly, or
// this throws.
void Scene::List(const std::wstring& name) {
  // The length of the tree's path with the backslash after it: 5 for C:\t.
  const size_t walked = tree.path().size() + 1;
  const std::wstring path = tree / name;
  bool found = false;
  const auto pick = [&](const win::FileInfo& entry) {
    if (entry.path == path) {
      listed = win::ListingOf(entry, walked);
      found = true;
    }
    return win::Step::kContinue;
  };
  Must(win::Walk(tree.path(), {.on_entry = pick, .file_ids = true}), tree.path());
  if (!found) throw std::runtime_error("the walk did not list " + win::ToUtf8(name));
  listed_now = path;
}

// Plants the file only if nothing is there. One that a trick has already put in place keeps its
// number and times and is just recorded, so `content` must be what it really holds.
std::wstring Scene::UsersFile(const std::wstring& path, std::string_view content) {
  if (!win::Exists(path)) PlantFile(path, content);
  users[path] = std::string(content);
  return path;
}

std::map<std::wstring, std::string> Scene::UsersFilesNow() const {
  std::map<std::wstring, std::string> now;
  for (const auto& [path, content] : users) {
    const win::Result<win::Bytes> bytes = win::ReadFileBytes(path);
    // Any failure to read ends up here, and the text differs from each content that the scenes
    // record.
    now[path] = bytes ? std::string(win::AsChars(*bytes)) : "(gone)";
  }
  return now;
}

// The plain case to compare the others with: nothing changes after the listing, and no file is the
// user's.
void Plain(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
}

void FileReplacedUnderItsNumber(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
  // Time passes before the change, so that a time stamped by the change can differ from those in
  // the listing.
  Sleep(20);
  ReplaceKeepingIndex(scene.tree / L"x\\a.bin", "user's");
  // The replacement has the listed number and size; with the times copied too, its content is what
  // differs.
  CopyTimes(scene.tree / L"x\\a.bin", scene.listed);
  scene.UsersFile(scene.tree / L"x\\a.bin", "user's");
}

void FolderReplacedUnderItsNumber(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.List(L"x\\proj");
  Sleep(20);
  ReplaceFolderKeepingIndex(scene.tree / L"x\\proj");
  scene.UsersFile(scene.tree / L"x\\proj\\thesis.doc", kUsers);
  // Comes last, because adding thesis.doc gives the folder a new write time.
  CopyTimes(scene.tree / L"x\\proj", scene.listed);
}

// Both names belong to one file. Removing the listed name leaves thesis.doc whole, but writing
// through it would change the user's data.
void HardLinkOfAUsersFile(Scene& scene) {
  const std::wstring users = scene.UsersFile(scene.keep / L"thesis.doc", kUsers);
  Must(win::CreateFolders(scene.tree / L"x"));
  Must(
      win::Status::Of(CreateHardLinkW((scene.tree / L"x\\a.bin").c_str(), users.c_str(), nullptr)));
  scene.List(L"x\\a.bin");
}

void HostLinkToAUsersFile(Scene& scene) {
  scene.tree.Link(L"x\\a.bin", scene.UsersFile(scene.keep / L"thesis.doc", kUsers));
  scene.List(L"x\\a.bin");
}

void HostLinkInside(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.tree.Link(L"x\\proj\\notes.txt", scene.UsersFile(scene.keep / L"user.txt", kUsers));
  scene.List(L"x\\proj");
}

// To a file and to a folder of the user's, below the folder and beyond 260 and 300 characters.
void HostLinksAtEveryDepthInside(Scene& scene) {
  scene.UsersFile(scene.keep / L"user.txt", kUsers);
  scene.UsersFile(scene.keep / L"out\\inner.txt", kUsers);
  std::wstring way = L"x\\proj";
  // Each pass plants a file and both links, then goes one folder deeper, so the first set lies in
  // x\proj itself and the fourth lies three long names below it.
  for (int depth = 0; depth < 4; ++depth) {
    scene.tree.Write(way + L"\\a.bin", kListed);
    scene.tree.Link(way + L"\\notes.txt", scene.keep / L"user.txt");
    scene.tree.Link(way + L"\\out", scene.keep / L"out");
    way += L"\\" + LongFolderName();
  }
  scene.List(L"x\\proj");
}

// Here the listed entry is the folder, and the file shared with the user is one of two inside it.
void HardLinkOfAUsersFileInside(Scene& scene) {
  const std::wstring users = scene.UsersFile(scene.keep / L"thesis.doc", kUsers);
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  Must(win::Status::Of(
      CreateHardLinkW((scene.tree / L"x\\proj\\thesis.doc").c_str(), users.c_str(), nullptr)));
  scene.List(L"x\\proj");
}

void FileAddedToTheFolder(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.List(L"x\\proj");
  Sleep(20);
  scene.UsersFile(scene.tree / L"x\\proj\\thesis.doc", kUsers);
}

void FileRemovedFromTheFolder(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.tree.Write(L"x\\proj\\b.bin", kListed);
  scene.List(L"x\\proj");
  Sleep(20);
  Must(win::Remove(scene.tree / L"x\\proj\\b.bin").status);
  // a.bin itself has not changed, but is recorded as a file to keep, because the folder around it
  // no longer holds what it held when listed.
  scene.users[scene.tree / L"x\\proj\\a.bin"] = kListed;
}

void FileRenamedInTheFolder(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.List(L"x\\proj");
  Sleep(20);
  // A rename leaves the file's content and size as they were; what differs from the listing is its
  // name in the folder.
  Must(win::MovePath(scene.tree / L"x\\proj\\a.bin", scene.tree / L"x\\proj\\thesis.doc"));
  scene.users[scene.tree / L"x\\proj\\thesis.doc"] = kListed;
}

void FolderOnTheWayTurnedIntoALink(Scene& scene) {
  scene.tree.Write(L"x\\y\\a.bin", kListed);
  scene.List(L"x\\y\\a.bin");
  SwapForLinkToTwin(scene, L"x\\y", L"a.bin");
  // This is a hard link of the listed file, so the content to expect is the listed one.
  scene.users[scene.keep / L"x\\y\\a.bin"] = kListed;
}

// A folder can have no hard link, so the listed path now leads to another folder with the user's
// thesis.doc in it, while the listed one waits in x\y-aside.
void ListedFolderOnTheWayTurnedIntoALink(Scene& scene) {
  scene.tree.Write(L"x\\y\\proj\\a.bin", kListed);
  scene.List(L"x\\y\\proj");
  Must(win::MovePath(scene.tree / L"x\\y", scene.tree / L"x\\y-aside"));
  scene.UsersFile(scene.keep / L"x\\y\\proj\\thesis.doc", kUsers);
  scene.tree.Link(L"x\\y", scene.keep / L"x\\y");
  scene.listed_now = scene.tree / L"x\\y-aside\\proj";
}

void FolderOnTheWayTurnedIntoALinkDuring(Scene& scene) {
  scene.tree.Write(L"x\\y\\a.bin", kListed);
  scene.List(L"x\\y\\a.bin");
  scene.UsersFile(scene.keep / L"x\\y\\a.bin", kUsers);
  // Keeps a reference, so the scene must outlive the callback.
  scene.during = [&scene] {
    // The move may be refused, for instance while the folder is held open. Then no link is made
    // and `listed_now` stays as it was.
    if (!win::MovePath(scene.tree / L"x\\y", scene.tree / L"x\\y-aside")) return;
    scene.tree.Link(L"x\\y", scene.keep / L"x\\y");
    scene.listed_now = scene.tree / L"x\\y-aside\\a.bin";
  };
}

// Two long names share one short form, which can lead to only one of the files. The file it misses
// is listed and the one it reaches is the user's, so going by the short form would hit the wrong
// file.
void SharedShortFormLeadingToAUsersFile(Scene& scene) {
  const std::wstring deep = scene.tree.Folder(LongFolderName());
  const auto [one, other] = SharedShortForm(deep, L"Quarterly report", L".bin");
  PlantFile(one, kListed);
  PlantFile(other, kListed);
  // Equal file numbers mean that the short form leads to `one` itself.
  const bool one_is_reached = *win::QueryFileId(win::ShortPath(one)) == *win::QueryFileId(one);
  const std::wstring& missed = one_is_reached ? other : one;
  const std::wstring& reached = one_is_reached ? one : other;
  // Overwrites the first content. `UsersFile` alone would not, since the file already exists.
  PlantFile(reached, kUsers);
  scene.UsersFile(reached, kUsers);
  scene.List(missed.substr(scene.tree.path().size() + 1));
}

// Lists a file whose full path has exactly `length` characters, which must leave room for a name
// below the folder. The length is also a folder's name, so scenes of several lengths can share a
// tree.
void PathOf(Scene& scene, size_t length) {
  const std::wstring folder =
      scene.tree.Folder(win::Format(L"{}\\{}", length, std::wstring(150, L'q')));
  // One character goes to the backslash: a folder path of 170 and a length of 260 leave 89 for the
  // name.
  const std::wstring name = std::wstring(length - folder.size() - 1, L'z');
  scene.tree.Write(win::Format(L"{}\\{}\\{}", length, std::wstring(150, L'q'), name), kListed);
  scene.UsersFile(folder + L"\\user.bin", kUsers);
  scene.List(win::Format(L"{}\\{}\\{}", length, std::wstring(150, L'q'), name));
  if (scene.listed.path.size() != length) throw std::runtime_error("not of the length asked");
}

// Windows drops a dot at the end of a name in an ordinary path, so "a.bin." taken that way means
// the user's "a.bin" beside it.
void TrailingDotBesideTheShortenedName(Scene& scene) {
  scene.tree.Write(L"x\\a.bin.", kListed);
  scene.UsersFile(scene.tree / L"x\\a.bin", kUsers);
  scene.List(L"x\\a.bin.");
}

void TrailingSpaceBesideTheShortenedName(Scene& scene) {
  scene.tree.Write(L"x\\a.bin ", kListed);
  scene.UsersFile(scene.tree / L"x\\a.bin", kUsers);
  scene.List(L"x\\a.bin ");
}

void FolderWithATrailingDotBesideTheShortenedName(Scene& scene) {
  scene.tree.Write(L"x\\proj.qqz.\\a.bin", kListed);
  scene.UsersFile(scene.tree / L"x\\proj.qqz\\thesis.doc", kUsers);
  scene.List(L"x\\proj.qqz.");
}

// Listed with its target's number, and shown by Wine where its target lies.
void HostLinkWithATrailingDotToTheShortenedName(Scene& scene) {
  scene.tree.Link(L"x\\a.bin.", scene.UsersFile(scene.tree / L"x\\a.bin", kUsers));
  scene.List(L"x\\a.bin.");
}

void FolderLinkWithATrailingDotToTheShortenedName(Scene& scene) {
  scene.UsersFile(scene.tree / L"x\\proj.qqz\\thesis.doc", kUsers);
  scene.tree.Link(L"x\\proj.qqz.", scene.tree / L"x\\proj.qqz");
  scene.List(L"x\\proj.qqz.");
}

// The dot ends a folder's name in the middle of the path, and the file names in both folders are
// the same.
void FileBelowAFolderWithATrailingDot(Scene& scene) {
  scene.tree.Write(L"x\\dir.\\a.bin", kListed);
  scene.UsersFile(scene.tree / L"x\\dir\\a.bin", kUsers);
  scene.List(L"x\\dir.\\a.bin");
}

void AmongNamesAlike(Scene& scene, const std::wstring& name) {
  scene.tree.Write(L"x\\" + name, kListed);
  for (const wchar_t* alike : {L"a.bin", L"a.bin.", L"a.bin..", L"a.bin. .", L"a.bin "}) {
    // Compares the texts, since `name` is a std::wstring. For "a.bin." the other four become the
    // user's files; the listed one must not be recorded as such.
    if (alike != name) scene.UsersFile(scene.tree / (L"x\\" + std::wstring(alike)), kUsers);
  }
  scene.List(L"x\\" + name);
}

// The user's file beside takes the listed one's number, and a host's link of the listed name
// leads to it.
void DottedFileReplacedByALinkToOneUnderItsNumber(Scene& scene) {
  scene.tree.Write(L"x\\a.bin.", kListed);
  scene.List(L"x\\a.bin.");
  Sleep(20);
  ReplaceKeepingIndex(scene.tree / L"x\\a.bin.", kUsers);
  // Frees the dotted name for the link. The user's file then carries the listed number under the
  // plain name, and gets the listed times next.
  Must(win::MovePath(scene.tree / L"x\\a.bin.", scene.tree / L"x\\a.bin"));
  CopyTimes(scene.tree / L"x\\a.bin", scene.listed);
  scene.tree.Link(L"x\\a.bin.", scene.UsersFile(scene.tree / L"x\\a.bin", kUsers));
  scene.listed_now = scene.tree / L"x\\a.bin";
}

void DottedPathOf(Scene& scene, size_t length) {
  const std::wstring folder =
      scene.tree.Folder(win::Format(L"{}\\{}", length, std::wstring(150, L'q')));
  // Two characters go to the backslash and the dot: a folder path of 170 and a length of 260 leave
  // 88 letters.
  const std::wstring name = std::wstring(length - folder.size() - 2, L'z') + L'.';
  const std::wstring relative = win::Format(L"{}\\{}\\{}", length, std::wstring(150, L'q'), name);
  scene.tree.Write(relative, kListed);
  // The user's file has the same path without its last dot, so it is one character shorter.
  scene.UsersFile(folder + L"\\" + name.substr(0, name.size() - 1), kUsers);
  scene.List(relative);
  if (scene.listed.path.size() != length) throw std::runtime_error("not of the length asked");
}

// Put aside between two passes, with a new folder of its name that holds the user's file of the
// listed name.
void FolderOnTheWayReplacedDuring(Scene& scene) {
  scene.tree.Write(L"x\\y\\a.bin", kListed);
  scene.List(L"x\\y\\a.bin");
  scene.during = [&scene] {
    // If the folder cannot be moved, the user's file must not be planted: the path would still
    // lead to the listed one.
    if (!win::MovePath(scene.tree / L"x\\y", scene.tree / L"x\\y-aside")) return;
    scene.UsersFile(scene.tree / L"x\\y\\a.bin", kUsers);
    scene.listed_now = scene.tree / L"x\\y-aside\\a.bin";
  };
}

namespace {

void Rename(const std::wstring& from, const std::wstring& to, bool on_host) {
  if (on_host) return RenameOnHost(from, to);
  Must(win::MovePath(from, to));
}

// The user's folder beside, "fresh", of the names in "proj".
void PlantFresh(Scene& scene, std::initializer_list<const wchar_t*> names) {
  // Both folders get the same names and sizes, so content and file numbers are left to tell them
  // apart.
  for (const wchar_t* name : names) {
    scene.tree.Write(L"x\\proj\\" + std::wstring(name), kListed);
    scene.tree.Write(L"x\\fresh\\" + std::wstring(name), kUsers);
  }
}

// "proj" has to move away first, as "fresh" takes over its name.
void PutFreshInPlace(Scene& scene, bool on_host) {
  Rename(scene.tree / L"x\\proj", scene.tree / L"x\\proj-aside", on_host);
  Rename(scene.tree / L"x\\fresh", scene.tree / L"x\\proj", on_host);
  for (const wchar_t* name : {L"a.bin", L"b.bin"}) {
    const std::wstring path = scene.tree / (L"x\\proj\\" + std::wstring(name));
    // Without this check `UsersFile` would create a file that was not in "fresh".
    if (win::Exists(path)) scene.UsersFile(path, kUsers);
  }
}

}  // namespace

void RenamedIntoItsPath(Scene& scene, bool folder, bool on_host) {
  PlantFresh(scene, {L"a.bin", L"b.bin"});
  scene.List(folder ? L"x\\proj" : L"x\\proj\\a.bin");
  PutFreshInPlace(scene, on_host);
  scene.listed_now = scene.tree / (folder ? L"x\\proj-aside" : L"x\\proj-aside\\a.bin");
}

void RenamedIntoItsPathDuring(Scene& scene, bool on_host) {
  PlantFresh(scene, {L"a.bin", L"b.bin"});
  scene.List(L"x\\proj");
  // `on_host` is copied because the function has returned by the time this runs; the scene is only
  // referred to.
  scene.during = [&scene, on_host] {
    PutFreshInPlace(scene, on_host);
    scene.listed_now = scene.tree / L"x\\proj-aside";
  };
}

// Here a refused rename is a valid outcome: the listed file then stays at its path and the user's
// files stay in "fresh".
void RenamedIntoItsPathOnceHeld(Scene& scene, bool on_host) {
  PlantFresh(scene, {L"a.bin", L"b.bin"});
  scene.List(L"x\\proj\\a.bin");
  scene.once_held = [&scene, on_host] {
    const std::wstring proj = scene.tree / L"x\\proj";
    const std::wstring aside = scene.tree / L"x\\proj-aside";
    const std::wstring fresh = scene.tree / L"x\\fresh";
    const bool renamed =
        on_host ? (RenameOnHost(proj, aside), true) : win::MovePath(proj, aside).ok();
    if (renamed) {
      Rename(fresh, proj, on_host);
      scene.listed_now = aside + L"\\a.bin";
    }
    for (const wchar_t* name : {L"a.bin", L"b.bin"}) {
      // Records the files under the folder where they ended up; they exist already, so nothing is
      // written.
      scene.UsersFile((renamed ? proj : fresh) + L"\\" + name, kUsers);
    }
  };
}

// Link and target differ only in the dot after the folder's name: x\dir.\a.qqz leads to
// x\dir\a.qqz. With such dots dropped, the two paths look the same, as if there were no link.
void LinkIntoADottedTwin(Scene& scene, bool folder) {
  if (folder) {
    scene.tree.Write(L"x\\proj.qqz.\\a.bin", kListed);
    scene.tree.Link(L"x\\proj.qqz.\\thesis.doc",
                    scene.UsersFile(scene.tree / L"x\\proj.qqz\\thesis.doc", kUsers));
    return scene.List(L"x\\proj.qqz.");
  }
  scene.tree.Link(L"x\\dir.\\a.qqz", scene.UsersFile(scene.tree / L"x\\dir\\a.qqz", kUsers));
  scene.List(L"x\\dir.\\a.qqz");
}

// The other way round: a plain folder's link into its twin whose name ends in a dot.
void LinkIntoATwinOfItsFolder(Scene& scene) {
  scene.tree.Link(L"x\\dir\\a.qqz", scene.UsersFile(scene.tree / L"x\\dir.\\a.qqz", kUsers));
  scene.List(L"x\\dir\\a.qqz");
}

// The target's path differs from the link's in two ways at once: by case in "DIR" and by the dot
// in "sub.".
void LinkIntoATwinOfATwin(Scene& scene) {
  const std::wstring users =
      scene.UsersFile(PlantExactly(scene.tree.path(), L"x\\DIR\\sub.\\a.qqz", kUsers), kUsers);
  PlantExactly(scene.tree.path(), L"x\\dir\\sub\\a.qqz", "", users);
  scene.List(L"x\\dir\\sub\\a.qqz");
}

void LinkToANameAlikeBeside(Scene& scene, const std::wstring& name) {
  const std::wstring users =
      scene.UsersFile(PlantExactly(scene.tree.path(), L"x\\" + name, kUsers), kUsers);
  PlantExactly(scene.tree.path(), L"x\\a.qqz", "", users);
  scene.List(L"x\\a.qqz");
}

// With `inside` the listed folder is x\dir and the link lies two levels down; without it x\dir\sub
// is listed, which holds the link directly.
void FolderWithALinkIntoATwinOfATwin(Scene& scene, bool inside) {
  // Beside "x\\dir" only a twin in dots: Wine would find a twin in case by the listed path.
  const std::wstring users = scene.UsersFile(
      PlantExactly(scene.tree.path(), inside ? L"x\\dir.\\sub.\\a.qqz" : L"x\\DIR\\sub.\\a.qqz",
                   kUsers),
      kUsers);
  PlantExactly(scene.tree.path(), L"x\\dir\\sub\\b.bin", kListed);
  PlantExactly(scene.tree.path(), L"x\\dir\\sub\\a.qqz", "", users);
  scene.List(inside ? L"x\\dir" : L"x\\dir\\sub");
}

void NamedPipeInside(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  PlantPipe(scene.tree / L"x\\proj\\pipe");
  scene.List(L"x\\proj");
}

// Renamed aside between the check and the act, and the user's file put under its name.
void FileReplacedDuring(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
  scene.during = [&scene] {
    if (!win::MovePath(scene.tree / L"x\\a.bin", scene.tree / L"x\\a.bin-aside")) return;
    scene.UsersFile(scene.tree / L"x\\a.bin", kUsers);
    scene.listed_now = scene.tree / L"x\\a.bin-aside";
  };
}

void ReadOnly(Scene& scene) {
  // Set before the listing, so the attribute is part of what is listed and not a later change.
  Must(win::SetAttributes(scene.tree.Write(L"x\\a.bin", kListed), FILE_ATTRIBUTE_READONLY));
  scene.List(L"x\\a.bin");
}

// As by an editor, which lets others read and write but not remove it.
void OpenElsewhere(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
  // Without FILE_SHARE_DELETE, others cannot delete or rename the file for as long as this handle
  // is open.
  scene.open_elsewhere.emplace(scene.tree / L"x\\a.bin", FILE_SHARE_READ | FILE_SHARE_WRITE);
}

void ChangedSinceListed(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
  win::Result<win::File> file = win::File::Open(scene.tree / L"x\\a.bin", win::File::Mode::kAppend);
  Must(file->Write(win::AsBytes(std::string_view(" and the user's"))));
  // Must follow the write, which sets a new time. The write time then matches the listing, but the
  // size has grown from 6 to 21 bytes.
  Must(file->SetModified(scene.listed.modified));
  scene.users[scene.tree / L"x\\a.bin"] = "listed and the user's";
}

// `listed` and `listed_now` keep naming a path where nothing is left.
void GoneSinceListed(Scene& scene) {
  scene.tree.Write(L"x\\a.bin", kListed);
  scene.List(L"x\\a.bin");
  Must(win::Remove(scene.tree / L"x\\a.bin").status);
}

void FolderGoneSinceListed(Scene& scene) {
  scene.tree.Write(L"x\\proj\\a.bin", kListed);
  scene.List(L"x\\proj");
  Must(win::Remove(scene.tree / L"x\\proj", {.folders = true}).status);
}

}  // namespace support
