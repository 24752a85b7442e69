#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <utility>

#include "support/driver.h"
#include "support/host_moves.h"
#include "support/seams.h"
#include "win/drives.h"
#include "win/erase.h"
#include "win/exists.h"
#include "win/find_data.h"
#include "win/format.h"
#include "win/held.h"
#include "win/launch.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/remove.h"
#include "win/shell_file.h"
#include "win/shortcut.h"
#include "win/text.h"
#include "win/text_reader.h"
#include "win/walk.h"

namespace {

using support::Names;
using support::TempTree;
using win::Presence;
using win::Status;
using win::Step;
using enum win::Removal::Outcome;

// Recycles what a walk from the first `walked` characters listed at `path`, through the way and
// the file held for it, as the file tools do.
win::Removal RecycleHeld(const std::wstring& path, size_t walked, bool folder = false) {
  const win::Result<win::Listing> listing = win::ListFile(path, walked);
  if (!listing) return {kFailed, listing.status()};
  const win::Result<win::HeldWay> way = win::HoldWay(*listing);
  if (!way) return {kFailed, way.status()};
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(*listing, *way);
  if (!held) return {kFailed, held.status()};
  return win::Remove(path, {.recycle = true, .folders = folder, .held = held->get()});
}

// A link out, a link loop, a name outside the code page and a path beyond 260 characters.
class HostileTree : public testing::Test {
 protected:
  HostileTree() {
    outside_.Write(L"precious.txt");
    for (const std::wstring& name : files_) tree_.Write(name);
    tree_.Link(L"a\\out", outside_.path());
    tree_.Link(L"a\\loop", tree_.path());
  }

