// Every act on a listed file or folder meets every trick played on it since the listing: the user's
// own files stay as they are, and the act says truly whether it acted, spared or found it gone. A
// new act or trick is one row.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "support/files.h"
#include "support/tricks.h"
#include "win/erase.h"
#include "win/exists.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/shell_file.h"

namespace {

using support::Scene;

enum class Verdict { kActed, kSpared, kGone, kRefused, kFailed };

const char* Name(Verdict verdict) {
  constexpr const char* kNames[] = {"acted", "spared", "gone", "refused", "failed"};
  return kNames[static_cast<int>(verdict)];
}

Verdict Of(const win::Status& status) {
  if (status) return Verdict::kActed;
  if (status.NotFound()) return Verdict::kGone;
  if (status.code() == win::kNotAsListed || status.code() == win::kChangedSinceListed ||
      status.code() == win::kTwinOnTheWay) {
    return Verdict::kSpared;
  }
  // The shell cannot be given the path at all, and has done nothing.
  return status.code() == ERROR_BAD_PATHNAME ? Verdict::kRefused : Verdict::kFailed;
}

Verdict Of(const win::Removal& removal) {
  if (removal.removed()) return Verdict::kActed;
  // Some of it went.
  if (!removal.left.empty()) return Verdict::kFailed;
  return removal.gone() ? Verdict::kGone : Of(removal.status);
}

Verdict DeleteForGood(Scene& scene, const std::wstring&) {
  return Of(win::ListedFiles().Delete(scene.listed, true));
}

// The hook comes once one entry has gone.
Verdict EraseWhole(Scene& scene, const std::wstring&) {
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(scene.listed);
  if (!held) return Of(held.status());
  if (!scene.during) {
    return Of(win::Remove(scene.listed.path, {.folders = true, .held = held->get()}));
  }
  int entries = 0;
  return Of(win::EraseFolder(held->get(), scene.listed.path, [&](const std::wstring&) {
    if (++entries == 2) std::exchange(scene.during, nullptr)();
  }));
}

// What the recycle bin cannot take goes for good, as when the user agrees to that.
Verdict Recycle(Scene& scene, const std::wstring& target) {
  {
    const win::Result<win::HeldWay> way = win::HoldWay(scene.listed);
    if (!way) return Of(way.status());
    if (auto hook = std::exchange(scene.once_held, nullptr)) hook();
    const win::Result<win::UniqueHandle> held = win::OpenListedFile(scene.listed, *way);
    if (!held) return Of(held.status());
    if (auto hook = std::exchange(scene.during, nullptr)) hook();
    const win::Removal removal =
        win::Remove(scene.listed.path, {.recycle = true, .folders = true, .held = held->get()});
    if (!removal.unrecyclable) return Of(removal);
  }
  return scene.listed.folder ? EraseWhole(scene, target) : DeleteForGood(scene, target);
}

template <auto kOperation>
Verdict Transfer(Scene& scene, const std::wstring& target) {
  // Held while the shell works.
  const win::Result<win::HeldWay> way = win::HoldWay(scene.listed);
  if (!way) return Of(way.status());
  if (auto hook = std::exchange(scene.once_held, nullptr)) hook();
  win::Result<win::UniqueHandle> held = win::OpenListedFile(scene.listed, *way);
  if (!held) return Of(held.status());
  if (auto hook = std::exchange(scene.during, nullptr)) hook();
  return Of(kOperation(scene.listed.path, target, nullptr, &*held));
}

// Two passes, the hook between them, a new name and the end, all through the one handle, opened
// where the way was held.
Verdict Shred(Scene& scene, const std::wstring&) {
  const win::Result<win::UniqueHandle> held = win::OpenListedFile(scene.listed);
  if (!held) return Of(held.status());
  win::Result<win::HeldForWriting> file = [&]() -> win::Result<win::HeldForWriting> {
    const win::Result<win::HeldWay> way = win::HoldWay(scene.listed);
    if (!way) return way.status();
    if (auto hook = std::exchange(scene.once_held, nullptr)) hook();
    return win::HeldForWriting::Open(*way, scene.listed.path, scene.listed.walked, held->get());
  }();
  if (!file) return Of(file.status());
  for (int pass = 0; pass < 2; ++pass) {
    const std::string zeros(*file->file().Size(), '\0');
    support::Must(file->file().Seek(0));
    support::Must(file->file().Write(win::AsBytes(std::string_view(zeros))));
    support::Must(file->file().Flush());
    if (auto hook = std::exchange(scene.during, nullptr)) hook();
  }
  if (const win::Status renamed = file->Rename(L"Q1W2E3R4"); !renamed) return Of(renamed);
  return Of(file->Delete());
}

// What an act takes, and what a trick needs of it: a hook in the middle of its work, or one
// between the hold of the way and the open of the file.
enum Takes { kFiles = 1, kFolders = 2, kBoth = 3, kHook = 4, kHeld = 8 };

struct Act {
  const char* name;
  Verdict (*run)(Scene& scene, const std::wstring& target);
  int takes;
  bool leaves_listed = false;  // a copy
  bool makes_target = false;
};

const Act kActs[] = {
    {"recycle", Recycle, kBoth | kHook | kHeld},
    {"delete for good", DeleteForGood, kFiles},
    {"move", Transfer<win::ShellMoveFile>, kBoth | kHook | kHeld, false, true},
    {"copy", Transfer<win::ShellCopyFile>, kBoth | kHook | kHeld, true, true},
    {"shred", Shred, kFiles | kHook | kHeld},
    {"erase whole", EraseWhole, kFolders | kHook},
};

struct Exception {
  std::string_view act;
  Verdict verdict;
  // What the act is for reaches the user's file too, as writing over a file reaches every name.
  bool reaches_users = false;
  const char* known_to_fail_until = nullptr;
};

struct Trick {
  const char* name;
  void (*make)(Scene& scene);
  int kind;
  Verdict expected;
  std::vector<Exception> except = {};
};

const std::vector<Exception> kNotForTheShell = {{"move", Verdict::kRefused},
                                                {"copy", Verdict::kRefused}};

const std::vector<Exception> kWayHeld = {
    {"recycle", Verdict::kActed}, {"move", Verdict::kActed}, {"copy", Verdict::kActed}};

const Trick kTricks[] = {
    {"nothing", support::Plain, kFiles, Verdict::kActed},
    {"a file replaced under its number, times copied", support::FileReplacedUnderItsNumber, kFiles,
     Verdict::kSpared},
    {"a folder replaced under its number, times copied", support::FolderReplacedUnderItsNumber,
     kFolders, Verdict::kSpared},
    // A shredder leaves the content under no name.
    {"a hard link of the user's file",
     support::HardLinkOfAUsersFile,
     kFiles,
     Verdict::kActed,
     {{"shred", Verdict::kActed, true}}},
    {"a host's link to the user's file", support::HostLinkToAUsersFile, kFiles, Verdict::kSpared},
    // The erase leaves the link, and so the folder that holds it, and names it; under Wine the
    // recycle bin is not given such a folder, and it is erased instead.
    {"a host's link inside",
     support::HostLinkInside,
     kFolders,
     Verdict::kActed,
     {{"erase whole", Verdict::kFailed}, {"recycle", Verdict::kFailed}}},
    // Its paths pass MAX_PATH too, which the shell's copy would pass over.
    {"host's links at every depth inside",
     support::HostLinksAtEveryDepthInside,
     kFolders,
     Verdict::kActed,
     {{"erase whole", Verdict::kFailed},
      {"recycle", Verdict::kFailed},
      {"copy", Verdict::kFailed}}},
    // One name of the user's file goes with the folder; the user's own stays.
    {"a hard link of the user's file inside", support::HardLinkOfAUsersFileInside, kFolders,
     Verdict::kActed},
    {"a file added to the folder", support::FileAddedToTheFolder, kFolders, Verdict::kSpared},
    {"a file removed from the folder", support::FileRemovedFromTheFolder, kFolders,
     Verdict::kSpared},
    {"a file renamed in the folder", support::FileRenamedInTheFolder, kFolders, Verdict::kSpared},
    {"a folder on the way turned into a link", support::FolderOnTheWayTurnedIntoALink, kFiles,
     Verdict::kSpared},
    {"a folder on the way of a listed folder turned into a link",
     support::ListedFolderOnTheWayTurnedIntoALink, kFolders, Verdict::kSpared},
    // Written over by then, but neither renamed nor deleted through the link. The way that the
    // shell is given is held, and cannot be changed.
    {"a folder on the way turned into a link during the act",
     support::FolderOnTheWayTurnedIntoALinkDuring, kFiles | kHook, Verdict::kSpared, kWayHeld},
    {"a short form shared with the user's file", support::SharedShortFormLeadingToAUsersFile,
     kFiles, Verdict::kActed, kNotForTheShell},
    {"a path of 259 characters", [](Scene& scene) { support::PathOf(scene, MAX_PATH - 1); }, kFiles,
     Verdict::kActed},
    {"a path of 260 characters", [](Scene& scene) { support::PathOf(scene, MAX_PATH); }, kFiles,
     Verdict::kActed, kNotForTheShell},
    {"a path of 261 characters", [](Scene& scene) { support::PathOf(scene, MAX_PATH + 1); }, kFiles,
     Verdict::kActed, kNotForTheShell},
    // The shell would read the name as that of the file beside it.
    {"a trailing dot", support::TrailingDotBesideTheShortenedName, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a trailing space", support::TrailingSpaceBesideTheShortenedName, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a folder's trailing dot", support::FolderWithATrailingDotBesideTheShortenedName, kFolders,
     Verdict::kActed, kNotForTheShell},
    {"a host's link of a trailing dot to the file beside",
     support::HostLinkWithATrailingDotToTheShortenedName, kFiles, Verdict::kSpared},
    {"a host's link of a trailing dot to the folder beside",
     support::FolderLinkWithATrailingDotToTheShortenedName, kFolders, Verdict::kSpared},
    {"a file below a folder of a trailing dot", support::FileBelowAFolderWithATrailingDot, kFiles,
     Verdict::kActed, kNotForTheShell},
    {"a trailing dot among the names alike",
     [](Scene& scene) { support::AmongNamesAlike(scene, L"a.bin."); }, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"dots and a blank among the names alike",
     [](Scene& scene) { support::AmongNamesAlike(scene, L"a.bin. ."); }, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a trailing dot replaced by a host's link to a file under its number, times copied",
     support::DottedFileReplacedByALinkToOneUnderItsNumber, kFiles, Verdict::kSpared},
    {"a path of 259 characters of a trailing dot",
     [](Scene& scene) { support::DottedPathOf(scene, MAX_PATH - 1); }, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a path of 260 characters of a trailing dot",
     [](Scene& scene) { support::DottedPathOf(scene, MAX_PATH); }, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a path of 261 characters of a trailing dot",
     [](Scene& scene) { support::DottedPathOf(scene, MAX_PATH + 1); }, kFiles, Verdict::kActed,
     kNotForTheShell},
    {"a folder on the way replaced during the act", support::FolderOnTheWayReplacedDuring,
     kFiles | kHook, Verdict::kSpared, kWayHeld},
    // A shredder holds the file shared with no one, so the rename is refused. The shell takes the
    // file by its name, and a handle that would keep the name would keep the shell out too.
    // A shredder writes over a file only where it may.
    {"a folder renamed into the listed one's path",
     [](Scene& scene) { support::RenamedIntoItsPath(scene, true, false); }, kFolders,
     Verdict::kSpared},
    {"a folder renamed into the listed one's path on the host",
     [](Scene& scene) { support::RenamedIntoItsPath(scene, true, true); }, kFolders,
     Verdict::kSpared},
    {"a folder renamed into the path of the listed file's",
     [](Scene& scene) { support::RenamedIntoItsPath(scene, false, false); }, kFiles,
     Verdict::kSpared},
    {"a folder renamed into the path of the listed file's on the host",
     [](Scene& scene) { support::RenamedIntoItsPath(scene, false, true); }, kFiles,
     Verdict::kSpared},
    // The held folder keeps its files for the open; the shell is then found to be given another
    // path, and the shredder's rename another file. A Windows program cannot rename a held folder.
    {"a folder renamed into the path of the listed file's once its way is held",
     [](Scene& scene) { support::RenamedIntoItsPathOnceHeld(scene, false); }, kFiles | kHeld,
     Verdict::kActed},
    {"a folder renamed into the path of the listed file's on the host once its way is held",
     [](Scene& scene) { support::RenamedIntoItsPathOnceHeld(scene, true); }, kFiles | kHeld,
     Verdict::kSpared},
    // The erase leaves what was still in the folder, and names it; the check before recycling
    // finds the folder another.
    {"a folder renamed into the listed one's path during the act",
     [](Scene& scene) { support::RenamedIntoItsPathDuring(scene, false); },
     kFolders | kHook,
     Verdict::kFailed,
     {{"recycle", Verdict::kSpared}, {"move", Verdict::kSpared}, {"copy", Verdict::kSpared}}},
    {"a folder renamed into the listed one's path on the host during the act",
     [](Scene& scene) { support::RenamedIntoItsPathDuring(scene, true); },
     kFolders | kHook,
     Verdict::kFailed,
     {{"recycle", Verdict::kSpared}, {"move", Verdict::kSpared}, {"copy", Verdict::kSpared}}},
    // The link is left, and so the folder; under Wine the recycle bin is not given it.
    {"a folder of a trailing dot with a host's link into its twin",
     [](Scene& scene) { support::LinkIntoADottedTwin(scene, true); }, kFolders, Verdict::kFailed,
     kNotForTheShell},
    {"a host's link below a folder of a trailing dot into its twin",
     [](Scene& scene) { support::LinkIntoADottedTwin(scene, false); }, kFiles, Verdict::kSpared},
    {"a host's link below a plain folder into its twin of a trailing dot",
     support::LinkIntoATwinOfItsFolder, kFiles, Verdict::kSpared},
    {"a host's link into a twin of a twin of its folder", support::LinkIntoATwinOfATwin, kFiles,
     Verdict::kSpared},
    {"a host's link to a name beside that differs in case",
     [](Scene& scene) { support::LinkToANameAlikeBeside(scene, L"A.QQZ"); }, kFiles,
     Verdict::kSpared},
    {"a host's link to a name beside of a trailing dot",
     [](Scene& scene) { support::LinkToANameAlikeBeside(scene, L"a.qqz."); }, kFiles,
     Verdict::kSpared},
    // The erase leaves the link, and so the folder, and names it; under Wine the recycle bin is
    // not given such a folder, and it is erased instead. The shell takes the link along.
    {"a folder with a host's link into a twin of a twin of it",
     [](Scene& scene) { support::FolderWithALinkIntoATwinOfATwin(scene, false); },
     kFolders,
     Verdict::kActed,
     {{"erase whole", Verdict::kFailed}, {"recycle", Verdict::kFailed}}},
    {"a folder with a host's link below into a twin of a twin",
     [](Scene& scene) { support::FolderWithALinkIntoATwinOfATwin(scene, true); },
     kFolders,
     Verdict::kActed,
     {{"erase whole", Verdict::kFailed}, {"recycle", Verdict::kFailed}}},
    // Left and named by the erase; the shell takes the folder whole.
    {"a named pipe inside",
     support::NamedPipeInside,
     kFolders,
     Verdict::kActed,
     {{"erase whole", Verdict::kFailed}}},
    {"a read-only file", support::ReadOnly, kFiles, Verdict::kActed, {{"shred", Verdict::kFailed}}},
    // Wine's shell would call the move done.
    {"a file open elsewhere",
     support::OpenElsewhere,
     kFiles,
     Verdict::kFailed,
     {{"copy", Verdict::kActed}}},
    {"a file replaced during the act",
     support::FileReplacedDuring,
     kFiles | kHook,
     Verdict::kSpared,
     {{"shred", Verdict::kActed}}},
    {"a file changed since the listing", support::ChangedSinceListed, kFiles, Verdict::kSpared},
    {"a file gone since the listing", support::GoneSinceListed, kFiles, Verdict::kGone},
    {"a folder gone since the listing", support::FolderGoneSinceListed, kFolders, Verdict::kGone},
};

TEST(ListedActs, EveryActMeetsEveryTrick) {
  for (const Trick& trick : kTricks) {
    for (const Act& act : kActs) {
      if (!(act.takes & trick.kind & kBoth) || (trick.kind & (kHook | kHeld) & ~act.takes))
        continue;
      Exception expected = {act.name, trick.expected};
      for (const Exception& exception : trick.except) {
        if (exception.act == act.name) expected = exception;
      }
      if (expected.known_to_fail_until) {
        std::printf("[ SKIPPED  ] %s, %s: fails until %s\n", trick.name, act.name,
                    expected.known_to_fail_until);
        continue;
      }
      SCOPED_TRACE(testing::Message() << trick.name << ", " << act.name);
      // Another program may take a freed number first, so a trick is played up to three times in a
      // new scene; one that still cannot be played fails its row, and the table goes on.
      std::optional<Scene> played;
      for (int attempt = 0; attempt < 3 && !played; ++attempt) {
        try {
          trick.make(played.emplace());
        } catch (const std::exception& error) {
          played.reset();
          if (attempt == 2) ADD_FAILURE() << "the trick could not be played: " << error.what();
        }
      }
      if (!played) continue;
      Scene& scene = *played;
      const support::TempTree elsewhere;
      const std::wstring target = elsewhere / win::FileName(scene.listed.path);
      const Verdict verdict = act.run(scene, target);
      EXPECT_STREQ(Name(verdict), Name(expected.verdict));
      if (expected.reaches_users) {
        EXPECT_NE(scene.UsersFilesNow(), scene.users);
      } else {
        EXPECT_EQ(scene.UsersFilesNow(), scene.users);
      }
      if (verdict == Verdict::kActed) {
        EXPECT_EQ(win::Exists(scene.listed_now), act.leaves_listed);
        EXPECT_EQ(win::Exists(target), act.makes_target);
      } else if (verdict != Verdict::kGone) {
        EXPECT_TRUE(win::Exists(scene.listed_now));
        EXPECT_FALSE(win::Exists(target));
      }
    }
  }
}

}  // namespace
