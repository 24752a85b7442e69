#include "win/change_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/text.h"

namespace {

using support::Must;

constexpr DWORD kSoonMs = 3000;

// Folder notifications come a moment after the change, and a change may come as several.
bool Tells(win::ChangeWatch& watch) {
  if (!support::Eventually([&] { return watch.Changed(); }, kSoonMs)) return false;
  Sleep(300);
  watch.Changed();
  return true;
}

TEST(ChangeWatch, FollowsAKeyFromBeforeItExistsThroughItsDeletion) {
  const support::ScratchKey scratch;
  const win::KeyPath run = scratch / LR"(Maker\Windows\Run)";
  win::ChangeWatch watch({run});
  EXPECT_FALSE(watch.Changed());

  Must(win::WriteRegString(run, L"one", L"a.exe"));
  EXPECT_TRUE(Tells(watch)) << "the key appears";
  Must(win::WriteRegString(scratch / L"Elsewhere", L"two", L"b.exe"));
  Must(win::WriteRegString(scratch / LR"(Maker\Windows)", L"two", L"b.exe"));
  EXPECT_FALSE(watch.Changed()) << "a sibling of an ancestor, or a value of the parent";
  Must(win::WriteRegString(run, L"one", L"c.exe"));
  EXPECT_TRUE(Tells(watch)) << "a value changes";
  Must(win::DeleteRegValue(run, L"one"));
  EXPECT_TRUE(Tells(watch)) << "a value goes";

  Must(win::DeleteRegTree(scratch / L"Maker"));
  EXPECT_TRUE(Tells(watch)) << "the key goes";
  Must(win::WriteRegString(run, L"three", L"d.exe"));
  EXPECT_TRUE(Tells(watch)) << "the key comes back";
  EXPECT_FALSE(watch.Changed());
}

TEST(ChangeWatch, FollowsAFolderFromBeforeItExists) {
  const support::TempTree tree;
  const std::wstring startup = tree / LR"(Menu\Startup)";
  win::ChangeWatch watch({}, {startup});
  EXPECT_FALSE(watch.Changed());

  tree.Folder(L"Menu");
  tree.Folder(LR"(Menu\Startup)");
  EXPECT_TRUE(Tells(watch)) << "the folder appears";
  tree.Write(LR"(Elsewhere.txt)");
  tree.Write(LR"(Menu\Beside.txt)");
  Sleep(300);
  EXPECT_FALSE(watch.Changed()) << "a file beside the folder or its ancestor";

  const std::wstring link = tree.Write(LR"(Menu\Startup\Tool.lnk)", "first");
  EXPECT_TRUE(Tells(watch)) << "a file comes";
  tree.Write(LR"(Menu\Startup\Tool.lnk)", "second and longer");
  EXPECT_TRUE(Tells(watch)) << "a file is rewritten";
  EXPECT_TRUE(DeleteFileW(link.c_str()));
  EXPECT_TRUE(Tells(watch)) << "a file goes";
  EXPECT_FALSE(watch.Changed());
}

// A folder renamed aside or deleted and then made again is watched anew at once, with no renewal
// from outside; what goes on in the one renamed aside no longer counts. (Wine tells the folder's
// own watch of neither.)
TEST(ChangeWatch, FollowsAFolderThatIsReplaced) {
  const support::TempTree tree;
  const std::wstring startup = tree.Folder(LR"(Menu\Startup)");
  win::ChangeWatch watch({}, {startup});
  EXPECT_FALSE(watch.Changed());
  const auto replace_and_tell_a_new_file = [&](const std::function<void()>& put_aside) {
    put_aside();
    EXPECT_TRUE(Tells(watch)) << "the folder goes";
    tree.Folder(LR"(Menu\Startup)");
    EXPECT_TRUE(Tells(watch)) << "a new folder comes";
    tree.Write(LR"(Menu\Startup\Tool.lnk)");
    EXPECT_TRUE(Tells(watch)) << "a file comes into the new folder";
  };
  replace_and_tell_a_new_file([&] { Must(win::MovePath(startup, tree / LR"(Menu\Aside)")); });
  tree.Write(LR"(Menu\Aside\Other.lnk)");
  Sleep(300);
  EXPECT_FALSE(watch.Changed()) << "a file in the folder renamed aside";
  replace_and_tell_a_new_file([&] {
    EXPECT_TRUE(DeleteFileW((startup + LR"(\Tool.lnk)").c_str()));
    EXPECT_TRUE(Tells(watch));
    support::RemoveEmptyFolderOnHost(startup);
  });
  // Of the parent's replacement neither watch hears.
  replace_and_tell_a_new_file([&] { Must(win::MovePath(tree / L"Menu", tree / L"Old menu")); });
  EXPECT_FALSE(watch.Changed());
}

// A copy that carries the times of the folder and of each folder on its way, holding a file of
// its own, renamed into place of the folder or of an ancestor at any height: the folder's time of
// making is the old one, yet another folder stands there.
TEST(ChangeWatch, FollowsAFolderWhoseCopyWithItsTimesTakesItsPlaceOrAnAncestors) {
  const support::TempTree tree;
  const std::wstring way[] = {L"Start", LR"(Start\Menu)", LR"(Start\Menu\Programs)",
                              LR"(Start\Menu\Programs\Startup)"};
  const std::wstring startup = tree.Folder(way[3]);
  win::ChangeWatch watch({}, {startup});
  const auto made = [](const std::wstring& folder) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    EXPECT_TRUE(GetFileAttributesExW(folder.c_str(), GetFileExInfoStandard, &data));
    return uint64_t{data.ftCreationTime.dwHighDateTime} << 32 | data.ftCreationTime.dwLowDateTime;
  };
  for (int level = 3; level >= 0; --level) {
    SCOPED_TRACE(win::ToUtf8(way[level]));
    const std::wstring stage = win::Format(L"Stage {}\\", level);
    tree.Write(stage + way[3] + LR"(\Staged.lnk)");
    for (const std::wstring& folder : way)
      support::CopyTimes(tree / folder, tree / (stage + folder));
    ASSERT_EQ(made(tree / (stage + way[3])), made(startup));
    Sleep(300);
    EXPECT_FALSE(watch.Changed()) << "a copy made aside";

    const std::wstring aside = tree / win::Format(L"{} aside", way[level]);
    Must(win::MovePath(tree / way[level], aside));
    Must(win::MovePath(tree / (stage + way[level]), tree / way[level]));
    EXPECT_TRUE(Tells(watch)) << "the copy put in place";
    tree.Write(way[3] + win::Format(L"\\New {}.lnk", level));
    EXPECT_TRUE(Tells(watch)) << "a file in the copy";
    tree.Write(win::Format(L"{} aside{}\\Old.lnk", way[level], way[3].substr(way[level].size())));
    Sleep(300);
    EXPECT_FALSE(watch.Changed()) << "a file in the folder put aside";
  }
}