  const TempTree tree_, outside_;
  const Names files_ = {L"a\\one.txt", support::LongFolderName() + L"\\deep.txt",
                        L"\u65E5\u672C\\\u0416\U0001F600.txt"};
};

TEST_F(HostileTree, WalkFindsEveryFileOnceAndEntersNoLink) {
  EXPECT_EQ(tree_.Files(), files_);
  int links = 0;
  const auto count = [&](const win::FileInfo& entry) {
    links += entry.is_link;
    return Step::kContinue;
  };
  EXPECT_EQ(win::Walk(tree_.path() + L"\\", {.on_entry = count}), Status());
  EXPECT_EQ(links, 2);
  const size_t walked = tree_.path().size() + 1;
  EXPECT_EQ(win::ReachWithoutLink(tree_ / L"a\\one.txt", walked), Status());
  EXPECT_EQ(win::ReachWithoutLink(tree_ / L"a\\out\\precious.txt", walked).code(),
            ERROR_FILE_INVALID);
  // The start folder itself may be a link.
  EXPECT_EQ(win::ListFolder(tree_ / L"a\\out")->at(0).path, tree_ / L"a\\out\\precious.txt");
}

TEST_F(HostileTree, AWalkWithIdsListsTheSameEntriesAndTheirIds) {
  std::map<std::wstring, win::FileInfo> plain;
  const auto keep = [&](const win::FileInfo& entry) {
    plain.emplace(entry.path, entry);
    return Step::kContinue;
  };
  ASSERT_TRUE(win::Walk(tree_.path(), {.on_entry = keep}));
  size_t seen = 0;
  const auto compare = [&](const win::FileInfo& entry) {
    ++seen;
    const win::FileInfo& expected = plain.at(entry.path);
    EXPECT_EQ(std::tuple(entry.attributes, entry.size, entry.is_link),
              std::tuple(expected.attributes, expected.size, expected.is_link))
        << entry.path;
    EXPECT_EQ(win::Ticks(entry.modified), win::Ticks(expected.modified)) << entry.path;
    if (!entry.is_link) {
      EXPECT_EQ(entry.id, *win::QueryFileId(entry.path)) << entry.path;
    }
    return Step::kContinue;
  };
  ASSERT_TRUE(win::Walk(tree_.path(), {.on_entry = compare, .file_ids = true}));
  EXPECT_EQ(seen, plain.size());
}

TEST_F(HostileTree, RemovingTouchesNothingBehindALink) {
  const std::wstring empty = outside_.Folder(L"empty");
  tree_.Link(L"to-empty", empty);
  EXPECT_FALSE(win::RemoveEmptyFolder(tree_ / L"to-empty").removed());
  // The shell would take the folder along with the link.
  EXPECT_FALSE(win::Remove(tree_ / L"a\\out", {.recycle = true, .folders = true}).removed());
  EXPECT_EQ(outside_.Files(), Names{L"precious.txt"});
  const win::Removal removal = win::Remove(tree_.path(), {.folders = true});
  EXPECT_EQ(outside_.Files(), Names{L"precious.txt"});
  EXPECT_TRUE(win::IsFolder(empty));
  for (const std::wstring& name : files_) EXPECT_FALSE(tree_.Has(name));
  EXPECT_EQ(removal.removed(), !win::Exists(tree_.path()));
}

// A folder that goes whole holds host's links to a file and to a folder of the user's, a
// read-only file and a deep one; while it goes, one subfolder is swapped for a link to the user's
// before it is entered, and another after. Nothing outside is touched, and each link is named.
TEST(EraseFolder, FollowsNoLinkInItNorOneMadeWhileItGoes) {
  // Wine lists no link that leads nowhere, so the tree goes first.
  const TempTree keep, tree;
  const std::wstring users = keep.Write(L"user.txt", "user's");
  for (const wchar_t* name : {L"swapped\\a.bin", L"inner\\b.bin", L"out\\c.bin"}) {
    keep.Write(name, "user's");
  }
  for (const std::wstring& name :
       {std::wstring(L"x\\plain.bin"), L"x\\" + support::LongFolderName() + L"\\deep.bin",
        std::wstring(L"x\\swapped\\a.bin"), std::wstring(L"x\\sub\\inner\\b.bin")}) {
    tree.Write(name, "listed");
  }
  ASSERT_TRUE(win::SetAttributes(tree.Write(L"x\\read-only.bin"), FILE_ATTRIBUTE_READONLY));
  tree.Link(L"x\\notes.txt", users);
  tree.Link(L"x\\out", keep / L"out");
  const auto swap = [&](const std::wstring& path) {
    for (const wchar_t* name : {L"swapped", L"inner"}) {
      const std::wstring folder =
          name == std::wstring(L"swapped") ? L"x\\swapped" : L"x\\sub\\inner";
      const std::wstring at =
          name == std::wstring(L"swapped") ? tree / folder : tree / (folder + L"\\b.bin");
      if (!win::EqualsNoCase(path, at)) continue;
      support::Must(win::MovePath(tree / folder, tree / (std::wstring(name) + L"-aside")));
      tree.Link(folder, keep / name);
    }
  };
  win::Removal removal = {kFailed};
  {
    const win::UniqueHandle folder(CreateFileW(
        win::ExtendedPath(tree / L"x").c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    ASSERT_TRUE(folder);
    removal = win::EraseFolder(folder.get(), tree / L"x", swap);
  }
  EXPECT_EQ(removal.status.code(), win::kLinksLeftInside);
  std::ranges::sort(removal.left, {}, &win::Left::path);
  const win::Status link(win::kLinksLeftInside);
  EXPECT_EQ(removal.left, (std::vector<win::Left>{{tree / L"x\\notes.txt", link},
                                                  {tree / L"x\\out", link},
                                                  {tree / L"x\\sub\\inner\\b.bin", link},
                                                  {tree / L"x\\swapped", link}}));
  EXPECT_EQ(support::Content(users), "user's");
  EXPECT_EQ(keep.Files(), (Names{L"inner\\b.bin", L"out\\c.bin", L"swapped\\a.bin", L"user.txt"}));
  EXPECT_EQ(tree.Files(), (Names{L"inner-aside\\b.bin", L"swapped-aside\\a.bin", L"x\\notes.txt"}));
}

// Between a file's check and its deletion, the folder that holds it is swapped for a link to the
// user's own folder, where a hard link of the file lies: Wine deletes by the path, not by the held
// file. The user's name stays, shallow and beyond 300 characters, and the file is named.
TEST(EraseFolder, DeletesNoNameThatALinkMadeAfterTheCheckLeadsTo) {
  for (const std::wstring& way : {std::wstring(L"x"), L"x\\" + support::LongFolderName() + L"\\" +
                                                          support::LongFolderName()}) {
    const TempTree keep, tree;
    const std::wstring listed = tree.Write(way + L"\\sub\\a.bin", "listed");
    support::Must(win::CreateFolders(keep / L"sub"));
    const std::wstring users = keep / L"sub\\a.bin";
    ASSERT_TRUE(CreateHardLinkW(win::ExtendedPath(users).c_str(), win::ExtendedPath(listed).c_str(),
                                nullptr));
    const auto swap = [&](const std::wstring& path) {
      if (!win::EqualsNoCase(path, listed)) return;
      support::Must(win::MovePath(tree / (way + L"\\sub"), tree / L"sub-aside"));
      tree.Link(way + L"\\sub", keep / L"sub");
    };
    win::Removal removal = {kFailed};
    {
      const win::UniqueHandle folder(CreateFileW(
          win::ExtendedPath(tree / L"x").c_str(),
          DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY,
          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
          FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
      ASSERT_TRUE(folder);
      removal = win::EraseFolder(folder.get(), tree / L"x", {}, swap);
    }
    EXPECT_EQ(
        removal.left,
        (std::vector<win::Left>{{tree / (way + L"\\sub"), win::Status(win::kMovedWhileErased)}}))
        << way.size();
    EXPECT_EQ(keep.Files(), Names{L"sub\\a.bin"}) << way.size();
    EXPECT_EQ(support::Content(users), "listed") << way.size();
  }
}

namespace {

win::Removal EraseHeld(const std::wstring& path, const win::BeforeEntry& before_entry = {}) {
  const win::UniqueHandle folder(CreateFileW(
      win::ExtendedPath(path).c_str(), DELETE | FILE_READ_ATTRIBUTES | FILE_LIST_DIRECTORY,
      win::kShareAll, nullptr, OPEN_EXISTING,
      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
  if (!folder) return win::RemovalFailed(win::Status::LastError());
  return win::EraseFolder(folder.get(), path, before_entry);
}

}  // namespace

// Once the first file has gone, the folder that the erase is in, the erased one or a subfolder
// entered since, is renamed aside and the user's folder of the same names put in its path, by a
// Windows program or by one of the host that Wine does not hear of. Every file of the user's stays
// as it was, and the folder is named.
TEST(EraseFolder, StaysInTheFolderThatItChecked) {
  for (const bool on_host : {false, true}) {
    for (const std::wstring swapped : {L"proj", L"proj\\sub"}) {
      const TempTree tree;
      std::map<std::wstring, std::string> users;
      for (int at = 0; at < 40; ++at) {
        const std::wstring name = win::Format(L"\\n{:04}.dat", at);
        tree.Write(swapped + name, "junk");
        users[name] = "user's " + std::to_string(at);
        tree.Write(L"fresh" + name, users[name]);
      }
      int seen = 0;
      const auto swap = [&](const std::wstring& path) {
        if (win::ParentFolder(path) != tree / swapped || ++seen != 2) return;
        const auto rename =
            on_host ? support::RenameOnHost : [](std::wstring_view from, std::wstring_view to) {
              support::Must(win::MovePath(std::wstring(from), std::wstring(to)));
            };
        rename(tree / swapped, tree / L"aside");
        rename(tree / L"fresh", tree / swapped);
      };
      const win::Removal removal = EraseHeld(tree / L"proj", swap);
      const std::wstring label = win::Format(L"{} {}", on_host ? L"host" : L"Windows", swapped);
      EXPECT_EQ(removal.left,
                (std::vector<win::Left>{{tree / swapped, win::Status(win::kMovedWhileErased)}}))
          << win::ToUtf8(label);
      for (const auto& [name, content] : users) {
        ASSERT_TRUE(tree.Has(swapped + name)) << win::ToUtf8(label + name);
        EXPECT_EQ(tree.Read(swapped + name), content) << win::ToUtf8(label + name);
      }
    }
  }
}

// While the erase is on the first file, a subfolder that it has not entered yet, or a file that it
// has not opened yet, is swapped for the user's of the same name, by a Windows program or one of
// the host: the user's files stay, and the entry is named as no longer the one that its folder
// listed. So too a link to the user's file, swapped for one to the same file through "Proj" made
// meanwhile beside "proj", which differs only in case: it is named as a link.
TEST(EraseFolder, TakesNoEntryThatIsAnotherThanItsFolderListed) {
  struct Case {
    const wchar_t* label;
    const wchar_t* twin;  // the folder that the user's "docs" becomes, or none
    bool folder;
    bool on_host;
  };
  for (const Case& each :
       {Case{L"folder", nullptr, true, false}, Case{L"folder on host", nullptr, true, true},
        Case{L"file", nullptr, false, false}, Case{L"file on host", nullptr, false, true},
        Case{L"case twin", L"Proj", false, true}}) {
    const std::string label = win::ToUtf8(each.label);
    const TempTree tree;
    tree.Write(L"proj\\a.bin", "junk");
    const std::wstring listed = each.folder ? tree.Write(L"proj\\sub\\thesis.doc", "junk")
                                            : tree.Write(L"proj\\thesis.doc", "junk");
    const std::wstring users = tree.Write(L"docs\\thesis.doc", "user's");
    const std::wstring swapped = each.folder ? tree / L"proj\\sub" : listed;
    // A link that the erase would leave all the same, to the user's file.
    if (each.twin) {
      support::Must(Status::Of(DeleteFileW(listed.c_str())));
      tree.Link(L"proj\\thesis.doc", users);
    }
    bool done = false;
    const auto swap = [&](const std::wstring& path) {
      if (std::exchange(done, true)) return;
      ASSERT_EQ(path, tree / L"proj\\a.bin") << label;
      if (each.twin) {
        support::RenameOnHost(tree / L"docs", tree / each.twin);
        support::RemoveLinkOnHost(listed);
        support::PlantLink(listed, tree / (std::wstring(each.twin) + L"\\thesis.doc"));
        return;
      }
      const std::wstring from = each.folder ? tree / L"docs" : users;
      if (each.on_host) {
        support::RenameOnHost(swapped, tree / L"aside");
        support::RenameOnHost(from, swapped);
      } else {
        support::Must(win::MovePath(swapped, tree / L"aside"));
        support::Must(win::MovePath(from, swapped));
      }
    };
    const win::Removal removal = EraseHeld(tree / L"proj", swap);
    const Status why(each.twin ? win::kLinksLeftInside : win::kNotAsListed);
    EXPECT_EQ(removal.left, (std::vector<win::Left>{{swapped, why}})) << label;
    const std::wstring now = each.twin     ? tree / (std::wstring(each.twin) + L"\\thesis.doc")
                             : each.folder ? tree / L"proj\\sub\\thesis.doc"
                                           : listed;
    EXPECT_EQ(win::Exists(now) ? support::Content(now) : "gone", "user's") << label;
    EXPECT_FALSE(tree.Has(L"proj\\a.bin")) << label;
  }
}

// The erased folder given in another case than the host's, or in its short form, which Wine finds
// it by. Its files are hard links of the user's files in "fresh". Once the first has gone, a
// program of the host renames the folder to the very name given and puts "fresh" under the
// folder's own name, the one that Wine deletes by. The user's files keep their names, and the
// folder is named; untouched, it goes whole, and no file in it is taken for one of a twin.
TEST(EraseFolder, DeletesByTheNamesThatTheHostGaveTheFolder) {
  for (const bool short_form : {false, true}) {
    for (const bool swap : {false, true}) {
      const std::string label =
          std::string(short_form ? "short form" : "case") + (swap ? ", swapped" : ", untouched");
      const TempTree tree;
      const std::wstring folder = tree / L"projectfolder.qqz";
      for (int at = 0; at < 5; ++at) {
        const std::wstring name = win::Format(L"\\n{}.dat", at);
        const std::wstring users = tree.Write(L"fresh" + name, "user's");
        support::Must(win::CreateFolders(folder));
        ASSERT_TRUE(CreateHardLinkW((folder + name).c_str(), users.c_str(), nullptr));
      }
      const std::wstring given = short_form ? win::ShortPath(folder) : tree / L"PROJECTFOLDER.QQZ";
      ASSERT_NE(given, folder);
      int seen = 0;
      const auto rename = [&](const std::wstring&) {
        if (!swap || ++seen != 2) return;
        support::RenameOnHost(folder, given);
        support::RenameOnHost(tree / L"fresh", folder);
      };
      const win::Removal removal = EraseHeld(given, rename);
      if (!swap) {
        EXPECT_EQ(removal.status, Status()) << label;
        EXPECT_FALSE(win::Exists(folder)) << label;
        continue;
      }
      EXPECT_EQ(removal.left.size(), 1u) << label;
      for (const win::Left& left : removal.left) {
        EXPECT_EQ(left.why, Status(win::kMovedWhileErased)) << label;
        EXPECT_TRUE(win::EqualsNoCase(left.path, folder)) << label;
      }
      for (int at = 0; at < 5; ++at) {
        EXPECT_TRUE(win::Exists(folder + win::Format(L"\\n{}.dat", at))) << label << at;
      }
      if (!short_form) support::RenameOnHost(given, tree / L"aside");
    }
  }
  // So too a listed file in a folder that ends in a dot, by a path in another case.
  const TempTree tree;
  const std::wstring listed = tree.Write(L"x\\dir.\\a.qqz");
  const win::Result<win::Listing> listing =
      win::ListFile(tree / L"X\\dir.\\a.qqz", tree.path().size() + 1);
  ASSERT_TRUE(listing);
  EXPECT_EQ(win::ListedFiles().Delete(*listing, false).status, Status());
  EXPECT_FALSE(win::Exists(listed));
}

// At the erase's first entry, a program moves the user's folder into a subfolder that the erase
// has not opened yet, by a Windows program or one of the host, or writes to a file there. The
// subfolder, or the file, stays with the user's, named as changed since the erase began.
TEST(EraseFolder, LeavesWhatChangedAfterItBegan) {
  for (const int way : {0, 1, 2}) {
    const TempTree tree;
    tree.Write(L"proj\\a.bin");
    const std::wstring sub = tree / L"proj\\sub";
    tree.Write(L"proj\\sub\\b.bin");
    const std::wstring written = tree.Write(L"proj\\sub\\log.txt", "junk");
    tree.Write(L"fresh\\thesis.doc", "user's");
    bool done = false;
    const auto come = [&](const std::wstring&) {
      if (std::exchange(done, true)) return;
      Sleep(20);  // past the coarse clock of the host's times
      if (way == 0) support::Must(win::MovePath(tree / L"fresh", sub + L"\\fresh"));
      if (way == 1) support::RenameOnHost(tree / L"fresh", sub + L"\\fresh");
      if (way == 2) {
        win::Result<win::File> file = win::File::Open(written, win::File::Mode::kAppend);
        support::Must(file.status());
        support::Must(file->Write(win::AsBytes(std::string_view(" and the user's"))));
      }
    };
    const win::Removal removal = EraseHeld(tree / L"proj", come);
    EXPECT_EQ(
        removal.left,
        (std::vector<win::Left>{{way == 2 ? written : sub, Status(win::kChangedSinceListed)}}))
        << way;
    const std::wstring kept = way == 2 ? written : sub + L"\\fresh\\thesis.doc";
    EXPECT_EQ(win::Exists(kept) ? support::Content(kept) : "gone",
              way == 2 ? "junk and the user's" : "user's")
        << way;
    EXPECT_FALSE(tree.Has(L"proj\\a.bin")) << way;
  }
}

// Beside a link that stays, a file that another program holds and a file that comes into a
// subfolder after the erase has listed it stay too: each is named, the new file by its folder.
TEST(EraseFolder, NamesEverythingThatStays) {
  const TempTree tree, keep;
  tree.Write(L"proj\\a.bin");
  const std::wstring held = tree.Write(L"proj\\held.bin");
  const std::wstring sub = tree / L"proj\\sub";
  tree.Write(L"proj\\sub\\b.bin");
  const std::wstring link = tree.Link(L"proj\\notes.txt", keep.Write(L"notes.txt", "user's"));
  const support::HeldOpen open(held);
  const auto come = [&](const std::wstring& path) {
    if (path == sub + L"\\b.bin") tree.Write(L"proj\\sub\\late.txt", "user's");
  };
  win::Removal removal = EraseHeld(tree / L"proj", come);
  std::ranges::sort(removal.left, {}, &win::Left::path);
  EXPECT_EQ(removal.left, (std::vector<win::Left>{{held, Status(ERROR_SHARING_VIOLATION)},
                                                  {link, Status(win::kLinksLeftInside)},
                                                  {sub, Status(win::kChangedSinceListed)}}));
  EXPECT_EQ(tree.Files(), (Names{L"proj\\held.bin", L"proj\\notes.txt", L"proj\\sub\\late.txt"}));
}

// Once the way to a listed file is held, a program of the host renames its folder aside and puts
// the user's folder of the same names in its path. The file is opened in the folder held, the
// listed one, and the shredder writes over that one; the user's file of the name is never entered.
TEST(OpenListedFile, OpensInTheFolderHeldOnceAnotherIsRenamedIntoItsPath) {
  const TempTree tree;
  const std::wstring listed = tree.Write(L"x\\proj\\a.bin", "listed");
  tree.Write(L"x\\fresh\\a.bin", "user's");
  const win::Result<win::Listing> listing = win::ListFile(listed, tree.path().size() + 1);
  ASSERT_TRUE(listing);
  const win::Result<win::HeldWay> way = win::HoldWay(*listing);
  ASSERT_TRUE(way);
  support::RenameOnHost(tree / L"x\\proj", tree / L"x\\aside");
  support::RenameOnHost(tree / L"x\\fresh", tree / L"x\\proj");
  EXPECT_EQ(win::OpenListedFile(*listing).status(), Status(win::kNotAsListed));
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(*listing, *way);
  ASSERT_EQ(held.status(), Status());
  uint64_t index = 0;
  ASSERT_TRUE(win::ReadFileIndex(held->get(), index));
  EXPECT_EQ(index, listing->id.index);
  {
    win::Result<win::HeldForWriting> file =
        win::HeldForWriting::Open(*way, listed, listing->walked, held->get());
    ASSERT_EQ(file.status(), Status());
    ASSERT_EQ(file->file().Write(win::AsBytes(std::string_view("zeroed"))), Status());
    // Wine would rename and delete by the path, which leads to the user's file now.
    EXPECT_EQ(file->Delete(), Status(win::kNotAsListed));
  }
  EXPECT_EQ(tree.Read(L"x\\aside\\a.bin"), "zeroed");
  EXPECT_EQ(tree.Read(L"x\\proj\\a.bin"), "user's");
}

// A named pipe of the host is left alone and named as what it is; nothing waits for a writer.
TEST(EraseFolder, LeavesANamedPipe) {
  const TempTree tree;
  tree.Write(L"proj\\a.bin");
  support::PlantPipe(tree / L"proj\\sub\\pipe");
  const win::Removal removal = EraseHeld(tree / L"proj");
  EXPECT_EQ(removal.left,
            (std::vector<win::Left>{{tree / L"proj\\sub\\pipe", win::Status(win::kNotAFile)}}));
  EXPECT_EQ(tree.Files(), Names{L"proj\\sub\\pipe"});
}

// The listed folder "proj.qqz." holds a host's link to the user's file in the folder "proj.qqz"
// beside it, as a copy made of links: Wine shows both in one place. Erased whole, or the link
// deleted as a listed file, the user's file stays, and the twin is named.
TEST(EraseFolder, TellsNoFolderFromItsDottedTwin) {
  const TempTree tree;
  const std::wstring users = tree.Write(L"proj.qqz\\thesis.doc", "user's");
  const std::wstring deeper = tree.Write(L"proj.qqz\\sub\\notes.doc", "user's");
  tree.Write(L"proj.qqz.\\a.bin");
  tree.Write(L"proj.qqz.\\sub\\b.bin");
  tree.Link(L"proj.qqz.\\thesis.doc", users);
  tree.Link(L"proj.qqz.\\sub\\notes.doc", deeper);
  win::Removal removal = EraseHeld(tree / L"proj.qqz.");
  std::ranges::sort(removal.left, {}, &win::Left::path);
  const win::Status twin(win::kTwinOnTheWay);
  EXPECT_EQ(removal.left, (std::vector<win::Left>{{tree / L"proj.qqz.\\sub\\notes.doc", twin},
                                                  {tree / L"proj.qqz.\\thesis.doc", twin}}));
  EXPECT_EQ(tree.Files(), (Names{L"proj.qqz.\\sub\\notes.doc", L"proj.qqz.\\thesis.doc",
                                 L"proj.qqz\\sub\\notes.doc", L"proj.qqz\\thesis.doc"}));
  EXPECT_EQ(support::Content(users) + support::Content(deeper), "user'suser's");

  const std::wstring in_dir = tree.Write(L"dir\\a.qqz", "user's");
  const std::wstring listed = tree.Link(L"dir.\\a.qqz", in_dir);
  const win::Result<win::Listing> listing = win::ListFile(listed, tree.path().size() + 1);
  ASSERT_TRUE(listing);
  EXPECT_EQ(win::ListedFiles().Delete(*listing, false).status.code(), win::kTwinOnTheWay);
  EXPECT_EQ(support::Content(in_dir), "user's");
}

// A link of the erased folder "proj.qqz." into its twin "proj.qqz" beside, where the user's file
// comes while the erase goes, after the folder was entered: the twin replaced by the user's folder,
// or the file in it by the user's file. The user's file stays, and the link is named.
TEST(EraseFolder, TellsATwinMadeWhileItGoes) {
  for (const bool folder : {false, true}) {
    const TempTree tree;
    tree.Write(L"proj.qqz.\\a.bin");
    const std::wstring target = tree.Write(L"proj.qqz\\thesis.doc", "old");
    const std::wstring link = tree.Link(L"proj.qqz.\\thesis.doc", target);
    const std::wstring users = tree.Write(L"later\\thesis.doc", "user's");
    const auto come = [&](const std::wstring& path) {
      if (path != link) return;
      if (folder) {
        support::Must(win::MovePath(tree / L"proj.qqz", tree / L"aside"));
        support::Must(win::MovePath(tree / L"later", tree / L"proj.qqz"));
        return;
      }
      ASSERT_TRUE(MoveFileExW(users.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING));
    };
    const win::Removal removal = EraseHeld(tree / L"proj.qqz.", come);
    EXPECT_EQ(removal.left, (std::vector<win::Left>{{link, win::Status(win::kTwinOnTheWay)}}))
        << folder;
    ASSERT_TRUE(tree.Has(L"proj.qqz\\thesis.doc")) << folder;
    EXPECT_EQ(tree.Read(L"proj.qqz\\thesis.doc"), "user's") << folder;
  }
}

// A twin "proj.qqz" of the erased "proj.qqz.", or the folder that holds both, that the host lets
// no one list but lets through: nothing in the erased folder can be told from a link into the twin,
// so all is left and named, and the user's file stays. So too for a listed link in "dir.".
TEST(EraseFolder, TellsATwinThatCannotBeListed) {
  for (const bool above : {false, true}) {
    const TempTree tree;
    tree.Write(L"x\\proj.qqz.\\a.bin");
    const std::wstring users = tree.Write(L"x\\proj.qqz\\thesis.doc", "user's");
    const std::wstring link = tree.Link(L"x\\proj.qqz.\\thesis.doc", users);
    const std::wstring hidden = above ? tree / L"x" : tree / L"x\\proj.qqz";
    support::SetModeOnHost(hidden, 0311);
    win::Removal removal = EraseHeld(tree / L"x\\proj.qqz.");
    support::SetModeOnHost(hidden, 0755);
    std::ranges::sort(removal.left, {}, &win::Left::path);
    const win::Status twin(win::kTwinOnTheWay);
    EXPECT_EQ(removal.left,
              (std::vector<win::Left>{{tree / L"x\\proj.qqz.\\a.bin", twin}, {link, twin}}))
        << above;
    EXPECT_EQ(support::Content(users), "user's") << above;

    const std::wstring in_dir = tree.Write(L"x\\dir\\a.qqz", "user's");
    const std::wstring listed = tree.Link(L"x\\dir.\\a.qqz", in_dir);
    const win::Result<win::Listing> listing = win::ListFile(listed, tree.path().size() + 1);
    ASSERT_TRUE(listing);
    const std::wstring dir = above ? tree / L"x" : tree / L"x\\dir";
    support::SetModeOnHost(dir, 0311);
    const win::Status deleted = win::ListedFiles().Delete(*listing, false).status;
    support::SetModeOnHost(dir, 0755);
    EXPECT_EQ(deleted.code(), win::kTwinOnTheWay) << above;
    EXPECT_EQ(support::Content(in_dir), "user's") << above;
  }
}

// The other way round: the erased "proj" holds a link to the user's file in "proj." beside it,
// which Wine shows in the same place.
TEST(EraseFolder, TellsNoFolderFromATwinOfItThatEndsInADot) {
  const TempTree tree;
  const std::wstring users = tree.Write(L"proj.\\thesis.doc", "user's");
  tree.Write(L"proj\\a.bin");
  const std::wstring link = tree.Link(L"proj\\thesis.doc", users);
  const win::Removal removal = EraseHeld(tree / L"proj");
  EXPECT_EQ(removal.left, (std::vector<win::Left>{{link, win::Status(win::kTwinOnTheWay)}}));
  EXPECT_EQ(support::Content(users), "user's");
}

// So too for a listed link into a twin of its folder or of one above it, in dots, blanks or case,
// which the host names, deleted alone or in a run, beside a file of its own that goes.
TEST(ListedFiles, TellsNoFolderFromATwinOfIt) {
  struct Case {
    const wchar_t* twin;
    const wchar_t* listed;
    const wchar_t* rest;
    // Wine shows a blank at the end of a folder's name in the place, which tells the link.
    DWORD why = win::kTwinOnTheWay;
  };
  for (const Case& at :
       {Case{L"dir.", L"dir", L"a.qqz"}, Case{L"dir ", L"dir", L"a.qqz", win::kNotAsListed},
        Case{L"DIR", L"dir", L"a.qqz"}, Case{L"x.", L"x", L"dir\\a.qqz"}}) {
    const TempTree tree;
    tree.Write(std::wstring(L"u\\") + at.rest, "user's");
    const std::wstring own = tree.Write(std::wstring(L"l\\") + at.rest + L".own");
    support::RenameOnHost(tree / L"u", tree / at.twin);
    support::RenameOnHost(tree / L"l", tree / at.listed);
    const std::wstring users = tree / (std::wstring(at.twin) + L'\\' + at.rest);
    const std::wstring link = tree.Link(std::wstring(at.listed) + L'\\' + at.rest, users);
    const std::wstring own_now = tree / (std::wstring(at.listed) + L'\\' + at.rest + L".own");
    const size_t walked = tree.path().size() + 1;
    const win::Result<win::Listing> alone = win::ListFile(link, walked);
    ASSERT_TRUE(alone) << at.twin;
    EXPECT_EQ(win::ListedFiles().Delete(*alone, false).status.code(), at.why) << at.twin;
    EXPECT_EQ(win::OpenListedFile(*alone).status().code(), at.why) << at.twin;
    win::ListedFiles run;
    for (const std::wstring& path : {own_now, link}) {
      const win::Result<win::Listing> listing = win::ListFile(path, walked);
      ASSERT_TRUE(listing) << path;
      const win::Removal removal = run.Delete(*listing, false);
      EXPECT_EQ(removal.status.code(), path == link ? at.why : 0) << path;
    }
    EXPECT_EQ(support::Content(users), "user's") << at.twin;
    EXPECT_FALSE(win::Exists(own_now)) << at.twin;
  }
}

// A listed link into the user's file on a way of twins at more than one level, or beside it under a
// name that Wine shows alike, also given in its extended form: it is left, alone or in a run, where
// a file of its folder's own goes.
TEST(ListedFiles, TellsNoFileFromOneOnAWayOfTwinsOrUnderANameAlike) {
  struct Case {
    const wchar_t* users;
    const wchar_t* listed;
  };
  for (const Case& at :
       {Case{L"DIR\\sub.\\a.qqz", L"dir\\sub\\a.qqz"},
        Case{L"dir.\\SUB\\a.qqz", L"dir\\sub\\a.qqz"}, Case{L"dir\\A.QQZ", L"dir\\a.qqz"},
        Case{L"dir\\a.qqz.", L"dir\\a.qqz"}, Case{L"dir\\a.qqz ", L"dir\\a.qqz"}}) {
    SCOPED_TRACE(testing::Message() << win::ToUtf8(at.users));
    const TempTree tree;
    const std::wstring own =
        support::PlantExactly(tree.path(), win::ParentFolder(at.listed) + L"\\own.qqz");
    const std::wstring users = support::PlantExactly(tree.path(), at.users, "user's");
    const std::wstring link = support::PlantExactly(tree.path(), at.listed, "", users);
    const size_t walked = tree.path().size() + 1;
    for (const std::wstring& path : {link, L"\\\\?\\" + link}) {
      const win::Result<win::Listing> alone =
          win::ListFile(path, walked + path.size() - link.size());
      ASSERT_TRUE(alone) << path;
      EXPECT_EQ(win::ListedFiles().Delete(*alone, false).status.code(), win::kTwinOnTheWay) << path;
      EXPECT_EQ(win::OpenListedFile(*alone).status().code(), win::kTwinOnTheWay) << path;
    }
    win::ListedFiles run;
    for (const std::wstring& path : {own, link}) {
      const win::Result<win::Listing> listing = win::ListFile(path, walked);
      ASSERT_TRUE(listing) << path;
      EXPECT_EQ(run.Delete(*listing, false).status.code(), path == link ? win::kTwinOnTheWay : 0u)
          << path;
    }
    EXPECT_EQ(support::Content(users), "user's");
    EXPECT_FALSE(win::Exists(own));
  }
}

// A file system that keeps times only to the second, or two, gives a rename soon after a change
// the time of that change, so the walk cannot tell that it came later.
TEST(Walk, TakesAChangeAsRecentWhileTheFileSystemMayGiveTheNextTheSameTime) {
  constexpr uint64_t kMs = 10'000;
  constexpr uint64_t kFine = 133'000'000'001'234'567;
  constexpr uint64_t kWholeSecond = 133'000'000'000'000'000;
  struct Case {
    uint64_t changed;
    uint64_t later;
    bool recent;
  };
  for (const Case& at :
       {Case{kFine, 40 * kMs, true}, Case{kFine, 60 * kMs, false},
        Case{kWholeSecond, 1'900 * kMs, true}, Case{kWholeSecond, 2'000 * kMs, false}}) {
    EXPECT_EQ(win::MayShowTheSameChange(at.changed, at.changed + at.later), at.recent)
        << at.changed << " " << at.later;
  }
}

// A folder is read whole before its entries are given, over several batches of records: each entry
// says whether another name there is one that Wine shows alike, or it changed so lately that a new
// name of it could still come without a later time of change, and which folder it lay in.
TEST(Walk, SaysWhichEntriesItSawAloneAsWineShowsNames) {
  const TempTree tree;
  const std::map<std::wstring, bool> names = {
      {L"a.bin", false},  {L"A.BIN", false},    {L"b.bin", false},
      {L"b.bin.", false}, {L"c.bin", false},    {L"c.bin .", false},
      {L"d.bin", true},   {L"d.bin.txt", true}, {L"fresh.bin", false}};
  for (const auto& [name, alone] : names) {
    if (name != L"fresh.bin") support::PlantExactly(tree.path(), name);
  }
  for (int i = 0; i < 400; ++i) tree.Write(win::Format(L"{} {}", std::wstring(60, L'n'), i));
  Sleep(100);
  tree.Write(L"fresh.bin");
  const uint64_t folder = win::QueryFileId(tree.path())->index;
  for (const bool ids : {false, true}) {
    std::map<std::wstring, bool> seen;
    size_t count = 0;
    const auto note = [&](const win::FileInfo& entry) {
      ++count;
      EXPECT_EQ(entry.folder_index, ids ? folder : 0) << win::ToUtf8(entry.name());
      if (names.contains(std::wstring(entry.name())))
        seen[std::wstring(entry.name())] = entry.seen_alone;
      return Step::kContinue;
    };
    ASSERT_TRUE(win::Walk(tree.path(), {.on_entry = note, .recursive = false, .file_ids = ids}));
    EXPECT_EQ(count, names.size() + 400);
    if (ids) {
      EXPECT_EQ(seen, names);
    } else {
      EXPECT_TRUE(std::ranges::none_of(seen, [](const auto& entry) { return entry.second; }));
    }
  }
}

// Listed by a walk, which saw each folder whole. A link beside the user's file under a name that
// Wine shows alike is left, as is one that a program outside Wine turned into such a link after
// the walk, with the user's file renamed or linked beside it, or in a folder that it put in the
// place of the walked one. The files of the folder's own go, in the same run.
TEST(ListedFiles, TrustsTheWalksViewOfAFolderOnlyWhileItStillHolds) {
  enum Change { kNone, kRenamedBeside, kLinkedBeside, kSwappedBeside, kFolderSwapped };
  for (const Change change :
       {kNone, kRenamedBeside, kLinkedBeside, kSwappedBeside, kFolderSwapped}) {
    SCOPED_TRACE(testing::Message() << "change " << change);
    const TempTree tree;
    const std::wstring own = tree.Write(L"dir\\own.qqz");
    const std::wstring link = tree / L"dir\\a.qqz";
    std::wstring users = tree / L"other\\u.qqz";
    if (change == kNone) {
      users = support::PlantExactly(tree.path(), L"dir\\a.qqz.", "user's");
    } else if (change == kFolderSwapped) {
      users = support::PlantExactly(tree.path(), L"other\\a.qqz.", "user's");
    } else {
      tree.Write(L"other\\u.qqz", "user's");
    }
    support::PlantExactly(tree.path(), L"dir\\a.qqz", "", users);
    Sleep(100);
    std::map<std::wstring, win::Listing> listed;
    const size_t walked = tree.path().size() + 1;
    const auto list = [&](const win::FileInfo& entry) {
      if (!entry.IsFolder()) listed[entry.path] = win::ListingOf(entry, walked);
      return Step::kContinue;
    };
    ASSERT_TRUE(win::Walk(tree.path(), {.on_entry = list, .file_ids = true}));
    ASSERT_TRUE(listed.contains(link));
    EXPECT_TRUE(listed.at(own).seen_alone);
    EXPECT_EQ(listed.at(link).seen_alone, change != kNone);
    const std::wstring beside = tree / L"dir\\a.qqz.";
    if (change == kRenamedBeside || change == kLinkedBeside || change == kSwappedBeside) {
      if (change == kRenamedBeside) {
        support::RenameOnHost(users, beside);
      } else if (change == kLinkedBeside) {
        support::HardLinkOnHost(users, beside);
      } else {
        support::PlantExactly(tree.path(), L"dir\\a.qqz.", "another");
        support::ExchangeOnHost(users, beside);
      }
      users = beside;
    }
    if (change == kFolderSwapped) {
      support::RenameOnHost(tree / L"dir", tree / L"dir-aside");
      support::RenameOnHost(tree / L"other", tree / L"dir");
      users = beside;
    }
    if (change != kNone) {
      support::RemoveLinkOnHost(change == kFolderSwapped ? tree / L"dir-aside\\a.qqz" : link);
      support::PlantExactly(tree.path(), L"dir\\a.qqz", "", users);
    }
    win::ListedFiles run;
    if (change != kFolderSwapped) {
      EXPECT_TRUE(run.Delete(listed.at(own), false).removed());
    }
    EXPECT_FALSE(run.Delete(listed.at(link), false).gone());
    EXPECT_EQ(support::Content(users), "user's");
  }
}

// In a run, between two files of one folder, a program of the host maps the drive letter to
// another folder, where a twin "y." of the way holds the user's file that the next listed file
// leads to: no folder held on the way has changed, but the way by the letter is another.
TEST(ListedFiles, SeesADriveMappedElsewhereDuringARun) {
  const TempTree tree;
  const std::wstring users = support::PlantExactly(tree.path(), L"d2\\x\\y.\\a.qqz", "user's");
  support::PlantExactly(tree.path(), L"d2\\x\\y\\a.qqz", "", users);
  support::ExtraDrive drive(L'Q');
  const std::wstring own = support::PlantFile(drive / L"x\\y\\own.qqz");
  const std::wstring link = support::PlantLink(drive / L"x\\y\\a.qqz", users);
  Sleep(100);
  std::map<std::wstring, win::Listing> listed;
  const auto list = [&](const win::FileInfo& entry) {
    if (!entry.IsFolder()) listed[entry.path] = win::ListingOf(entry, drive.root().size());
    return Step::kContinue;
  };
  ASSERT_TRUE(win::Walk(drive.root(), {.on_entry = list, .file_ids = true}));
  ASSERT_TRUE(listed.contains(own) && listed.contains(link));
  win::ListedFiles run;
  EXPECT_TRUE(run.Delete(listed.at(own), false).removed());
  drive.MapTo(tree / L"d2");
  Sleep(1100);  // Wine looks at its drives again once a second.
  EXPECT_FALSE(run.Delete(listed.at(link), false).gone());
  EXPECT_EQ(support::Content(users), "user's");
}

// A host's link named as the short form that Wine gives the user's file beside it, which a path of
// that name would lead to if the link were not there.
TEST(ListedFiles, TellsALinkNamedAsTheShortFormOfTheFileBesideIt) {
  const TempTree tree;
  const std::wstring users = tree.Write(L"dir\\abcdefghij.qqz", "user's");
  const std::wstring short_name = win::FileName(win::ShortPath(users));
  ASSERT_NE(short_name, L"abcdefghij.qqz");
  const std::wstring link = support::PlantExactly(tree.path(), L"dir\\" + short_name, "", users);
  Sleep(100);
  std::optional<win::Listing> listing;
  const auto pick = [&](const win::FileInfo& entry) {
    if (entry.path == link) listing = win::ListingOf(entry, tree.path().size() + 1);
    return Step::kContinue;
  };
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry = pick, .file_ids = true}));
  ASSERT_TRUE(listing);
  EXPECT_EQ(win::ListedFiles().Delete(*listing, false).status.code(), win::kNotAsListed);
  EXPECT_EQ(support::Content(users), "user's");
}

// A file listed by a path typed in capitals goes, alone and in a run: the only folder that differs
// from a name of it in case alone is the one that the path leads to, not a twin of it.
TEST(ListedFiles, AFileListedByAPathInAnotherCaseGoes) {
  const TempTree tree;
  const std::wstring typed = win::ToUpper(tree.path());
  for (const bool run : {false, true}) {
    const std::wstring file = tree.Write(L"dir\\a.qqz");
    const win::Result<win::Listing> listing = win::ListFile(win::ToUpper(file), typed.size() + 1);
    ASSERT_TRUE(listing);
    win::ListedFiles files;
    if (run) {
      const std::wstring other = win::ToUpper(tree.Write(L"dir\\b.qqz"));
      EXPECT_TRUE(files.Delete(*win::ListFile(other, typed.size() + 1), false).removed());
    }
    EXPECT_TRUE(files.Delete(*listing, false).removed()) << run;
    EXPECT_FALSE(win::Exists(file)) << run;
  }
}

// In a run, the moment after a file of "x\\dir" went, the host renames a folder of the user's into
// a twin of "dir" or of "x", and makes the next listed file a link into it.
TEST(ListedFiles, SeesATwinMadeDuringARunAtOnce) {
  struct Case {
    const wchar_t* twin;
    const wchar_t* rest;
  };
  for (const Case& at : {Case{L"x\\DIR", L"a.qqz"}, Case{L"x\\dir.", L"a.qqz"},
                         Case{L"X", L"dir\\a.qqz"}, Case{L"x.", L"dir\\a.qqz"}}) {
    SCOPED_TRACE(testing::Message() << win::ToUtf8(at.twin));
    const TempTree tree;
    const std::wstring own = tree.Write(L"x\\dir\\own.qqz");
    const std::wstring users = tree.Write(std::wstring(L"other\\") + at.rest, "user's");
    const std::wstring link = tree.Link(L"x\\dir\\a.qqz", users);
    const size_t walked = tree.path().size() + 1;
    const win::Result<win::Listing> listing = win::ListFile(link, walked);
    ASSERT_TRUE(listing);
    win::ListedFiles run;
    EXPECT_TRUE(run.Delete(*win::ListFile(own, walked), false).removed());
    support::RenameOnHost(tree / L"other", tree / at.twin);
    support::RemoveLinkOnHost(link);
    const std::wstring moved = tree / (std::wstring(at.twin) + L'\\' + at.rest);
    support::PlantLink(link, moved);
    EXPECT_EQ(run.Delete(*listing, false).status.code(), win::kTwinOnTheWay);
    EXPECT_EQ(support::Content(moved), "user's");
  }
}

// A named pipe with a program of the host at its other end, reading or writing, is left and named
// as one all the same, in an erased folder or listed itself.
TEST(EraseFolder, LeavesANamedPipeWhateverHoldsItsOtherEnd) {
  for (const bool write : {false, true}) {
    const TempTree tree;
    tree.Write(L"proj\\a.bin");
    const std::wstring pipe = support::PlantPipe(tree / L"proj\\pipe");
    const support::HostEnd end(pipe, write);
    std::optional<win::Listing> listing;
    const auto pick = [&](const win::FileInfo& entry) {
      if (entry.path == pipe) listing = win::ListingOf(entry, tree.path().size() + 1);
      return Step::kContinue;
    };
    ASSERT_TRUE(win::Walk(tree.path(), {.on_entry = pick, .file_ids = true}));
    ASSERT_TRUE(listing) << write;
    EXPECT_EQ(win::ListedFiles().Delete(*listing, false).status.code(), win::kNotAFile) << write;
    const win::Removal removal = EraseHeld(tree / L"proj");
    EXPECT_EQ(removal.left, (std::vector<win::Left>{{pipe, win::Status(win::kNotAFile)}})) << write;
    EXPECT_EQ(tree.Files(), Names{L"proj\\pipe"}) << write;
  }
}

// A file that is a hard link of a user's file, and that another program holds open, which under
// Wine puts its deletion off to that program's close, by the path. Its folder is renamed aside and
// the user's put in its path before that close: the user's folder keeps its file, whether the
// file's folder was erased or the file deleted as a listed one.
TEST(EraseFolder, LeavesNoDeletionPendingOnAHardLink) {
  for (const bool listed : {false, true}) {
    const TempTree tree;
    const std::wstring users = tree.Write(L"fresh\\h.dat", "user's");
    tree.Write(L"proj\\a.bin");
    const std::wstring link = tree / L"proj\\h.dat";
    ASSERT_TRUE(CreateHardLinkW(link.c_str(), users.c_str(), nullptr));
    std::optional<support::HeldOpen> open(std::in_place, link, win::kShareAll);
    win::Removal removal = {kRemoved};
    if (listed) {
      const win::Result<win::Listing> listing = win::ListFile(link, tree.path().size() + 1);
      ASSERT_TRUE(listing);
      removal = win::ListedFiles().Delete(*listing, false);
    } else {
      removal = EraseHeld(tree / L"proj");
    }
    support::RenameOnHost(tree / L"proj", tree / L"aside");
    support::RenameOnHost(tree / L"fresh", tree / L"proj");
    open.reset();
    EXPECT_EQ(removal.status.code(), static_cast<DWORD>(ERROR_SHARING_VIOLATION)) << listed;
    ASSERT_TRUE(tree.Has(L"proj\\h.dat")) << listed;
    EXPECT_EQ(tree.Read(L"proj\\h.dat"), "user's") << listed;
  }
}

// On a drive of another file system, which Wine's trash cannot take a folder from, the shell would
// delete the folder for good and what a host's link in it leads to. Under Wine a folder with a link
// in it, at any depth, is not given to the recycle bin; one without is.
TEST(Recycle, GivesTheShellNoFolderWithALinkInIt) {
  const TempTree keep;
  const std::wstring users = keep.Write(L"user.txt", "user's");
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const TempTree tree(drive / L"t");
  tree.Write(L"plain\\a.bin");
  tree.Write(L"shallow\\a.bin");
  tree.Link(L"shallow\\notes.txt", users);
  const std::wstring deep =
      L"deep\\" + support::LongFolderName() + L"\\" + support::LongFolderName();
  tree.Link(deep + L"\\notes.txt", users);
  tree.Link(deep + L"\\out", keep.path());
  for (const wchar_t* name : {L"shallow", L"deep"}) {
    const win::Removal removal = win::Remove(tree / name, {.recycle = true, .folders = true});
    EXPECT_EQ(removal.status.code(), win::kHoldsLinks) << name;
    EXPECT_TRUE(removal.unrecyclable) << name;
    EXPECT_EQ(support::Content(users), "user's") << name;
    EXPECT_TRUE(win::Exists(tree / name)) << name;
  }
  EXPECT_TRUE(win::Remove(tree / L"plain", {.recycle = true, .folders = true}).gone());
}

// On a drive of another file system the shell deletes a folder name by name, and under Wine takes a
// path in it of MAX_PATH or more for none, which lists the current folder in its stead and deletes
// all in that. No folder that holds one is given to it, at the path given or at its short form.
TEST(Recycle, GivesTheShellNoFolderThatHoldsAPathTooLongForIt) {
  const TempTree current;
  const std::wstring users = current.Write(L"user.txt", "user's");
  const std::wstring before = win::FullPath(L".");
  ASSERT_TRUE(SetCurrentDirectoryW(current.path().c_str()));
  const win::ScopeExit back([&] { SetCurrentDirectoryW(before.c_str()); });
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const TempTree tree(drive / L"t");
  for (const std::wstring& way : {std::wstring(L"near"), L"far\\" + support::LongFolderName()}) {
    const std::wstring folder = tree / way + L"\\proj";
    support::Must(win::CreateFolders(folder));
    // A folder of exactly MAX_PATH in the form that the shell is given, then one shorter.
    const size_t room = MAX_PATH - win::ShortPath(folder).size() - 1;
    support::Must(win::CreateFolders(folder + L"\\" + std::wstring(room, L'a')));
    const win::Removal removal = win::Remove(folder, {.recycle = true, .folders = true});
    EXPECT_EQ(removal.status.code(), win::kHoldsPathsTooLong) << way;
    EXPECT_TRUE(removal.unrecyclable) << way;
    EXPECT_EQ(support::Content(users), "user's") << way;
    EXPECT_TRUE(win::Exists(folder + L"\\" + std::wstring(room, L'a'))) << way;
    support::Must(win::MovePath(folder + L"\\" + std::wstring(room, L'a'),
                                folder + L"\\" + std::wstring(room - 1, L'a')));
    // What cannot be read may hold such a path too.
    const std::wstring closed = folder + L"\\closed";
    support::PlantFile(closed + L"\\inside.bin");
    support::SetModeOnHost(closed, 0);
    const win::Removal unread = win::Remove(folder, {.recycle = true, .folders = true});
    support::SetModeOnHost(closed, 0755);
    EXPECT_EQ(unread.status.code(), win::kHoldsPathsTooLong) << way;
    EXPECT_TRUE(win::Exists(closed + L"\\inside.bin")) << way;
    support::Must(win::Remove(closed, {.folders = true}).status);
    const win::Removal shorter = win::Remove(folder, {.recycle = true, .folders = true});
    EXPECT_TRUE(shorter.gone()) << way << " " << shorter.status.code();
    EXPECT_EQ(support::Content(users), "user's") << way;
  }
}

// Wine's shell copies a folder name by name and passes over a path in it of MAX_PATH or more, in
// either place, yet calls the copy done; a move to another file system is such a copy. No such
// folder is given to it.
TEST(ShellCopyFile, TakesNoFolderThatHoldsAPathTooLongForTheShell) {
  const TempTree tree;
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const TempTree target(drive / L"t");
  const std::wstring folder = tree / L"proj";
  const std::wstring to = target / L"proj";
  // Of exactly MAX_PATH in the longer place, then one shorter.
  const std::wstring name(MAX_PATH - std::max(folder.size(), to.size()) - 1, L'a');
  const std::wstring deep = support::PlantFile(folder + L"\\" + name);
  for (const auto act : {win::ShellCopyFile, win::ShellMoveFile}) {
    EXPECT_EQ(act(folder, to, nullptr, nullptr), Status(win::kHoldsPathsTooLong));
    EXPECT_FALSE(win::Exists(to));
    EXPECT_EQ(support::Content(deep), "x");
  }
  support::Must(win::MovePath(deep, folder + L"\\" + name.substr(1)));
  EXPECT_EQ(win::ShellCopyFile(folder, to), Status());
  EXPECT_EQ(support::Content(to + L"\\" + name.substr(1)), "x");
  // On its own volume the shell only renames the folder.
  support::Must(win::MovePath(to + L"\\" + name.substr(1), to + L"\\a" + name));
  EXPECT_EQ(win::ShellMoveFile(to, target / L"moved"), Status());
  EXPECT_EQ(support::Content(target / L"moved\\a" + name), "x");
}

// Read-only, hidden and system files and folders, at every depth, go with it.
TEST(EraseFolder, TakesAFolderWholeAtAnyDepth) {
  const TempTree tree;
  for (const std::wstring& way : {std::wstring(L"short"), support::LongFolderName()}) {
    const std::wstring folder = tree / (way + L"\\proj");
    for (const wchar_t* name : {L"a.bin", L"sub\\b.bin", L"sub\\deeper\\c.bin"}) {
      support::PlantFile(folder + L"\\" + name);
    }
    ASSERT_TRUE(win::SetAttributes(folder + L"\\a.bin", FILE_ATTRIBUTE_READONLY));
    ASSERT_TRUE(
        win::SetAttributes(folder + L"\\sub", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
    const win::Removal removal = win::Remove(folder, {.folders = true});
    EXPECT_EQ(removal.status, Status()) << folder.size();
    EXPECT_TRUE(removal.removed()) << folder.size();
    EXPECT_FALSE(win::Exists(folder)) << folder.size();
  }
}

// What is opened relative to a held folder lies in that folder, also after the folder was renamed
// aside and another put in its path, deep or not; no way or step up leaves it.
TEST(OpenInFolder, StaysInTheHeldFolderThroughRenames) {
  for (const std::wstring& way : {std::wstring(L"held"), L"x\\" + support::LongFolderName()}) {
    const TempTree tree;
    tree.Write(way + L"\\a.bin", "held");
    tree.Write(L"fresh\\a.bin", "user's");
    const win::UniqueHandle folder(CreateFileW(
        win::ExtendedPath(tree / way).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    ASSERT_TRUE(folder);
    support::Must(win::MovePath(tree / way, tree / L"aside"));
    support::Must(win::MovePath(tree / L"fresh", tree / way));
    win::Result<win::UniqueHandle> file = win::OpenInFolder(folder.get(), L"A.BIN", GENERIC_READ);
    ASSERT_TRUE(file) << file.status().code();
    char content[16] = {};
    DWORD read = 0;
    ASSERT_TRUE(ReadFile(file->get(), content, sizeof content, &read, nullptr));
    EXPECT_EQ(std::string(content, read), "held");
    EXPECT_TRUE(win::OpenInFolder(folder.get(), L"b.bin", GENERIC_READ).status().NotFound());
    for (const wchar_t* name : {L"", L".", L"..", L"..\\fresh\\a.bin", L"sub/a.bin"}) {
      EXPECT_EQ(win::OpenInFolder(folder.get(), name, GENERIC_READ).status().code(),
                static_cast<DWORD>(ERROR_INVALID_NAME))
          << win::ToUtf8(name);
    }
  }
}

TEST(Walk, ObeysOrderSkipAndStop) {
  const TempTree tree;
  for (const wchar_t* name : {L"a\\1", L"b\\2", L"c"}) tree.Write(name);
  const auto walk = [&](win::WalkOptions options, std::wstring_view at = {}, Step step = {}) {
    std::wstring seen;
    options.on_entry = [&](const win::FileInfo& entry) {
      seen += entry.name();
      return entry.name() == at ? step : Step::kContinue;
    };
    options.on_leave = [&](std::wstring_view) { seen += L'.'; };
    return win::Walk(tree.path(), options) ? seen : seen + L'!';
  };
  for (const bool ids : {false, true}) {
    EXPECT_EQ(walk({.file_ids = ids}), L"abc1.2..");
    EXPECT_EQ(walk({.descend_at_once = true, .file_ids = ids}), L"a1.b2.c.");
    EXPECT_EQ(walk({.recursive = false, .file_ids = ids}), L"abc.");
    EXPECT_EQ(walk({.file_ids = ids}, L"a", Step::kSkip), L"abc2..");
    EXPECT_EQ(walk({.file_ids = ids}, L"1", Step::kStop), L"abc1!");
  }
}

// A folder swapped for a link to the user's own, a file replaced by another of the same size and
// time, and files that have gone.
TEST(ListedFile, IsOnlyTheFileThatTheWalkListed) {
  const TempTree tree, keep;
  for (const wchar_t* name : {L"x\\big.bin", L"x\\y\\deep.bin", L"same.bin", L"gone.bin",
                              L"gone\\file.bin", L"kept.bin"}) {
    tree.Write(name, "listed");
  }
  std::map<std::wstring, win::Listing> listed;
  const size_t walked = tree.path().size() + 1;
  const auto list = [&](const win::FileInfo& entry) {
    listed[std::wstring(entry.path.substr(walked))] = win::ListingOf(entry, walked);
    return Step::kContinue;
  };
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry = list, .file_ids = true}));
  for (const auto& [name, listing] : listed) {
    EXPECT_EQ(win::OpenListedFile(listing).status(), Status()) << name;
  }

  const FILETIME time = win::QueryFile(tree / L"same.bin")->modified;
  for (const std::wstring& twin :
       {keep.Write(L"x\\big.bin", "user's"), tree.Write(L"new", "other!")}) {
    auto file = win::File::Open(twin, win::File::Mode::kReadWrite);
    support::Must(file->SetModified(time));
  }
  support::Must(win::MovePath(tree / L"x", tree / L"aside"));
  tree.Link(L"x", keep / L"x");
  support::Must(win::MovePath(tree / L"new", tree / L"same.bin", win::IfExists::kReplace));
  support::Must(win::Remove(tree / L"gone.bin").status);
  support::Must(win::Remove(tree / L"gone", {.folders = true}).status);

  // One by one, and as a run in which the files of a folder follow each other.
  win::ListedFiles run;
  const auto verdict = [&](const wchar_t* name) -> std::string {
    const Status status = win::OpenListedFile(listed.at(name)).status();
    if (status != run.Open(listed.at(name)).status()) return "differs in a run";
    if (status.NotFound()) return "gone";
    return status.code() == win::kNotAsListed ? "spared" : status ? "same" : "failed";
  };
  const std::pair<const wchar_t*, const char*> kCases[] = {
      {L"x", "spared"},        {L"x\\big.bin", "spared"}, {L"x\\y\\deep.bin", "spared"},
      {L"same.bin", "spared"}, {L"gone.bin", "gone"},     {L"gone\\file.bin", "gone"},
      {L"kept.bin", "same"},
  };
  for (const auto& [name, expected] : kCases) EXPECT_EQ(verdict(name), expected) << name;
  EXPECT_EQ(keep.Read(L"x\\big.bin"), "user's");
}

// Each part of what the walk saw, changed alone.
TEST(ListedFile, IsTheListedFileOnlyWhileAllThatTheWalkSawHolds) {
  constexpr FILETIME kCreated = {0x1111, 0x01D9};
  constexpr FILETIME kModified = {0x2222, 0x01DA};
  static constexpr FILETIME kChanged = {0x3333, 0x01DB};
  const win::Listing file = {.path = L"C:\\t\\big.bin",
                             .walked = 5,
                             .id = {7, 0x1'0000'0042},
                             .created = kCreated,
                             .modified = kModified,
                             .size = 0x1'0000'0100,
                             .changed = kChanged};
  // From a lister that did not see the time of change.
  win::Listing unseen_change = file;
  unseen_change.changed = {};
  win::Listing folder = file;
  folder.folder = true;
  folder.size = 0;
  // Far outside the years that a clock shows, and still the listed time.
  win::Listing far_times = file;
  far_times.created = {0xFFFFFFFF, 0xFFFFFFFF};
  far_times.modified = {0, 0x80000000};
  const auto as_listed = [](const win::Listing& listed) {
    return win::FileState{.id = listed.id,
                          .attributes = static_cast<DWORD>(listed.folder ? FILE_ATTRIBUTE_DIRECTORY
                                                                         : FILE_ATTRIBUTE_ARCHIVE),
                          .created = listed.created,
                          .modified = listed.modified,
                          .changed = listed.changed,
                          .size = listed.size};
  };
  using Change = void (*)(win::FileState&);
  const struct {
    const char* what;
    const win::Listing& listed;
    Change change;
    bool volume_known;
    DWORD expected;
  } kCases[] = {
      {"all the same", file, [](auto&) {}, false, ERROR_SUCCESS},
      {"all the same, far times", far_times, [](auto&) {}, false, ERROR_SUCCESS},
      {"size", file, [](auto& now) { ++now.size; }, false, win::kChangedSinceListed},
      {"size, high part", file, [](auto& now) { now.size &= 0xFFFFFFFF; }, false,
       win::kChangedSinceListed},
      {"time of writing", file, [](auto& now) { ++now.modified.dwLowDateTime; }, false,
       win::kChangedSinceListed},
      {"far time of writing", far_times, [](auto& now) { now.modified.dwHighDateTime = 0; }, false,
       win::kChangedSinceListed},
      {"time of change alone", file, [](auto& now) { ++now.changed.dwHighDateTime; }, false,
       win::kChangedSinceListed},
      {"time of change, not seen", unseen_change, [](auto& now) { now.changed = kChanged; }, false,
       ERROR_SUCCESS},
      {"creation", file, [](auto& now) { ++now.created.dwHighDateTime; }, false, win::kNotAsListed},
      {"creation and size", file,
       [](auto& now) {
         ++now.created.dwLowDateTime;
         ++now.size;
       },
       false, win::kNotAsListed},
      // Wine moves the creation time with each write.
      {"creation with the time of writing", file,
       [](auto& now) {
         ++now.created.dwLowDateTime;
         ++now.modified.dwLowDateTime;
         ++now.size;
       },
       false, win::kChangedSinceListed},
      {"index", file, [](auto& now) { ++now.id.index; }, false, win::kNotAsListed},
      {"index, high part", file, [](auto& now) { now.id.index &= 0xFFFFFFFF; }, false,
       win::kNotAsListed},
      {"volume", file, [](auto& now) { ++now.id.volume; }, false, win::kNotAsListed},
      {"volume, where known", file, [](auto& now) { ++now.id.volume; }, true, ERROR_SUCCESS},
      {"a folder now", file, [](auto& now) { now.attributes = FILE_ATTRIBUTE_DIRECTORY; }, false,
       win::kNotAsListed},
      {"a file now", folder, [](auto& now) { now.attributes = FILE_ATTRIBUTE_ARCHIVE; }, false,
       win::kNotAsListed},
      {"a folder's content", folder,
       [](auto& now) {
         ++now.modified.dwLowDateTime;
         ++now.changed.dwLowDateTime;
         now.size = 4096;
       },
       false, win::kChangedSinceListed},
      {"a folder's time of change alone", folder, [](auto& now) { ++now.changed.dwLowDateTime; },
       false, win::kChangedSinceListed},
      {"a folder's creation", folder, [](auto& now) { ++now.created.dwLowDateTime; }, false,
       win::kNotAsListed},
  };
  for (const auto& each : kCases) {
    win::FileState now = as_listed(each.listed);
    each.change(now);
    EXPECT_EQ(win::CompareWithListing(now, each.listed, each.volume_known).code(), each.expected)
        << each.what;
  }
}

// ext4 under Wine gives a deleted file's number to the next new file; a file written to since is
// the listed one, but not as listed. Wine moves the creation time with each write, so a new file
// under the old number with times of its own reads as changed: either way it stays.
TEST(ListedFile, IsNeitherANewFileWithItsNumberNorOneWrittenToSince) {
  const TempTree tree;
  tree.Write(L"x\\big.bin", "listed");
  tree.Write(L"x\\same.bin", "listed");
  tree.Write(L"x\\edited.bin", "listed");
  // A time far beyond what the volume keeps is listed as the volume keeps it.
  support::Must(win::File::Open(tree.Write(L"x\\far.bin", "listed"), win::File::Mode::kReadWrite)
                    ->SetModified({0xFFFFFFFF, 0x7FFFFFFF}));
  std::map<std::wstring, win::Listing> listed;
  const size_t walked = tree.path().size() + 1;
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry =
                                          [&](const win::FileInfo& entry) {
                                            listed[std::wstring(entry.name())] =
                                                win::ListingOf(entry, walked);
                                            return Step::kContinue;
                                          },
                                      .file_ids = true}));
  for (const wchar_t* name : {L"big.bin", L"same.bin", L"edited.bin", L"far.bin"}) {
    EXPECT_EQ(win::OpenListedFile(listed.at(name)).status(), Status()) << name;
  }
  Sleep(20);
  support::ReplaceKeepingIndex(tree / L"x\\big.bin", std::string(800'000, 'u'));
  // Of the same size and time, as a hostile program would make it.
  support::ReplaceKeepingIndex(tree / L"x\\same.bin", "user's");
  support::Must(win::File::Open(tree / L"x\\same.bin", win::File::Mode::kReadWrite)
                    ->SetModified(listed.at(L"same.bin").modified));
  {
    // With its time of writing set back, as a program that keeps it does.
    auto file = win::File::Open(tree / L"x\\edited.bin", win::File::Mode::kAppend);
    support::Must(file->Write(win::AsBytes(std::string_view("!"))));
    support::Must(file->SetModified(listed.at(L"edited.bin").modified));
  }
  win::ListedFiles run;
  const std::pair<const wchar_t*, DWORD> kCases[] = {
      {L"big.bin", win::kChangedSinceListed},
      // Only the time of change, which Wine cannot set, tells it from the listed file.
      {L"same.bin", win::kChangedSinceListed},
      {L"edited.bin", win::kChangedSinceListed},
      {L"far.bin", ERROR_SUCCESS},
  };
  for (const auto& [name, expected] : kCases) {
    const win::Listing& listing = listed.at(name);
    EXPECT_EQ(win::QueryFileId(listing.path)->index, listing.id.index) << name;
    EXPECT_EQ(win::OpenListedFile(listing).status().code(), expected) << name;
    EXPECT_EQ(run.Open(listing).status().code(), expected) << name;
    EXPECT_EQ(run.Delete(listing, true).status.code(), expected) << name;
  }
  EXPECT_EQ(tree.Read(L"x\\big.bin"), std::string(800'000, 'u'));
  EXPECT_EQ(tree.Read(L"x\\same.bin"), "user's");
  EXPECT_EQ(tree.Read(L"x\\edited.bin"), "listed!");
  EXPECT_FALSE(tree.Has(L"x\\far.bin"));
}

// Wine passes a host's link to a file off as the file that it leads to, and would delete that file
// through a handle opened on the link: only where the handle says the file lies tells it.
TEST(ListedFile, IsNoHostsLinkToAFileElsewhereOrBeside) {
  const TempTree tree, aside;
  const std::wstring users = aside.Write(L"thesis.doc", "user's");
  const std::wstring beside = tree.Write(L"x\\thesis.doc", "user's too");
  tree.Write(L"x\\plain.tmp", "listed");
  support::PlantLink(tree / L"x\\out.tmp", users);
  support::PlantLink(tree / L"x\\in.tmp", beside);
  std::map<std::wstring, win::Listing> listed;
  const size_t walked = tree.path().size() + 1;
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry =
                                          [&](const win::FileInfo& entry) {
                                            listed[std::wstring(entry.name())] =
                                                win::ListingOf(entry, walked);
                                            return Step::kContinue;
                                          },
                                      .file_ids = true}));
  win::ListedFiles run;
  for (const wchar_t* name : {L"out.tmp", L"in.tmp"}) {
    EXPECT_EQ(win::OpenListedFile(listed.at(name)).status().code(), win::kNotAsListed) << name;
    EXPECT_EQ(run.Delete(listed.at(name), true).status.code(), win::kNotAsListed) << name;
  }
  // Named in its 8.3 form, a file is still the listed one.
  win::Listing short_named = listed.at(L"plain.tmp");
  short_named.path = win::ShortPath(short_named.path);
  EXPECT_EQ(win::OpenListedFile(short_named).status(), Status());
  EXPECT_TRUE(run.Delete(listed.at(L"plain.tmp"), true).removed());
  EXPECT_EQ(support::Content(users), "user's");
  EXPECT_EQ(support::Content(beside), "user's too");
}

// A listed file that is a host's link into "Proj" beside "proj", or into "Dir" beside "dir" above
// it: the host tells case, and Wine shows both in one place. Deleted in a run, opened as the
// shredder opens it, or in its folder erased whole, the user's file stays and the twin is named.
TEST(ListedFile, IsNoHostsLinkIntoAFolderThatDiffersOnlyInCase) {
  struct Case {
    const wchar_t* users;  // the twin's folder
    const wchar_t* made;   // a folder made apart, with what lies in it
    const wchar_t* host;   // the host's name for it, which Wine would take for the twin's
    const wchar_t* listed;
  };
  for (const Case& each : {Case{L"x\\Proj", L"made\\a.bin", L"x\\proj", L"x\\proj"},
                           Case{L"Dir\\proj", L"made\\proj\\a.bin", L"dir", L"dir\\proj"}}) {
    const std::string label = win::ToUtf8(each.listed);
    const TempTree tree;
    const std::wstring users = tree.Write(std::wstring(each.users) + L"\\thesis.doc", "user's");
    tree.Write(each.made);
    support::RenameOnHost(tree / L"made", tree / each.host);
    const std::wstring link = tree.Link(std::wstring(each.listed) + L"\\thesis.doc", users);
    const win::Result<win::Listing> listing = win::ListFile(link, tree.path().size() + 1);
    ASSERT_TRUE(listing) << label;
    EXPECT_EQ(win::ListedFiles().Delete(*listing, false).status.code(), win::kTwinOnTheWay)
        << label;
    {
      const win::Result<win::HeldWay> held_way = win::HoldWay(*listing);
      ASSERT_TRUE(held_way) << label;
      EXPECT_EQ(win::OpenListedFile(*listing, *held_way).status().code(), win::kTwinOnTheWay)
          << label;
    }
    const win::Removal removal = EraseHeld(tree / each.listed);
    EXPECT_EQ(removal.left, (std::vector<win::Left>{{link, Status(win::kTwinOnTheWay)}})) << label;
    EXPECT_EQ(support::Content(users), "user's") << label;
  }
}

// A run that paused, as for a question to the user, checks the way again: here the folder has
// become a link to a place where a hard link makes even the file's index the listed one.
TEST(ListedFile, IsCheckedAgainAfterAPauseInARun) {
  const TempTree tree, keep;
  tree.Write(L"x\\a.bin", "listed");
  tree.Write(L"x\\b.bin", "listed");
  std::map<std::wstring, win::Listing> listed;
  const size_t walked = tree.path().size() + 1;
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry =
                                          [&](const win::FileInfo& entry) {
                                            listed[std::wstring(entry.name())] =
                                                win::ListingOf(entry, walked);
                                            return Step::kContinue;
                                          },
                                      .file_ids = true}));
  win::ListedFiles run;
  EXPECT_EQ(run.Open(listed.at(L"a.bin")).status(), Status());
  support::Must(win::MovePath(tree / L"x", tree / L"aside"));
  keep.Folder(L"x");
  ASSERT_TRUE(
      CreateHardLinkW((keep / L"x\\b.bin").c_str(), (tree / L"aside\\b.bin").c_str(), nullptr));
  tree.Link(L"x", keep / L"x");
  Sleep(1100);
  EXPECT_EQ(run.Open(listed.at(L"b.bin")).status().code(), win::kNotAsListed);
}

