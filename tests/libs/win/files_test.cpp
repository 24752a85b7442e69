#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "support/driver.h"
#include "win/drives.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/remove.h"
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
    listed[std::wstring(entry.path.substr(walked))] = {entry.path, walked, entry.id};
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

// A run that paused, as for a question to the user, checks the way again: here the folder has
// become a link to a place where a hard link makes even the file's index the listed one.
TEST(ListedFile, IsCheckedAgainAfterAPauseInARun) {
  const TempTree tree, keep;
  tree.Write(L"x\\a.bin", "listed");
  tree.Write(L"x\\b.bin", "listed");
  std::map<std::wstring, win::Listing> listed;
  const size_t walked = tree.path().size() + 1;
  ASSERT_TRUE(win::Walk(tree.path(),
                        {.on_entry =
                             [&](const win::FileInfo& entry) {
                               listed[std::wstring(entry.name())] = {entry.path, walked, entry.id};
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
    for (std::wstring piece = *reader->Next(); !piece.empty(); piece = *reader->Next(), ++pieces) {
      if (whole.size() + piece.size() < win::DecodeText(bytes).size()) {
        EXPECT_TRUE(piece.ends_with(L'\n') || piece.ends_with(L'\r'));
      }
      whole += piece;
    }
    EXPECT_GE(pieces, 4);
    EXPECT_EQ(whole, win::DecodeText(bytes));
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