uint64_t IndexOf(const std::wstring& folder) {
  const win::UniqueHandle handle(CreateFileW(
      folder.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  BY_HANDLE_FILE_INFORMATION info{};
  EXPECT_TRUE(handle && GetFileInformationByHandle(handle.get(), &info));
  return uint64_t{info.nFileIndexHigh} << 32 | info.nFileIndexLow;
}

// At once, though the watch holds some of the folders open.
void RemoveOnHost(const std::wstring& folder) {
  WIN32_FIND_DATAW found;
  const HANDLE find = FindFirstFileW(win::JoinPath(folder, L"*").c_str(), &found);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::wstring path = win::JoinPath(folder, name);
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      RemoveOnHost(path);
    } else {
      EXPECT_TRUE(DeleteFileW(path.c_str()));
    }
  } while (FindNextFileW(find, &found));
  FindClose(find);
  support::RemoveEmptyFolderOnHost(folder);
}

// A copy that carries the folder's times, its time of change too as Windows lets a program make
// it, put in place of the folder or of an ancestor at any height (no notification hears of the two
// highest), and another at once in its place; the folder's way deleted and made again between two
// looks, the folder with its times copied, under its old number where the file system gives it out
// again; and a host link to such a copy put in place.
TEST(ChangeWatch, TellsAFolderInItsPlaceByItsIndexAndItsTimeOfChange) {
  const support::TempTree tree;
  const std::wstring way[] = {L"Start", LR"(Start\Menu)", LR"(Start\Menu\Programs)",
                              LR"(Start\Menu\Programs\Startup)"};
  const std::wstring startup = tree.Folder(way[3]);
  {
    const support::Seams seams;
    seams.ForgeChangeTimes();
    win::ChangeWatch watch({}, {startup});
    for (int level = 3; level >= 0; --level) {
      SCOPED_TRACE(win::ToUtf8(way[level]));
      const std::wstring stage = win::Format(L"Stage {}\\", level);
      tree.Write(stage + way[3] + LR"(\Staged.lnk)");
      support::CopyTimes(startup, tree / (stage + way[3]));
      Sleep(300);
      EXPECT_FALSE(watch.Changed()) << "a copy made aside";

      // And another at once in its place.
      const std::wstring again = win::Format(L"Again {}\\", level);
      tree.Folder(again + way[3]);
      support::CopyTimes(startup, tree / (again + way[3]));
      Must(win::MovePath(tree / way[level], tree / win::Format(L"{} aside", way[level])));
      Must(win::MovePath(tree / (stage + way[level]), tree / way[level]));
      Must(win::MovePath(tree / way[level], tree / (stage + way[level])));
      Must(win::MovePath(tree / (again + way[level]), tree / way[level]));
      EXPECT_TRUE(Tells(watch)) << "the copies put in place";
      tree.Write(way[3] + win::Format(L"\\New {}.lnk", level));
      EXPECT_TRUE(Tells(watch)) << "a file in the copy";
      tree.Write(stage + way[3] + LR"(\Gone.lnk)");
      Sleep(300);
      EXPECT_FALSE(watch.Changed()) << "a file in the copy that went again";
    }
  }

  win::ChangeWatch watch({}, {startup});
  // ext4 may give a freed number to one of the next new folders.
  for (int level = 3; level >= 0; --level) {
    SCOPED_TRACE(win::ToUtf8(way[level]) + " remade");
    const std::wstring old_startup = tree.Folder(L"Old");
    support::CopyTimes(startup, old_startup);
    const uint64_t index = IndexOf(startup);
    RemoveOnHost(tree / way[level]);
    bool reused = false;
    for (int spare = 0; spare < 50 && !reused; ++spare) {
      const std::wstring made = tree.Folder(win::Format(L"{}\\Spare {}", way[2], spare));
      reused = IndexOf(made) == index;
      if (reused) Must(win::MovePath(made, startup));
    }
    if (!reused) tree.Folder(way[3]);
    support::CopyTimes(old_startup, startup);
    EXPECT_TRUE(Tells(watch)) << (reused ? "under the old number" : "under a new number");
    tree.Write(way[3] + win::Format(L"\\Remade {}.lnk", level));
    EXPECT_TRUE(Tells(watch)) << "a file in the folder made again";
    support::RemoveEmptyFolderOnHost(old_startup);
  }

  // A host link put in place of the folder or of an ancestor, to a copy with the folder's times.
  const support::Seams seams;
  seams.ForgeChangeTimes();
  win::ChangeWatch linked({}, {startup});
  for (int level = 3; level >= 0; --level) {
    SCOPED_TRACE(win::ToUtf8(way[level]) + " linked");
    const std::wstring stage = win::Format(L"Linked {}\\", level);
    tree.Write(stage + way[3] + LR"(\Staged.lnk)");
    support::CopyTimes(startup, tree / (stage + way[3]));
    Sleep(300);
    EXPECT_FALSE(linked.Changed()) << "a copy made aside";
    Must(win::MovePath(tree / way[level], tree / win::Format(L"{} unlinked", way[level])));
    support::PlantLink(tree / way[level], tree / (stage + way[level]));
    EXPECT_TRUE(Tells(linked)) << "the link put in place";
    tree.Write(way[3] + win::Format(L"\\Linked {}.lnk", level));
    EXPECT_TRUE(Tells(linked)) << "a file in the folder it leads to";
  }
}

}  // namespace