// Puts FOLDER of TREE aside and a host's link in its place, to a copy in KEEP that holds FILE as a
// hard link of the listed one: same number, size and times, another place.
void SwapFolderForLink(const TempTree& tree, const TempTree& keep, const std::wstring& folder,
                       const std::wstring& file) {
  support::Must(win::MovePath(tree / folder, tree / (folder + L"-aside")));
  const std::wstring twin = keep / (folder + L"\\" + file);
  support::Must(win::CreateFolders(win::ParentFolder(twin)));
  ASSERT_TRUE(
      CreateHardLinkW(twin.c_str(), (tree / (folder + L"-aside\\" + file)).c_str(), nullptr));
  tree.Link(folder, keep / folder);
}

// The folders that the ways of a run share are checked once, but each folder of a way's own still
// is, and a shared one again after a pause. Each folder here becomes a link to a place where a hard
// link makes the file's index the listed one.
TEST(ListedFile, EachFolderOnTheWayIsCheckedInARun) {
  const TempTree tree, keep;
  std::map<std::wstring, win::Listing> listed;
  for (const wchar_t* name : {L"p\\a\\1.bin", L"p\\b\\2.bin", L"p\\c\\3.bin", L"p\\d\\4.bin"}) {
    const std::wstring path = tree.Write(name, "listed");
    listed[std::wstring(name).substr(4)] = *win::ListFile(path, tree.path().size() + 1);
  }
  const auto swap = [&](const std::wstring& folder, const std::wstring& file) {
    SwapFolderForLink(tree, keep, folder, file);
  };
  win::ListedFiles run;
  const auto open = [&](const wchar_t* name) { return run.Open(listed.at(name)).status().code(); };
  EXPECT_EQ(open(L"1.bin"), 0u);
  swap(L"p\\b", L"2.bin");
  EXPECT_EQ(open(L"2.bin"), win::kNotAsListed);
  EXPECT_EQ(open(L"3.bin"), 0u);
  Sleep(1100);
  swap(L"p", L"d\\4.bin");
  EXPECT_EQ(open(L"4.bin"), win::kNotAsListed);
}

