#include "win/change_watch.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "win/path.h"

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

}  // namespace