// Hostile replacements: renamed aside and back, gone for a while, a link put in its place; and a
// watch renewed through many replacements keeps no handle of the folders it has left.
TEST(ChangeWatch, FollowsAFolderRenamedBackGoneForAWhileOrReplacedByALink) {
  const support::TempTree tree;
  const std::wstring startup = tree.Folder(LR"(Menu\Startup)");
  const std::wstring aside = tree / LR"(Menu\Aside)";
  win::ChangeWatch watch({}, {startup});
  EXPECT_FALSE(watch.Changed());

  Must(win::MovePath(startup, aside));
  Must(win::MovePath(aside, startup));
  watch.Changed();
  tree.Write(LR"(Menu\Startup\Back at once.lnk)");
  EXPECT_TRUE(Tells(watch)) << "a file in a folder renamed aside and back between two looks";
  Must(win::MovePath(startup, aside));
  EXPECT_TRUE(Tells(watch));
  Must(win::MovePath(aside, startup));
  EXPECT_TRUE(Tells(watch)) << "the folder comes back";
  tree.Write(LR"(Menu\Startup\Back.lnk)");
  EXPECT_TRUE(Tells(watch)) << "a file in a folder renamed back";

  for (const wchar_t* name : {L"Back at once.lnk", L"Back.lnk"}) {
    EXPECT_TRUE(DeleteFileW(win::JoinPath(startup, name).c_str()));
  }
  EXPECT_TRUE(Tells(watch));
  support::RemoveEmptyFolderOnHost(startup);
  EXPECT_TRUE(Tells(watch)) << "the folder goes";
  for (int look = 0; look < 5; ++look) {
    Sleep(200);
    EXPECT_FALSE(watch.Changed()) << "while the folder stays away";
  }
  tree.Folder(LR"(Menu\Startup)");
  EXPECT_TRUE(Tells(watch)) << "the folder comes after a while";
  tree.Write(LR"(Menu\Startup\Later.lnk)");
  EXPECT_TRUE(Tells(watch)) << "a file in the folder that came later";

  const std::wstring elsewhere = tree.Folder(L"Elsewhere");
  EXPECT_TRUE(DeleteFileW((startup + LR"(\Later.lnk)").c_str()));
  EXPECT_TRUE(Tells(watch));
  support::RemoveEmptyFolderOnHost(startup);
  support::PlantLink(startup, elsewhere);
  EXPECT_TRUE(Tells(watch)) << "a link in the folder's place";
  tree.Write(L"Elsewhere\\Linked.lnk");
  EXPECT_TRUE(Tells(watch)) << "a file in the folder the link leads to";
  EXPECT_TRUE(DeleteFileW(win::JoinPath(elsewhere, L"Linked.lnk").c_str()));
  EXPECT_TRUE(Tells(watch));
  EXPECT_FALSE(watch.Changed());
}