// Within a moment only whole folders spelled alike are taken as checked: not one whose name only
// begins like the last one's, nor one spelled in other letter case, which on a case-sensitive
// folder is another. A folder found gone is not taken as gone for the next file.
TEST(ListedFile, ARunSharesOnlyFoldersSpelledAlike) {
  const TempTree tree, keep;
  std::map<std::wstring, win::Listing> listed;
  for (const wchar_t* name : {L"p\\bb\\1.bin", L"p\\b\\2.bin", L"r\\a\\3.bin", L"r\\b\\4.bin",
                              L"g\\5.bin", L"g\\6.bin"}) {
    const std::wstring path = tree.Write(name, "listed");
    listed[name] = *win::ListFile(path, tree.path().size() + 1);
  }
  listed[L"r\\b\\4.bin"].path = tree / L"R\\b\\4.bin";
  const auto swap = [&](const std::wstring& folder, const std::wstring& file) {
    SwapFolderForLink(tree, keep, folder, file);
  };
  win::ListedFiles run;
  const auto open = [&](const wchar_t* name) { return run.Open(listed.at(name)).status().code(); };
  EXPECT_EQ(open(L"p\\bb\\1.bin"), 0u);
  swap(L"p\\b", L"2.bin");
  EXPECT_EQ(open(L"p\\b\\2.bin"), win::kNotAsListed);
  EXPECT_EQ(open(L"r\\a\\3.bin"), 0u);
  swap(L"r", L"b\\4.bin");
  EXPECT_EQ(open(L"r\\b\\4.bin"), win::kNotAsListed);
  support::Must(win::MovePath(tree / L"g", tree / L"g-aside"));
  EXPECT_TRUE(run.Open(listed.at(L"g\\5.bin")).status().NotFound());
  support::Must(win::MovePath(tree / L"g-aside", tree / L"g"));
  EXPECT_EQ(open(L"g\\6.bin"), 0u);
}