// Wine's GetProcessHandleCount always answers 0, so each possible handle is tried.
static int HandleCount() {
  int count = 0;
  for (UINT_PTR value = 4; value < 4 * 4096; value += 4) {
    win::UniqueHandle copy;
    count += DuplicateHandle(GetCurrentProcess(), reinterpret_cast<HANDLE>(value),
                             GetCurrentProcess(), copy.put(), 0, FALSE, DUPLICATE_SAME_ACCESS);
  }
  return count;
}

// Of the folder itself and of its parent, each replaced in turn.
TEST(ChangeWatch, KeepsNoHandleOfTheFoldersItHasLeft) {
  const support::TempTree tree;
  const std::wstring startup = tree.Folder(LR"(Menu\Startup)");
  win::ChangeWatch watch({}, {startup});
  const int before = HandleCount();
  ASSERT_GT(before, 0);
  for (int i = 0; i < 40; ++i) {
    const std::wstring replaced = i % 2 ? startup : tree / L"Menu";
    const std::wstring aside = tree / win::Format(L"Aside {}", i);
    Must(win::MovePath(replaced, aside));
    tree.Folder(LR"(Menu\Startup)");
    ASSERT_TRUE(Tells(watch)) << i;
    Must(win::Remove(aside, {.folders = true}).status);
  }
  EXPECT_LE(HandleCount(), before + 2);
  tree.Write(LR"(Menu\Startup\Last.lnk)");
  EXPECT_TRUE(Tells(watch));
}

// A file, or a link that leads nowhere, in the folder's place: the watch waits on the parent, at
// rest, and follows the folder once it comes back.
TEST(ChangeWatch, WaitsAtRestWhileAFileOrABrokenLinkStandsInTheFoldersPlace) {
  const support::TempTree tree;
  const std::wstring startup = tree.Folder(LR"(Menu\Startup)");
  const std::wstring gone = tree.Folder(L"Gone");
  win::ChangeWatch watch({}, {startup});
  const auto rests_then_follows_the_folder = [&](const std::function<void()>& clear_the_place) {
    EXPECT_TRUE(Tells(watch)) << "the folder's place taken";
    for (int look = 0; look < 5; ++look) {
      Sleep(200);
      EXPECT_FALSE(watch.Changed()) << "at rest";
    }
    clear_the_place();
    tree.Folder(LR"(Menu\Startup)");
    EXPECT_TRUE(Tells(watch)) << "the folder comes back";
    tree.Write(LR"(Menu\Startup\Tool.lnk)");
    EXPECT_TRUE(Tells(watch)) << "a file in it";
    EXPECT_TRUE(DeleteFileW((startup + LR"(\Tool.lnk)").c_str()));
    EXPECT_TRUE(Tells(watch));
    support::RemoveEmptyFolderOnHost(startup);
  };
  support::RemoveEmptyFolderOnHost(startup);
  support::PlantLink(startup, gone);
  support::RemoveEmptyFolderOnHost(gone);
  rests_then_follows_the_folder([&] { support::RemoveLinkOnHost(startup); });
  const std::wstring file = tree.Write(LR"(Menu\Startup)");
  rests_then_follows_the_folder([&] { EXPECT_TRUE(DeleteFileW(file.c_str())); });
}