// Within the moment that a run trusts its check of the way, a folder turned into a link is still
// told by where the file lies.
TEST(ListedFile, AFolderTurnedIntoALinkWithinAMomentIsToldByThePlace) {
  const TempTree tree, keep;
  // Hard links of the host's files, made before the listing: their number and times are the
  // listed ones.
  const wchar_t* const kNames[] = {L"p\\a\\1.bin", L"p\\a\\2.bin", L"p\\b\\3.bin"};
  std::map<std::wstring, win::Listing> listed;
  for (const wchar_t* name : kNames) {
    const std::wstring path = tree.Write(name, "listed");
    support::Must(win::CreateFolders(win::ParentFolder(keep / name)));
    ASSERT_TRUE(CreateHardLinkW((keep / name).c_str(), path.c_str(), nullptr));
  }
  for (const wchar_t* name : kNames) {
    listed[name] = *win::ListFile(tree / name, tree.path().size() + 1);
  }
  win::ListedFiles run;
  const auto open = [&](const wchar_t* name) { return run.Open(listed.at(name)).status().code(); };
  EXPECT_EQ(open(L"p\\a\\1.bin"), 0u);
  support::Must(win::MovePath(tree / L"p", tree / L"aside"));
  tree.Link(L"p", keep / L"p");
  EXPECT_EQ(open(L"p\\a\\2.bin"), win::kNotAsListed);
  EXPECT_EQ(open(L"p\\b\\3.bin"), win::kNotAsListed);
}

// Deep below the system's path limit, where the system may not say where a handle lies, a
// host's link to a file elsewhere and a folder turned into a link within a moment are still told.
TEST(ListedFile, IsToldDeepBelowThePathLimit) {
  const TempTree tree, aside, keep;
  const std::wstring deep = support::LongFolderName();
  const std::wstring users = aside.Write(L"thesis.doc", "user's");
  support::Must(win::CreateFolders(tree / (deep + L"\\x")));
  support::PlantLink(tree / (deep + L"\\x\\out.tmp"), users);
  const wchar_t* const kNames[] = {L"\\p\\1.bin", L"\\p\\2.bin"};
  std::map<std::wstring, win::Listing> listed;
  for (const wchar_t* name : kNames) {
    const std::wstring path = tree.Write(deep + name, "listed");
    support::Must(win::CreateFolders(win::ParentFolder(keep / (deep + name))));
    ASSERT_TRUE(CreateHardLinkW((keep / (deep + name)).c_str(), path.c_str(), nullptr));
  }
  const size_t walked = tree.path().size() + 1;
  for (const wchar_t* name : kNames) listed[name] = *win::ListFile(tree / (deep + name), walked);
  ASSERT_TRUE(win::Walk(tree.path(), {.on_entry =
                                          [&](const win::FileInfo& entry) {
                                            if (entry.name() == L"out.tmp") {
                                              listed[L"out"] = win::ListingOf(entry, walked);
                                            }
                                            return Step::kContinue;
                                          },
                                      .file_ids = true}));
  ASSERT_TRUE(listed.contains(L"out"));
  win::ListedFiles run;
  EXPECT_EQ(win::OpenListedFile(listed.at(L"out")).status().code(), win::kNotAsListed);
  EXPECT_EQ(run.Delete(listed.at(L"out"), true).status.code(), win::kNotAsListed);
  EXPECT_EQ(support::Content(users), "user's");
  EXPECT_EQ(win::OpenListedFile(listed.at(kNames[0])).status(), Status());
  EXPECT_EQ(run.Open(listed.at(kNames[0])).status(), Status());
  support::Must(win::MovePath(tree / (deep + L"\\p"), tree / (deep + L"\\aside")));
  support::PlantLink(tree / (deep + L"\\p"), keep / (deep + L"\\p"));
  EXPECT_EQ(run.Delete(listed.at(kNames[1]), true).status.code(), win::kNotAsListed);
  EXPECT_TRUE(win::IsFile(keep / (deep + kNames[1])));
}

// A folder with "~" in its name, which may be a short form, is no way around the place: one shared
// by the ways of a run and turned into a link within a moment is still told.
TEST(ListedFile, AFolderOfAShortLookingNameTurnedIntoALinkIsToldByThePlace) {
  const TempTree tree, keep;
  const std::wstring kNames[] = {L"p\\a~b\\x\\1.bin", L"p\\a~b\\y\\2.bin"};
  std::map<std::wstring, win::Listing> listed;
  for (const std::wstring& name : kNames) {
    const std::wstring path = tree.Write(name, "listed");
    support::Must(win::CreateFolders(win::ParentFolder(keep / name)));
    ASSERT_TRUE(CreateHardLinkW((keep / name).c_str(), path.c_str(), nullptr));
  }
  for (const std::wstring& name : kNames) {
    listed[name] = *win::ListFile(tree / name, tree.path().size() + 1);
  }
  win::ListedFiles run;
  EXPECT_EQ(run.Open(listed.at(kNames[0])).status(), Status());
  support::Must(win::MovePath(tree / L"p\\a~b", tree / L"p\\aside"));
  support::PlantLink(tree / L"p\\a~b", keep / L"p\\a~b");
  EXPECT_EQ(run.Delete(listed.at(kNames[1]), true).status.code(), win::kNotAsListed);
  EXPECT_TRUE(win::IsFile(keep / kNames[1]));
}

// The walked folder itself may become a link to another volume, where a hard link of the host
// gives a file the listed index: after a pause the run reads the volume again.
TEST(ListedFile, TheVolumeIsReadAgainAfterAPauseInARun) {
  const support::ExtraDrive drive;
  const TempTree tree, other(drive / L"other");
  const std::wstring listed = tree.Write(L"walked\\x\\b.bin", "listed");
  const win::Listing listing = *win::ListFile(listed, (tree / L"walked").size() + 1);
  win::ListedFiles run;
  ASSERT_EQ(run.Open(listing).status(), Status());
  support::Must(win::MovePath(tree / L"walked", tree / L"aside"));
  support::Must(win::CreateFolders(other / L"x"));
  if (!CreateHardLinkW((other / L"x\\b.bin").c_str(), (tree / L"aside\\x\\b.bin").c_str(),
                       nullptr) ||
      win::QueryFileId(other / L"x\\b.bin")->volume == listing.id.volume) {
    GTEST_SKIP() << "no volume of another serial number that shares the host's files";
  }
  tree.Link(L"walked", other.path());
  Sleep(1100);
  EXPECT_EQ(run.Open(listing).status().code(), win::kNotAsListed);
}

TEST(Walk, RefusesVagueStartsAndGoesOnAfterAnUnreadableFolder) {
  for (const wchar_t* start : {L"", L"\\", L"\\windows", L"windows", L"Q:\\", L"C:\\absent"}) {
    EXPECT_FALSE(win::ListFolder(start)) << start;
  }
  for (const bool ids : {false, true}) {
    const TempTree tree;
    tree.Folder(L"a");
    tree.Write(L"b\\file");
    Names events;
    const auto on_entry = [&](const win::FileInfo& entry) {
      if (entry.name() == L"a") win::RemoveEmptyFolder(entry.path).Ignore();
      if (!entry.IsFolder()) events.push_back(entry.path);
      return Step::kContinue;
    };
    const auto on_unreadable = [&](std::wstring_view folder, Status) {
      events.emplace_back(folder);
    };
    EXPECT_TRUE(win::Walk(tree.path(),
                          {.on_entry = on_entry, .on_unreadable = on_unreadable, .file_ids = ids}));
    EXPECT_EQ(events, (Names{tree / L"a", tree / L"b\\file"}));
  }
}

TEST(Presence, IsMissingOnlyWhereTheDriveSaysSo) {
  const TempTree tree;
  const support::HeldOpen held(tree.Write(L"held"));
  const std::pair<std::wstring, Presence> cases[] = {
      {tree / L"held", Presence::kPresent},
      {tree / L"held ", Presence::kPresent},
      {tree.path() + L"\\", Presence::kPresent},
      {tree.Write(support::LongFolderName() + L"\\\u0416"), Presence::kPresent},
      {tree / L"gone", Presence::kMissing},
      {tree / L"gone\\too", Presence::kMissing},
      {tree / L"a|b", Presence::kUnknown},
      {L"Q:\\file", Presence::kUnknown},
      {L"\\\\server\\share\\file", Presence::kUnknown},
      {L"relative.txt", Presence::kUnknown},
      {L"", Presence::kUnknown},
  };
  win::PresenceTester tester;
  for (const auto& [path, expected] : cases) EXPECT_EQ(tester.Test(path), expected) << path;
}

TEST(Presence, ADriveUnpluggedInMidScanCondemnsNothing) {
  support::ExtraDrive drive(L'E', DRIVE_REMOVABLE);
  const std::wstring file = support::PlantFile(drive / L"file");
  EXPECT_EQ(win::ListDrives().back().root, L"E:\\");
  EXPECT_EQ(win::ListDrives().back().type, UINT{DRIVE_REMOVABLE});
  win::PresenceTester tester;
  EXPECT_EQ(tester.Test(file), Presence::kPresent);
  drive.Unplug();
  EXPECT_EQ(tester.Test(file), Presence::kUnknown);
  EXPECT_EQ(win::Remove(file).outcome, kFailed);
}

TEST(Drives, DescribeAFixedDrive) {
  const support::ExtraDrive drive;
  EXPECT_EQ(win::DriveType(L"D:"), UINT{DRIVE_FIXED});
  EXPECT_GT(win::QueryDriveSpace(drive / L"any")->total, 0u);
  EXPECT_TRUE(win::ListFolder(L"D:")->empty());
  EXPECT_FALSE(win::QueryDriveSpace(L""));
}

TEST(Remove, RecyclesOnlyWhenAsked) {
  const TempTree tree;
  const uint64_t before = win::QueryRecycleBin()->items;
  EXPECT_TRUE(win::Remove(tree.Write(L"for good")).removed());
  EXPECT_TRUE(win::Remove(tree.Write(L"\u0416"), {.recycle = true}).removed());
  // Beyond 260 characters, by its 8.3 form.
  EXPECT_TRUE(
      win::Remove(tree.Write(support::LongFolderName() + L"\\deep"), {.recycle = true}).removed());
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 2);
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
  EXPECT_LE(win::QueryRecycleBin()->items, before);
}

TEST(Remove, SaysWhatHappened) {
  for (const bool recycle : {false, true}) {
    const TempTree tree;
    const std::wstring locked = tree.Write(L"locked");
    const std::wstring read_only = tree.Write(L"read-only");
    for (const auto& path : {locked, read_only}) {
      ASSERT_TRUE(win::SetAttributes(path, FILE_ATTRIBUTE_READONLY));
    }
    tree.Write(L"folder\\file");
    const support::HeldOpen held(locked);
    const win::RemoveOptions options = {.recycle = recycle};

    EXPECT_EQ(win::Remove(read_only, options).outcome, kRemoved);
    EXPECT_EQ(win::Remove(read_only, options).outcome, kAlreadyGone);
    EXPECT_EQ(win::Remove(locked, options).outcome, kFailed);
    EXPECT_TRUE(*win::Attributes(locked) & FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(win::Remove(tree / L"folder", options).outcome, kFailed);
    EXPECT_EQ(tree.Files(), (Names{L"folder\\file", L"locked"}));
  }
}

TEST(Remove, LeavesAloneWhatTheShellCannotTakeEvenInShortForm) {
  const TempTree tree;
  // Even as "ABCDEF~1" each, forty of these names are more than 260 characters.
  const std::wstring path = tree.Write(win::Join(Names(40, L"abcdefghij"), L"\\") + L"\\f");
  const win::Removal refused = win::Remove(path, {.recycle = true, .warn_if_not_recyclable = true});
  EXPECT_EQ(refused.outcome, kFailed);
  EXPECT_TRUE(refused.unrecyclable);
  EXPECT_EQ(refused.status, Status(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_TRUE(win::Exists(path));
  EXPECT_TRUE(win::Remove(path).removed());
  const support::HeldOpen held(tree.Write(L"in use"));
  EXPECT_FALSE(win::Remove(tree / L"in use", {.recycle = true}).unrecyclable);
}

// Wine makes short forms from a hash, so two long names of a folder may share one, and the form
// leads to whichever comes first. A deep file goes to the recycle bin by its short form only where
// that leads to the file itself, through the very folders of its long path.
TEST(Remove, RecyclesByAShortFormOnlyWhereItLeadsToTheFileItself) {
  const TempTree tree;
  const std::wstring deep = tree.Folder(support::LongFolderName());
  const auto [one, other] = support::SharedShortForm(deep, L"Quarterly report", L".bin");
  support::PlantFile(one, "one");
  support::PlantFile(other, "other");
  ASSERT_EQ(win::ShortPath(one), win::ShortPath(other));
  // The one that the form does not lead to.
  const bool one_is_reached = *win::QueryFileId(win::ShortPath(one)) == *win::QueryFileId(one);
  const std::wstring missed = one_is_reached ? other : one;
  const std::wstring reached = one_is_reached ? one : other;
  const uint64_t before = win::QueryRecycleBin()->items;
  {
    const win::UniqueHandle held(CreateFileW(win::ExtendedPath(missed).c_str(),
                                             FILE_READ_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    for (const HANDLE checked : {HANDLE{}, held.get()}) {
      const win::Removal refused =
          win::Remove(missed, {.recycle = true, .warn_if_not_recyclable = true, .held = checked});
      EXPECT_EQ(refused.outcome, kFailed);
      EXPECT_TRUE(refused.unrecyclable);
      EXPECT_EQ(refused.status.code(), win::kShortFormElsewhere);
    }
  }
  EXPECT_EQ(support::Content(reached), reached == one ? "one" : "other");
  EXPECT_TRUE(win::Exists(missed));
  EXPECT_EQ(win::QueryRecycleBin()->items, before);

  // A folder on the way whose short form leads to another folder, with a file of the same name.
  const auto [folder, other_folder] = support::SharedShortForm(deep, L"Accounts");
  const std::wstring listed = support::PlantFile(win::JoinPath(folder, L"f.bin"), "listed");
  const std::wstring users = support::PlantFile(win::JoinPath(other_folder, L"f.bin"), "user's");
  const bool folder_is_reached =
      *win::QueryFileId(win::ShortPath(listed)) == *win::QueryFileId(listed);
  const std::wstring missed_in_folder = folder_is_reached ? users : listed;
  EXPECT_EQ(win::Remove(missed_in_folder, {.recycle = true}).status.code(),
            win::kShortFormElsewhere);
  EXPECT_TRUE(win::Exists(listed));
  EXPECT_TRUE(win::Exists(users));
  EXPECT_EQ(win::QueryRecycleBin()->items, before);

  // Where the form leads to the file, it goes; then the other is alone with the form.
  EXPECT_TRUE(win::Remove(reached, {.recycle = true}).removed());
  EXPECT_TRUE(win::Remove(missed, {.recycle = true}).removed());
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 2);
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

// The shell is given a path of up to 259 characters as it is, and a longer one by its 8.3 form.
TEST(Remove, RecyclesAPathOfEveryLengthAroundTheShellsLimit) {
  const TempTree tree;
  const uint64_t before = win::QueryRecycleBin()->items;
  for (const size_t length : {MAX_PATH - 1, MAX_PATH, MAX_PATH + 1}) {
    const std::wstring folder =
        tree.Folder(win::Format(L"{}\\{}", length, std::wstring(150, L'q')));
    const std::wstring path =
        support::PlantFile(folder + L"\\" + std::wstring(length - folder.size() - 1, L'z'));
    ASSERT_EQ(path.size(), length);
    EXPECT_TRUE(win::Remove(path, {.recycle = true, .warn_if_not_recyclable = true}).removed())
        << length;
    EXPECT_FALSE(win::Exists(path)) << length;
  }
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 3);
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

// Right after the check, a program outside Wine, whose moves the Wine server does not see, changes
// the way to the listed file before the shell takes it by its path. The act says what the shell
// took: the listed file, nothing, or the user's file of that name in its stead.
TEST(Remove, SaysWhatTheShellTookWhenTheWayChangesRightAfterTheCheck) {
  enum Act { kRecycle, kMove, kCopy };
  enum Change {
    kNothing,
    kFolderSwapped,
    kFolderAside,
    kFileSwapped,
    // By a Windows program, which may rename the file that another holds.
    kFileSwappedInWine,
    // A host's link to the user's folder put in the folder's place.
    kFolderSwappedForALink,
    // The file moved into another folder, and the user's put under its name.
    kFileMovedAway,
    kFileMovedAwayInWine,
    // The file moved into another folder, and nothing in its place.
    kFileMovedAwayAlone,
    // The user's folder put beside the folder's place under its name and a dot, which Wine does
    // not show apart from the name.
    kFolderSwappedForADottedTwin,
  };
  struct Case {
    Act act;
    Change change;
    size_t length;   // of the listed path; 0 for a short one
    DWORD expected;  // 0: done
  };
  constexpr size_t kDeep = MAX_PATH + 40;
  const Case cases[] = {
      {kRecycle, kNothing, 0, 0},
      {kRecycle, kFolderSwapped, 0, win::kTakenInStead},
      {kRecycle, kFolderSwapped, MAX_PATH - 1, win::kTakenInStead},
      {kRecycle, kFolderSwapped, MAX_PATH + 1, win::kTakenInStead},
      {kRecycle, kFolderSwapped, kDeep, win::kTakenInStead},
      {kRecycle, kFolderAside, 0, win::kNotAsListed},
      {kRecycle, kFileSwapped, 0, win::kTakenInStead},
      {kRecycle, kFileSwapped, kDeep, win::kTakenInStead},
      {kRecycle, kFileSwappedInWine, 0, win::kTakenInStead},
      {kRecycle, kFolderSwappedForALink, 0, win::kTakenInStead},
      {kRecycle, kFileMovedAway, 0, win::kTakenInStead},
      {kRecycle, kFileMovedAway, kDeep, win::kTakenInStead},
      {kRecycle, kFileMovedAwayInWine, 0, win::kTakenInStead},
      {kRecycle, kFileMovedAwayAlone, 0, win::kNotAsListed},
      {kRecycle, kFolderSwappedForADottedTwin, 0, win::kTakenInStead},
      {kMove, kNothing, 0, 0},
      {kMove, kFolderSwapped, 0, win::kTakenInStead},
      {kMove, kFolderSwapped, MAX_PATH - 1, win::kTakenInStead},
      {kMove, kFileSwapped, 0, win::kTakenInStead},
      {kMove, kFileSwappedInWine, 0, win::kTakenInStead},
      {kMove, kFileMovedAway, 0, win::kTakenInStead},
      {kMove, kFileMovedAwayInWine, 0, win::kTakenInStead},
      {kMove, kFileMovedAwayAlone, 0, ERROR_FILE_NOT_FOUND},
      {kMove, kFolderAside, 0, ERROR_FILE_NOT_FOUND},
      {kCopy, kNothing, 0, 0},
      {kCopy, kFolderSwapped, 0, win::kTakenInStead},
      {kCopy, kFolderSwappedForALink, 0, win::kTakenInStead},
      {kCopy, kFileMovedAway, 0, win::kTakenInStead},
      {kCopy, kFolderAside, 0, ERROR_CANNOT_MAKE},
  };
  const support::Seams seams;
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message()
                 << "act " << each.act << ", change " << each.change << ", length " << each.length);
    const TempTree tree, target;
    // Folders that make "\\x\\y\\a.bin" below them a path of the length.
    std::wstring relative;
    for (size_t left = each.length ? each.length - 10 - tree.path().size() : 0; left > 0;) {
      const size_t name = left > 200 ? 100 : left - 1;
      relative += (relative.empty() ? L"" : L"\\") + std::wstring(name, L'q');
      left -= name + 1;
    }
    const std::wstring base = relative.empty() ? tree.path() : tree.Folder(relative);
    const std::wstring listed = support::PlantFile(base + L"\\x\\y\\a.bin", "listed");
    if (each.length) {
      ASSERT_EQ(listed.size(), each.length);
    }
    const std::wstring users = support::PlantFile(base + L"\\new\\y\\a.bin", "user's");
    const std::wstring users_beside = support::PlantFile(base + L"\\x\\y\\new.bin", "user's");
    std::wstring listed_now = listed;
    std::wstring users_now = users;
    support::Names moves;
    if (each.change == kFolderSwapped || each.change == kFolderAside ||
        each.change == kFolderSwappedForALink || each.change == kFolderSwappedForADottedTwin) {
      moves.push_back(support::HostMoveCommand(base + L"\\x", base + L"\\x-aside"));
      listed_now = base + L"\\x-aside\\y\\a.bin";
    }
    if (each.change == kFolderSwapped) {
      moves.push_back(support::HostMoveCommand(base + L"\\new", base + L"\\x"));
      users_now = listed;
    }
    if (each.change == kFolderSwappedForADottedTwin) {
      moves.push_back(support::HostMoveCommand(base + L"\\new", base + L"\\x."));
      users_now = base + L"\\x.\\y\\a.bin";
    }
    if (each.change == kFolderSwappedForALink) {
      support::PlantLink(base + L"\\link", base + L"\\new");
      moves.push_back(support::HostMoveCommand(base + L"\\link", base + L"\\x"));
    }
    if (each.change == kFileSwapped) {
      moves.push_back(support::HostMoveCommand(listed, base + L"\\x\\y\\a.bin-aside"));
      moves.push_back(support::HostMoveCommand(users_beside, listed));
      listed_now = base + L"\\x\\y\\a.bin-aside";
      users_now = listed;
    }
    const auto wine_move = [](const std::wstring& from, const std::wstring& to) {
      return L"C:\\windows\\system32\\cmd.exe /c move \"" + from + L"\" \"" + to + L"\"";
    };
    if (each.change == kFileSwappedInWine) {
      moves.push_back(wine_move(listed, base + L"\\x\\y\\a.bin-aside"));
      moves.push_back(wine_move(users_beside, listed));
      listed_now = base + L"\\x\\y\\a.bin-aside";
      users_now = listed;
    }
    if (each.change == kFileMovedAway || each.change == kFileMovedAwayInWine ||
        each.change == kFileMovedAwayAlone) {
      const auto move = [&](const std::wstring& from, const std::wstring& to) {
        return each.change == kFileMovedAwayInWine ? wine_move(from, to)
                                                   : support::HostMoveCommand(from, to);
      };
      listed_now = base + L"\\new\\a.bin";
      moves.push_back(move(listed, listed_now));
      if (each.change != kFileMovedAwayAlone) {
        moves.push_back(move(users_beside, listed));
        users_now = listed;
      }
    }
    if (!moves.empty()) seams.AfterShellCheck(moves);
    const uint64_t before = win::QueryRecycleBin()->items;
    const std::wstring moved = target / L"a.bin";
    Status done;
    {
      const win::Result<win::Listing> listing = win::ListFile(listed, tree.path().size() + 1);
      ASSERT_TRUE(listing);
      const win::Result<win::HeldWay> way = win::HoldWay(*listing);
      ASSERT_TRUE(way);
      win::Result<win::UniqueHandle> held = win::OpenListedFile(*listing, *way);
      ASSERT_TRUE(held);
      if (each.act == kRecycle) {
        const win::Removal removal = win::Remove(listed, {.recycle = true, .held = held->get()});
        done = removal.removed() ? Status() : removal.status;
      } else {
        done = (each.act == kMove ? win::ShellMoveFile : win::ShellCopyFile)(listed, moved, nullptr,
                                                                             &*held);
      }
    }
    EXPECT_TRUE(seams.RanAfterShellCheck());
    EXPECT_EQ(done, Status(each.expected));
    const bool took_listed = each.expected == 0 && each.act != kCopy;
    const bool took_users = each.expected == win::kTakenInStead && each.act != kCopy;
    EXPECT_EQ(win::Exists(listed_now), !took_listed);
    if (!took_listed) {
      EXPECT_EQ(support::Content(listed_now), "listed");
    }
    if (each.change != kNothing && each.change != kFolderAside) {
      EXPECT_EQ(win::Exists(users_now), !took_users);
    }
    EXPECT_EQ(win::QueryRecycleBin()->items,
              before + (each.act == kRecycle && (took_listed || took_users)));
    if (each.act != kRecycle && (each.expected == 0 || each.expected == win::kTakenInStead)) {
      EXPECT_EQ(support::Content(moved), each.expected == 0 ? "listed" : "user's");
    } else if (each.act != kRecycle) {
      EXPECT_FALSE(win::Exists(moved));
    }
  }
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

// On a drive of a file system of its own the shell copies, also for a move, and the place that a
// handle there shows is not the path's: a plain copy or move there is done.
TEST(ShellFile, CopiesAndMovesAListedFileToAnotherFileSystem) {
  const TempTree tree;
  const support::ExtraDrive drive(L'D', DRIVE_FIXED, true);
  const TempTree target(drive / L"t");
  const std::wstring listed = tree.Write(L"x\\a.bin", "listed");
  for (const auto act : {win::ShellCopyFile, win::ShellMoveFile}) {
    const win::Result<win::Listing> listing = win::ListFile(listed, tree.path().size() + 1);
    ASSERT_TRUE(listing);
    const win::Result<win::HeldWay> way = win::HoldWay(*listing);
    win::Result<win::UniqueHandle> held = win::OpenListedFile(*listing);
    ASSERT_TRUE(way && held);
    EXPECT_EQ(act(listed, target / L"a.bin", nullptr, &*held), Status());
    EXPECT_EQ(target.Read(L"a.bin"), "listed");
    EXPECT_EQ(win::Exists(listed), act == win::ShellCopyFile);
    if (act == win::ShellCopyFile) support::Must(win::Remove(target / L"a.bin").status);
  }
}

// Beyond 259 characters the shell is given the 8.3 form, which Wine makes from a hash and which
// leads to the first name of the folder that has it. Right after the check, a program outside Wine
// puts the user's file back beside the listed one under a name of the same form that comes first:
// the shell takes that, and the act says so.
TEST(Remove, SaysWhenAShortFormSharedRightAfterTheCheckTookAnotherFile) {
  const support::Seams seams;
  const TempTree tree, stash;
  const std::wstring deep = tree.Folder(support::LongFolderName());
  const auto [one, other] = support::SharedShortForm(deep, L"Quarterly report", L".bin");
  support::PlantFile(one, "one");
  support::PlantFile(other, "other");
  const bool one_is_reached = *win::QueryFileId(win::ShortPath(one)) == *win::QueryFileId(one);
  const std::wstring users = one_is_reached ? one : other;
  const std::wstring listed = one_is_reached ? other : one;
  support::PlantFile(listed, "listed");
  support::PlantFile(users, "user's");
  support::RenameOnHost(users, stash / L"users.bin");
  ASSERT_EQ(*win::QueryFileId(win::ShortPath(listed)), *win::QueryFileId(listed));
  seams.AfterShellCheck({support::HostMoveCommand(stash / L"users.bin", users)});
  const uint64_t before = win::QueryRecycleBin()->items;
  const win::Removal removal = RecycleHeld(listed, tree.path().size() + 1);
  EXPECT_TRUE(seams.RanAfterShellCheck());
  ASSERT_FALSE(win::Exists(users)) << "the form came to lead to the listed file again";
  EXPECT_EQ(removal.status, Status(win::kTakenInStead));
  EXPECT_EQ(support::Content(listed), "listed");
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 1);
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

// A listed folder, whose place a folder of the user's takes right after the check.
TEST(Remove, SaysWhenTheShellTookAnotherFolderOfTheNameInItsStead) {
  const support::Seams seams;
  const TempTree tree;
  const std::wstring listed = tree.Folder(L"x\\proj");
  tree.Write(L"x\\proj\\a.bin", "listed");
  tree.Write(L"new\\proj\\thesis.doc", "user's");
  seams.AfterShellCheck({support::HostMoveCommand(listed, tree / L"x\\proj-aside"),
                         support::HostMoveCommand(tree / L"new\\proj", listed)});
  const uint64_t before = win::QueryRecycleBin()->items;
  const win::Removal removal = RecycleHeld(listed, tree.path().size() + 1, true);
  EXPECT_TRUE(seams.RanAfterShellCheck());
  EXPECT_EQ(removal.status, Status(win::kTakenInStead));
  EXPECT_EQ(tree.Read(L"x\\proj-aside\\a.bin"), "listed");
  EXPECT_FALSE(tree.Has(L"x\\proj\\thesis.doc"));
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 1);
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

// Right after the check, a program outside Wine moves the listed file in among the files that the
// recycle bin keeps, under the name that the bin would give it, and puts the user's under its name.
// The bin cannot take the user's file, and the shell deletes it for good: that is not the listed
// file's going, however it lies in the bin's folder.
TEST(Remove, SaysWhenTheListedFileWasPutInTheBinsFolderAndAnotherTaken) {
  const support::Seams seams;
  const TempTree tree;
  const std::wstring listed = tree.Write(L"x\\a.bin", "listed");
  const std::wstring users = tree.Write(L"y\\a.bin", "user's");
  const std::wstring in_bin = std::wstring(support::kRecycleBin) + L"\\files\\a.bin";
  seams.AfterShellCheck(
      {support::HostMoveCommand(listed, in_bin), support::HostMoveCommand(users, listed)});
  const win::Removal removal = RecycleHeld(listed, tree.path().size() + 1);
  EXPECT_TRUE(seams.RanAfterShellCheck());
  EXPECT_EQ(removal.status, Status(win::kTakenInStead));
  EXPECT_EQ(support::Content(in_bin), "listed");
  EXPECT_TRUE(win::Remove(in_bin).removed());
  EXPECT_EQ(win::EmptyRecycleBin(), Status());
}

TEST(Remove, RefusesWhatCouldMeanSomethingElse) {
  const support::ExtraDrive drive;
  const std::wstring file = support::PlantFile(L"D:\\a\\file");
  const std::wstring paths[] = {L"",        L"D:",       L"D:\\",         L"D:\\a\\..",
                                L"D:\\a\\", L"D:\\a\\*", L"D:\\a\\file.", file + L'\0' + L'x',
                                L"D:\\a/"};
  for (const bool recycle : {false, true}) {
    for (const std::wstring& path : paths) {
      EXPECT_FALSE(win::Remove(path, {.recycle = recycle, .folders = true}).removed()) << path;
      ASSERT_TRUE(win::Exists(file)) << path;
    }
  }
}

TEST(RewriteFile, LeavesTheOldFileAndNoLitterAfterAFailure) {
  const TempTree tree;
  const std::wstring name = support::LongFolderName() + L"\\list.txt";
  const std::wstring path = tree.Write(name, "first and longer");
  EXPECT_EQ(win::RewriteFile(path, win::AsBytes("second")), Status());
  const auto fail_midway = [](win::File& file) {
    file.Write(win::AsBytes("half")).Ignore();
    return Status(ERROR_DISK_FULL);
  };
  EXPECT_EQ(win::RewriteFile(path, fail_midway), Status(ERROR_DISK_FULL));
  {
    const support::HeldOpen held(path);
    EXPECT_FALSE(win::RewriteFile(path, win::AsBytes("third")));
  }
  EXPECT_FALSE(win::RewriteFile(L"", win::AsBytes("nowhere")));
  EXPECT_EQ(win::AppendToFile(path, win::AsBytes("+")), Status());
  EXPECT_EQ(tree.Read(name), "second+");
  EXPECT_EQ(tree.Files(), Names{name});
}

TEST(WriteNewFile, NeverTakesTheNameOfAFileThatIsThere) {
  const TempTree tree;
  const std::wstring name = support::LongFolderName() + L"\\new.ecp";
  ASSERT_TRUE(win::CreateFolders(tree / support::LongFolderName()));
  const auto write = [](std::string_view text) {
    return [text](win::File& file) { return file.Write(win::AsBytes(text)); };
  };
  const auto fail_midway = [](win::File& file) {
    file.Write(win::AsBytes("half")).Ignore();
    return Status(ERROR_DISK_FULL);
  };
  EXPECT_EQ(win::WriteNewFile(tree / name, fail_midway), Status(ERROR_DISK_FULL));
  EXPECT_EQ(tree.Files(), Names{});
  EXPECT_EQ(win::WriteNewFile(tree / name, write("first")), Status());
  EXPECT_FALSE(win::WriteNewFile(tree / name, write("second")));
  EXPECT_EQ(tree.Read(name), "first");
  EXPECT_EQ(tree.Files(), Names{name});
}

TEST(RewriteFile, KeepsAFileHiddenAndRespectsAReadOnlyOne) {
  const TempTree tree;
  const std::wstring path = tree.Write(L"list.txt", "first");
  constexpr DWORD kMarks = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  ASSERT_TRUE(win::SetAttributes(path, kMarks));
  EXPECT_EQ(win::RewriteFile(path, win::AsBytes("second")), Status());
  EXPECT_EQ(*win::Attributes(path) & kMarks, kMarks);

  ASSERT_TRUE(win::SetAttributes(path, FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(win::RewriteFile(path, win::AsBytes("third")));
  EXPECT_EQ(tree.Read(L"list.txt"), "second");
  EXPECT_EQ(tree.Files(), Names{L"list.txt"});
}

// A writer in another process, stopped in the middle of its write.
win::Process StartWriter(const std::wstring& path) {
  win::Process writer = *win::StartProgram(L"C:\\Tests\\echo_arguments.exe",
                                           {.arguments = {L"/hold", path, L"unfinished"}});
  support::WaitUntil([&] { return win::IsBeingWritten(path); }, "the write has begun");
  return writer;
}

void Kill(const win::Process& writer) {
  support::Must(writer.Terminate());
  writer.Wait();
}

TEST(RewriteFile, ClearsWhatAKilledWriterLeftButNeverALivingWritersFile) {
  const TempTree tree;
  const std::wstring folder = support::LongFolderName();
  const std::wstring name = folder + L"\\" + std::wstring(240, L'n') + L".txt";
  const std::wstring other = folder + L"\\other.txt";
  tree.Write(name, "first");
  tree.Write(other, "other");
  const win::Process first = StartWriter(tree / name);
  const win::Process second = StartWriter(tree / other);
  const win::ScopeExit end_both([&] {
    first.Terminate().Ignore();
    second.Terminate().Ignore();
    first.Wait();
    second.Wait();
  });
  const Names begun = tree.Files();
  ASSERT_EQ(begun.size(), 4u);
  EXPECT_EQ(std::ranges::count_if(begun,
                                  [&](const std::wstring& file) {
                                    return file.starts_with(other + L".") &&
                                           file.ends_with(L".vorlen-new");
                                  }),
            1);

  EXPECT_EQ(win::RewriteFile(tree / name, win::AsBytes("second")), Status());
  EXPECT_TRUE(win::ClearAbandonedWrites(tree / folder, L".txt"));
  EXPECT_EQ(tree.Files(), begun);

  Kill(first);
  EXPECT_FALSE(win::IsBeingWritten(tree / name));
  EXPECT_TRUE(win::IsBeingWritten(tree / other));
  EXPECT_EQ(win::RewriteFile(tree / name, win::AsBytes("third")), Status());
  EXPECT_EQ(tree.Files().size(), 3u);
  Kill(second);
  EXPECT_FALSE(win::ClearAbandonedWrites(tree / folder, L".txt"));
  EXPECT_EQ(tree.Files(), (Names{name, other}));
  EXPECT_EQ(tree.Read(name) + tree.Read(other), "thirdother");
}

uint64_t Milliseconds(FILETIME time) { return win::Ticks(time) / 10'000; }

uint64_t NowMs() {
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  return Milliseconds(now);
}

uint64_t StartOfThisProcess() {
  FILETIME created, exited, kernel, user;
  support::Must(
      win::Status::Of(GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)));
  return Milliseconds(created);
}

FILETIME TimeOf(uint64_t ms) {
  const uint64_t ticks = ms * 10'000;
  return {static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
}

void SetCreated(const std::wstring& path, uint64_t ms) {
  const win::UniqueHandle file(
      CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, 7, nullptr, OPEN_EXISTING, 0, nullptr));
  const FILETIME time = TimeOf(ms);
  support::Must(win::Status::Of(SetFileTime(file.get(), &time, &time, &time)), path);
}

// Only a file that all it shows marks as a killed write's leftover is cleared: its name, a writer
// that is gone and a time of making within that writer's life. A user's file of such a name stays.
TEST(RewriteFile, ClearsOnlyAFileThatAllItShowsMarksAsALeftover) {
  const TempTree tree;
  constexpr uint64_t kMinute = 60'000;
  constexpr DWORD kNoProcess = 1;  // no id of Windows is odd
  const DWORD self = GetCurrentProcessId();
  const uint64_t now = NowMs();
  const uint64_t started = StartOfThisProcess();
  struct Case {
    const char* what;
    DWORD id;
    uint64_t start;
    std::optional<uint64_t> made;  // now when not given
    bool cleared;
  };
  const Case kCases[] = {
      {"of a writer that is gone", kNoProcess, now - kMinute, {}, true},
      {"older than its writer", kNoProcess, now - kMinute, now - 2 * kMinute, false},
      {"dated 2020, of a start of 32 bits", kNoProcess, 2, 13'222'080'000'000, false},
      {"of a start of 32 bits, made now", kNoProcess, 0xffff'ffff, {}, false},
      {"of the earliest start", kNoProcess, 0, {}, false},
      {"of the latest start", kNoProcess, UINT64_MAX, {}, false},
      {"of a start to come", kNoProcess, now + 60 * kMinute, {}, false},
      {"of a writer at work", self, started, {}, false},
      {"of an earlier process that had this id", self, started - 10 * kMinute,
       started - 5 * kMinute, true},
      {"made after the id was given again", self, started - 10 * kMinute, started + 10'000, false},
      {"of a start after the id was given again", self, started + 1, {}, false},
      {"made a second before its writer, as FAT's times tell", kNoProcess, now - kMinute,
       now - kMinute - 1'500, true},
      {"made in the far future", kNoProcess, now - kMinute, now + 300 * 365 * 24 * 60 * kMinute,
       false},
      {"made in 1601", kNoProcess, now - kMinute, 1, false},
  };
  const std::wstring target = tree / L"list.txt";
  std::vector<std::wstring> paths;
  for (const Case& leftover : kCases) {
    paths.push_back(tree.Write(win::Format(L"list.txt.{:x}-{:x}-{:x}.vorlen-new", leftover.id,
                                           leftover.start, paths.size()),
                               leftover.what));
    if (leftover.made) SetCreated(paths.back(), *leftover.made);
  }
  // A user's file given a leftover's name through a second name or a link.
  const std::wstring user_file = tree.Write(L"user\\precious.txt", "precious");
  const std::wstring hard_link =
      tree / win::Format(L"list.txt.1-{:x}-a0.vorlen-new", now - kMinute);
  ASSERT_TRUE(CreateHardLinkW(hard_link.c_str(), user_file.c_str(), nullptr));
  const std::wstring linked = tree.Write(L"user\\linked.txt", "linked");
  tree.Link(win::Format(L"list.txt.1-{:x}-a1.vorlen-new", now - kMinute), linked);
  // A leftover by all it shows, but of a target that is not asked about.
  const std::wstring other =
      tree.Write(win::Format(L"other.doc.1-{:x}-0.vorlen-new", now - kMinute));

  EXPECT_TRUE(win::ClearAbandonedWritesOf(target));
  EXPECT_FALSE(win::ClearAbandonedWrites(tree.path(), L".doc.txt"));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    EXPECT_EQ(win::IsFile(paths[i]), !kCases[i].cleared) << kCases[i].what;
  }
  EXPECT_TRUE(win::IsFile(hard_link));
  EXPECT_EQ(tree.Read(L"user\\precious.txt") + tree.Read(L"user\\linked.txt"), "preciouslinked");
  EXPECT_TRUE(win::IsFile(other));
  EXPECT_TRUE(win::IsBeingWritten(target));
  EXPECT_EQ(win::RewriteFile(target, win::AsBytes("new")), Status());
  EXPECT_EQ(tree.Read(L"list.txt"), "new");
  EXPECT_EQ(tree.Read(L"user\\precious.txt"), "precious");

  EXPECT_FALSE(win::ClearAbandonedWrites(tree.path(), L".doc"));
  EXPECT_FALSE(win::IsFile(other));
}

// The name is matched as the file system matches names; a folder of such a name, a link to one, and
// a link to a user's file in a folder beyond 260 characters stay, while a leftover there goes.
TEST(RewriteFile, ClearsNoFolderOrLinkOfALeftoversNameAlsoInADeepFolder) {
  const TempTree tree;
  const std::wstring deep = support::LongFolderName();
  const std::wstring user_file = tree.Write(L"user\\precious.txt", "precious");
  const std::wstring user_folder = tree.Folder(L"user\\folder");
  tree.Write(L"user\\folder\\inside.txt", "inside");
  const uint64_t start = NowMs() - 60'000;
  // Of a writer that is gone, which started a minute ago.
  const auto name = [&](std::wstring_view folder, std::wstring_view target, int count) {
    const std::wstring leftover = win::Format(L"{}.1-{:x}-{:x}.vorlen-new", target, start, count);
    return folder.empty() ? leftover : win::JoinPath(folder, leftover);
  };
  const std::wstring capitals = tree.Write(name(L"", L"LIST.TXT", 0));
  const std::wstring deep_leftover = tree.Write(name(deep, L"list.txt", 0));
  const std::wstring kept[] = {
      tree.Folder(name(L"", L"list.txt", 1)),
      support::PlantLink(tree / name(L"", L"list.txt", 2), user_folder),
      support::PlantLink(tree / name(deep, L"list.txt", 1), user_file),
      support::PlantLink(tree / name(deep, L"list.txt", 2), user_folder),
  };
  EXPECT_FALSE(win::ClearAbandonedWritesOf(tree / L"list.txt"));
  EXPECT_FALSE(win::ClearAbandonedWritesOf(tree / win::JoinPath(deep, L"list.txt")));
  EXPECT_FALSE(win::Exists(capitals));
  EXPECT_FALSE(win::Exists(deep_leftover));
  for (const std::wstring& path : kept) EXPECT_TRUE(win::Exists(path)) << win::ToUtf8(path);
  EXPECT_EQ(tree.Read(L"user\\precious.txt") + tree.Read(L"user\\folder\\inside.txt"),
            "preciousinside");
}

// Each piece ends with a line, so that neither a line end nor a character is cut in two.
TEST(TextReader, GivesWholeLinesThatMakeUpTheWholeText) {
  constexpr size_t kPiece = win::TextReader::kPieceBytes;
  const TempTree tree;
  const auto ansi = [](const std::string& text) { return win::Bytes(text.begin(), text.end()); };
  const auto lines = [](std::wstring_view letters) {
    std::wstring text;
    for (int i = 0; text.size() < 3 * kPiece; ++i) {
      text += win::Format(L"line {} {}{}", i, letters,
                          i % 3 == 0   ? L"\r\n"
                          : i % 3 == 1 ? L"\n"
                                       : L"\r");
    }
    return text + std::wstring(2 * kPiece, L'x') + L"\r\nthe last line has no end";
  };
  const std::pair<const wchar_t*, win::Bytes> kFiles[] = {
      {L"ansi", ansi(win::ToAnsi(lines(L"abc")))},
      {L"utf-8", win::EncodeText(lines(L"\u00E9\u0416\U0001F600"))},
      {L"utf-16", win::EncodeUtf16(lines(L"\u00E9\u0416\U0001F600"))},
  };
  for (const auto& [name, bytes] : kFiles) {
    SCOPED_TRACE(name);
    win::Result<win::TextReader> reader =
        win::TextReader::Open(tree.Write(name, win::AsChars(bytes)));
    ASSERT_TRUE(reader);
    std::wstring whole;
    int pieces = 0;
    while (!reader->at_end()) {
      const std::wstring piece = reader->Next()->text;
      if (piece.empty()) continue;
      if (whole.size() + piece.size() < win::DecodeText(bytes).size()) {
        EXPECT_TRUE(piece.ends_with(L'\n') || piece.ends_with(L'\r'));
      }
      whole += piece;
      ++pieces;
    }
    EXPECT_GE(pieces, 4);
    EXPECT_EQ(whole, win::DecodeText(bytes));
  }
}

struct ReadLines {
  std::vector<std::wstring> lines;  // without ends; the empty ones left out
  std::vector<std::wstring> cut;
  int calls = 0;
  ULONGLONG reading_ms = 0;  // in the reader's calls
};

ReadLines ReadAll(const std::wstring& path, size_t longest) {
  win::Result<win::TextReader> reader = win::TextReader::Open(path, longest);
  EXPECT_TRUE(reader);
  ReadLines read;
  std::wstring text;
  while (reader && !reader->at_end()) {
    const ULONGLONG start = GetTickCount64();
    win::TextReader::Lines lines = *reader->Next();
    read.reading_ms += GetTickCount64() - start;
    ++read.calls;
    if (!lines.cut) {
      text += lines.text;
      continue;
    }
    // The cut line stands alone, after the lines before it.
    EXPECT_TRUE(text.empty() || text.ends_with(L'\n') || text.ends_with(L'\r'));
    text += L"<cut>\n";
    read.cut.push_back(std::move(lines.text));
  }
  for (std::wstring& line : win::Split(win::Replace(text, L"\r\n", L"\n"), L"\n")) {
    for (std::wstring& part : win::Split(line, L"\r")) {
      if (!part.empty()) read.lines.push_back(std::move(part));
    }
  }
  return read;
}

// A line longer than the limit comes as its first piece, in whole characters, and the lines after
// it as they are; at the end of the file too, and with any of its line ends.
TEST(TextReader, CutsALineLongerThanTheLimitAndGoesOn) {
  constexpr size_t kPiece = win::TextReader::kPieceBytes;
  constexpr size_t kLimit = 2 * kPiece + 1;
  const TempTree tree;
  const auto long_line = [](std::wstring_view letters) {
    std::wstring line;
    while (line.size() < 3 * kPiece) line += letters;
    return line;
  };
  const std::wstring ansi_line = long_line(L"abc");
  const std::wstring wide_line = long_line(L"\u00E9\u0416\U0001F600z");
  const auto text = [](const std::wstring& line) {
    return L"first\r\n" + line + L"\r\nsecond\n" + line + L"\rthird\r\n" + line + L"\nfourth\r" +
           line;
  };
  const struct {
    const wchar_t* name;
    win::Bytes bytes;
    const std::wstring& line;
    size_t unit;  // the most bytes of one character
  } kFiles[] = {
      {L"ansi", win::EncodeText(text(ansi_line)), ansi_line, 1},
      {L"utf-8", win::EncodeText(text(wide_line)), wide_line, 4},
      {L"utf-16", win::EncodeUtf16(text(wide_line)), wide_line, 4},
  };
  for (const auto& file : kFiles) {
    SCOPED_TRACE(file.name);
    const ReadLines read = ReadAll(tree.Write(file.name, win::AsChars(file.bytes)), kLimit);
    EXPECT_EQ(read.lines, (std::vector<std::wstring>{L"first", L"<cut>", L"second", L"<cut>",
                                                     L"third", L"<cut>", L"fourth", L"<cut>"}));
    ASSERT_EQ(read.cut.size(), 4u);
    for (const std::wstring& start : read.cut) {
      EXPECT_TRUE(file.line.starts_with(start));
      EXPECT_FALSE(IS_HIGH_SURROGATE(start.back()));
      const size_t bytes = file.unit == 1                              ? start.size()
                           : file.name == std::wstring_view(L"utf-16") ? start.size() * 2
                                                                       : win::ToUtf8(start).size();
      EXPECT_LE(bytes, kPiece);
      EXPECT_GT(bytes + file.unit, kPiece);
    }
  }
  // Without a limit, the same lines come whole.
  const ReadLines whole =
      ReadAll(tree.Write(L"whole", win::AsChars(kFiles[1].bytes)), win::TextReader::kNoLimit);
  EXPECT_TRUE(whole.cut.empty());
  EXPECT_EQ(whole.lines.at(1), wide_line);
}

// A line of the limit's length is whole and one byte more is cut, wherever the pieces end: in the
// middle of the line, at its last byte, between the CR and LF of its end, or at the file's end.
TEST(TextReader, CutsOnlyWhatIsBeyondTheLimit) {
  constexpr size_t kPiece = win::TextReader::kPieceBytes;
  const TempTree tree;
  // The line starts 8 bytes into the file: with 3 pieces less 9 bytes, its CR ends a piece.
  for (const size_t limit : {2 * kPiece, 2 * kPiece + 7, 3 * kPiece - 9}) {
    for (const size_t length : {limit - 1, limit, limit + 1}) {
      for (const std::string_view end : {"\r\n", "\n", "\r", ""}) {
        SCOPED_TRACE(win::Format(L"limit {}, line {}, end {}", limit, length, end.size()));
        const std::string line = std::string(length - 1, 'a') + 'z';
        const bool cut = length > limit;
        const ReadLines read = ReadAll(tree.Write(L"edge", "before\r\n" + line + std::string(end) +
                                                               (end.empty() ? "" : "after")),
                                       limit);
        std::vector<std::wstring> expected = {L"before", cut ? L"<cut>" : win::FromAnsi(line)};
        if (!end.empty()) expected.push_back(L"after");
        EXPECT_EQ(read.lines, expected);
        ASSERT_EQ(read.cut.size(), cut ? 1u : 0u);
        if (cut) {
          EXPECT_EQ(read.cut[0], std::wstring(kPiece, L'a'));
        }
      }
    }
  }
  // Nothing but line ends, and a file cut in the middle of a character.
  const ReadLines ends = ReadAll(tree.Write(L"ends", std::string(3 * kPiece, '\n')), 2 * kPiece);
  EXPECT_TRUE(ends.lines.empty() && ends.cut.empty());
  const win::Bytes wide = win::EncodeUtf16(L"a\r\n" + std::wstring(3 * kPiece, L'\u0416'));
  const ReadLines half =
      ReadAll(tree.Write(L"half", win::AsChars(win::ByteSpan(wide).first(wide.size() - 1))),
              win::TextReader::kNoLimit);
  ASSERT_EQ(half.lines.size(), 2u);
  EXPECT_EQ(half.lines[1].size(), 3 * kPiece - 1);
}

// A file cut short or grown by another program while it is read: the reader ends where the file
// ended when it got there, with the lines whole up to the last line end it saw.
TEST(TextReader, EndsWhereTheFileEndsWhileItIsRead) {
  constexpr size_t kPiece = win::TextReader::kPieceBytes;
  const TempTree tree;
  for (const bool grown : {false, true}) {
    SCOPED_TRACE(grown);
    const std::wstring path = tree.Write(L"changing", std::string(3 * kPiece, 'a') + "\r\nend");
    win::Result<win::TextReader> reader = win::TextReader::Open(path, 2 * kPiece);
    ASSERT_TRUE(reader);
    ASSERT_TRUE(reader->Next()->text.empty());
    const win::UniqueHandle other(CreateFileW(
        path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_NE(other.get(), INVALID_HANDLE_VALUE);
    LARGE_INTEGER end = {.QuadPart = static_cast<LONGLONG>(grown ? 4 * kPiece : kPiece + 5)};
    ASSERT_TRUE(SetFilePointerEx(other.get(), end, nullptr, FILE_BEGIN));
    ASSERT_TRUE(SetEndOfFile(other.get()));
    std::vector<win::TextReader::Lines> given;
    for (int calls = 0; !reader->at_end() && calls < 100; ++calls) {
      given.push_back(*reader->Next());
      if (!given.back().text.empty() || given.back().cut) continue;
      given.pop_back();
    }
    ASSERT_TRUE(reader->at_end());
    if (grown) {
      // Its first line is cut, and zeros follow the last line up to the new end.
      ASSERT_EQ(given.size(), 2u);
      EXPECT_TRUE(given[0].cut);
      EXPECT_EQ(given[1].text, L"end" + std::wstring(kPiece - 5, L'\0'));
    } else {
      ASSERT_EQ(given.size(), 1u);
      EXPECT_EQ(given[0].text, std::wstring(kPiece + 5, L'a'));
    }
  }
}

// Each call reads one piece and looks at each byte about once, with a limit or without.
TEST(TextReader, ReadsA120MegabyteLineInLinearTime) {
  constexpr size_t kLong = 120 << 20;
  constexpr size_t kLimit = 16 << 20;
  const TempTree tree;
  const std::wstring path =
      tree.Write(L"long", "before\r\n" + std::string(kLong, 'L') + "\r\nafter\r\n");
  for (const size_t limit : {kLimit, win::TextReader::kNoLimit}) {
    SCOPED_TRACE(limit);
    const ReadLines read = ReadAll(path, limit);
    // About 0.2 s with the limit and 0.5 s without; going over the line again with each piece
    // would take minutes.
    EXPECT_LT(read.reading_ms, 3'000u);
    EXPECT_GE(read.calls, static_cast<int>(kLong / win::TextReader::kPieceBytes));
    ASSERT_EQ(read.lines.size(), 3u);
    EXPECT_EQ(read.lines[0], L"before");
    EXPECT_EQ(read.lines[2], L"after");
    const std::wstring& line = limit == kLimit ? read.cut.at(0) : read.lines[1];
    EXPECT_EQ(line.size(), limit == kLimit ? win::TextReader::kPieceBytes : kLong);
    EXPECT_EQ(line.find_first_not_of(L'L'), std::wstring::npos);
  }
}

TEST(File, HasSixtyFourBitSizesAndOneIdUnderEveryPath) {
  constexpr uint64_t kSize = (uint64_t{5} << 30) + 3;
  const TempTree tree;
  const std::wstring path = support::PlantSparseFile(tree / L"real\\huge", kSize);
  EXPECT_EQ(win::QueryFile(path)->size, kSize);
  EXPECT_EQ(win::ListFolder(tree / L"real")->at(0).size, kSize);
  win::File file = *win::File::Open(path);
  win::Bytes buffer(10);
  ASSERT_TRUE(file.Seek(kSize - 2));
  EXPECT_EQ(*file.Read(buffer), 2u);

  tree.Link(L"alias", tree / L"real");
  EXPECT_EQ(*win::QueryFileId(tree / L"alias\\HUGE"), *file.Id());
  EXPECT_NE(*win::QueryFileId(tree.Write(L"other")), *file.Id());
}

TEST(Shortcut, ComesBackUnresolvedAndSurvivesDamage) {
  const TempTree tree;
  const std::wstring path = tree.Folder(support::LongFolderName()) + L"\\\u0416.lnk";
  for (const std::wstring& target :
       {tree.Write(L"\u00E9.exe"), tree / L"gone\\a.exe", std::wstring(L"Q:\\away.exe")}) {
    ASSERT_EQ(win::WriteShortcut(path, {.target = target, .arguments = L"/x"}), Status());
    const win::Result<win::Shortcut> read = win::ReadShortcut(path);
    ASSERT_EQ(read.status(), Status());
    EXPECT_EQ(read->target, target);
    EXPECT_EQ(read->arguments, L"/x");
  }
  // Wine stores only the code page's characters; what is left must not read as a dead target.
  const std::wstring foreign = tree.Shortcut(L"foreign.lnk", tree.Write(L"\u0416.exe"));
  EXPECT_NE(win::TestPresence(win::ReadShortcut(foreign)->target), Presence::kMissing);
  for (const std::string& damaged :
       {std::string(), std::string(500, 'x'), support::Content(path).substr(0, 80)}) {
    EXPECT_FALSE(win::ReadShortcut(tree.Write(L"damaged.lnk", damaged)));
  }
}

}  // namespace

// Trees deeper than the host takes a path (4,096 bytes) and than Windows takes one (32,767
// characters, past which Wine takes the path's first characters alone), built by renames of short
// paths as a program may build them. What lies beyond the limit cannot be checked by its path and
// stays, named for that, not as moved, and the folders above it stay with it.
TEST(EraseFolder, NamesWhatLiesBeyondThePathLimitAsTooLong) {
  const TempTree tree;
  const std::wstring name(250, L'd');
  for (const int levels : {20, 140}) {
    const std::wstring top = tree / win::Format(L"deep{}", levels);
    const std::wstring next = tree / L"next";
    support::PlantFile(top + L"\\end.bin");
    for (int level = 0; level < levels; ++level) {
      ASSERT_TRUE(CreateDirectoryW(next.c_str(), nullptr));
      ASSERT_TRUE(MoveFileExW(top.c_str(), (next + L"\\" + name).c_str(), 0));
      ASSERT_TRUE(MoveFileExW(next.c_str(), top.c_str(), 0));
    }
    const win::Removal removal = EraseHeld(top);
    EXPECT_FALSE(removal.gone()) << levels;
    ASSERT_FALSE(removal.left.empty()) << levels;
    for (const win::Left& left : removal.left) {
      EXPECT_EQ(left.why, Status(ERROR_FILENAME_EXCED_RANGE)) << levels << " " << left.path.size();
    }
    // Down the way that no path reaches, each folder opened in the one above.
    win::UniqueHandle folder(CreateFileW(top.c_str(), FILE_LIST_DIRECTORY, win::kShareAll, nullptr,
                                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    for (int level = 0; level < levels && folder; ++level) {
      win::Result<win::UniqueHandle> below =
          win::OpenInFolder(folder.get(), name, FILE_LIST_DIRECTORY, win::kShareAll);
      folder = below ? std::move(*below) : win::UniqueHandle();
    }
    ASSERT_TRUE(folder) << levels;
    EXPECT_TRUE(win::OpenInFolder(folder.get(), L"end.bin", FILE_READ_ATTRIBUTES, win::kShareAll))
        << levels;
    // A walk that no path takes further names the folder that it could not read for that.
    std::vector<Status> unreadable;
    const auto note = [&](std::wstring_view, Status why) { unreadable.push_back(why); };
    EXPECT_TRUE(win::Walk(top, {.on_unreadable = note}));
    EXPECT_EQ(unreadable, std::vector<Status>{Status(ERROR_FILENAME_EXCED_RANGE)}) << levels;
  }
}

// Wine takes only the first characters of a path longer than the system's limit, which may name
// a file of the user's: no act by such a path reaches it.
TEST(Remove, ActsOnNothingThatTheFirstPartOfAnOverlongPathNames) {
  const TempTree tree;
  const std::wstring users = tree.Write(L"w", "user's");
  const std::wstring overlong = users + std::wstring(win::kLongestPath + 1, L'x');
  EXPECT_TRUE(win::ExtendedPath(overlong).empty());
  EXPECT_EQ(win::ExtendedPath(overlong.substr(0, win::kLongestPath - 4)).size(), win::kLongestPath);
  // Named as too long, in every form, for the user to be told so.
  for (const std::wstring& form : {overlong, L"\\\\?\\" + overlong, overlong + L"\\a\\.."}) {
    for (const win::RemoveOptions& options :
         {win::RemoveOptions{}, win::RemoveOptions{.recycle = true},
          win::RemoveOptions{.folders = true}}) {
      const win::Removal removal = win::Remove(form, options);
      EXPECT_EQ(removal.outcome, win::Removal::Outcome::kFailed) << form.size();
      EXPECT_EQ(removal.status, Status(ERROR_FILENAME_EXCED_RANGE)) << form.size();
    }
    EXPECT_EQ(win::RemoveEmptyFolder(form).status, Status(ERROR_FILENAME_EXCED_RANGE));
  }
  // Nor is what it names taken for gone, nor for missing, for want of a path.
  const win::Removal deleted = win::DeleteFileLyingThere(overlong, tree.path().size() + 1);
  EXPECT_EQ(deleted.outcome, win::Removal::Outcome::kFailed);
  EXPECT_EQ(deleted.status, Status(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_EQ(win::TestPresence(overlong), win::Presence::kUnknown);
  win::Result<win::Listing> listing = win::ListFile(users, tree.path().size() + 1);
  ASSERT_TRUE(listing);
  listing->path = overlong;
  EXPECT_EQ(win::OpenListedFile(*listing).status(), Status(ERROR_FILENAME_EXCED_RANGE));
  EXPECT_FALSE(win::ListedFiles().Delete(*listing, false).gone());
  EXPECT_EQ(support::Content(users), "user's");
}

// Wine's own conversion of a short form overruns a buffer of its own once the long form passes
// about a thousand characters, which ends the program.
TEST(EraseFolder, TakesTheShortFormOfADeepFolder) {
  const TempTree tree;
  const std::wstring top = tree / std::wstring(250, L'd');
  const std::wstring deep =
      tree.Write(win::Join(Names(5, std::wstring(250, L'd')), L"\\") + L".bin");
  const std::wstring short_form = win::ShortPath(deep);
  ASSERT_LT(short_form.size(), MAX_PATH);
  EXPECT_EQ(win::LongPath(short_form), deep);
  EXPECT_EQ(win::LongPath(short_form + L"x"), short_form + L"x");
  EXPECT_TRUE(win::Remove(win::ShortPath(top), {.folders = true}).gone());
  EXPECT_FALSE(win::Exists(top));
}
