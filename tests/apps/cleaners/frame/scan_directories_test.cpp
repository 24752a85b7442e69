/*
 * Tests the folder walker on temporary trees, then the Scan that runs it over several roots. The
 * fixture's handlers collect the reported paths and count the finished walks, and Walk returns one
 * walk's paths sorted, so a test can change the filter or a rule and walk the same tree again. The
 * Scan tests supply their own rules and watch the count that each root's walk ends with.
 */
#include "apps/cleaners/frame/scan_directories.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "apps/cleaners/frame/scan.h"
#include "support/files.h"
#include "ui/timer.h"
#include "win/format.h"
#include "win/path.h"

namespace cleaners {
namespace {

using support::Names;

class ScanDirectoriesTest : public testing::Test {
 protected:
  ScanDirectoriesTest() {
    walker_.StartPath = tree_.path();
    walker_.CurrentFile = [this](const win::FileInfo& file, bool&) {
      // Cuts off the start folder and the separator after it, so C:\t\sub\a under C:\t is kept as
      // sub\a.
      reported_.push_back(file.path.substr(tree_.path().size() + 1));
    };
    walker_.DoneScanning = [this] { ++ends_; };
  }
  // The TEMP test changes the variable for the whole process, so the value read at construction is
  // put back for later tests.
  ~ScanDirectoriesTest() override { SetEnvironmentVariableW(L"TEMP", temp_.c_str()); }

  Names Walk() {
    // Clearing keeps the walks apart, and sorting frees the expectations from the order in which
    // the files are found.
    reported_.clear();
    support::Must(walker_.BeginScanning());
    std::ranges::sort(reported_);
    return reported_;
  }

  const std::wstring temp_ = win::Environment(L"TEMP");
  support::TempTree tree_;
  cScanDirectories walker_;
  Names reported_;
  int ends_ = 0;
};

TEST_F(ScanDirectoriesTest, ReportsEachSelectedFileOnce) {
  tree_.Write(L"a.TmP", "");
  tree_.Write(L"b.txt");
  tree_.Write(L"empty.txt", "");
  tree_.Write(L"sub\\c7.bak");
  // The size is 4294967296, whose low 32 bits are all zero; a size cut to 32 bits would pass for
  // an empty file.
  support::PlantSparseFile(tree_ / L"huge.bin", uint64_t{1} << 32);
  EXPECT_EQ(Walk().size(), 5u);

  // a.TmP fits two of the patterns and must still come once, whatever its case. The hash stands
  // for a digit, which c7.bak meets, while the empty pattern and the unclosed bracket must select
  // nothing.
  walker_.SetFilter(L"*.tmp|*.t?p||[b|c#.bak");
  // A start folder that already ends in a backslash must not put a second one into the reported
  // paths.
  walker_.StartPath += L'\\';
  EXPECT_EQ(Walk(), (Names{L"a.TmP", L"sub\\c7.bak"}));
  walker_.AddZeroSizeFiles = true;
  EXPECT_EQ(Walk(), (Names{L"a.TmP", L"empty.txt", L"sub\\c7.bak"}));
  EXPECT_EQ(walker_.TotalFiles(), 3u);
}

TEST_F(ScanDirectoriesTest, FindsFilesInFoldersOfEveryLength) {
  Names expected;
  for (const size_t length : {257, 258, 260, 262, 263, 270}) {
    // The number and its backslash take four characters and the separator after the tree's path
    // one, so the n's fill up the rest and the folder's path has exactly the given length, on both
    // sides of MAX_PATH, 260. The tree's own path must be short enough to keep the subtraction
    // from wrapping.
    const std::wstring folder =
        win::Format(L"{}\\", length) + std::wstring(length - tree_.path().size() - 5, L'n');
    expected.push_back(folder + L"\\a.tmp");
    tree_.Write(expected.back());
    tree_.Write(folder + L"\\a.doc");
  }
  std::ranges::sort(expected);
  walker_.SetFilter(L"*.tmp");
  EXPECT_EQ(Walk(), expected);
}

TEST_F(ScanDirectoriesTest, TheTempRuleTakesOnlyThatFolderAndWhatIsBelowIt) {
  for (const wchar_t* name : {L"Long temp name\\a.doc", L"Long temp name\\sub\\b.doc",
                              L"Long temp name2\\c.doc", L"a.doc", L"z.doc"}) {
    tree_.Write(name);
  }
  const support::TempTree elsewhere;
  elsewhere.Write(L"letter.doc");
  tree_.Link(L"Long temp name\\out", elsewhere.path());
  // None of the planted files fits this filter, so whatever is reported comes from the TEMP rule.
  walker_.SetFilter(L"*.tmp");
  walker_.AddTempFolderFiles = true;

  const Names inside = {L"Long temp name\\a.doc", L"Long temp name\\sub\\b.doc"};
  // Another case, a trailing backslash and the short name must all lead to the folder. A drive, a
  // parent of the tree or an empty value must select nothing, or every document in the tree would
  // be taken.
  const std::pair<std::wstring, Names> cases[] = {
      {tree_ / L"LONG TEMP NAME\\", inside},
      {win::ShortPath(tree_ / L"Long temp name"), inside},
      {L"C:\\", {}},
      {L"C:", {}},
      {tree_ / L"..\\..\\..\\..", {}},
      {L"", {}}};
  for (const auto& [temp, expected] : cases) {
    SetEnvironmentVariableW(L"TEMP", temp.c_str());
    EXPECT_EQ(Walk(), expected) << testing::PrintToString(temp);
  }
}

TEST_F(ScanDirectoriesTest, KeepsToItsDepthAndObeysItsHandlers) {
  tree_.Write(L"one\\a");
  tree_.Write(L"one\\two\\b");
  tree_.Folder(L"empty");
  walker_.ScanDeep = 1;
  walker_.CurrentFolder = [](const std::wstring&, auto& reply) { reply.Delete = true; };
  EXPECT_EQ(Walk(), Names{L"one\\a"});
  EXPECT_EQ(walker_.TotalFolders(), 3u);
  EXPECT_FALSE(tree_.Has(L"empty"));

  walker_.CurrentFolder = [](const std::wstring&, auto& reply) { reply.Cancel = true; };
  EXPECT_EQ(Walk(), Names{});
  // The cancelled walk reports its end too, which makes two.
  EXPECT_EQ(ends_, 2);
}

TEST_F(ScanDirectoriesTest, AMissingOrEmptyStartIsNotWalked) {
  for (const std::wstring& start : {tree_ / L"gone", std::wstring(), std::wstring(L"\\")}) {
    walker_.StartPath = start;
    walker_.ErrorOnFail = false;
    // Walk demands success, so with ErrorOnFail off a start that cannot be walked counts as an
    // empty result; with it on, the same start gives NotFound.
    EXPECT_EQ(Walk(), Names{});
    walker_.ErrorOnFail = true;
    EXPECT_TRUE(walker_.BeginScanning().NotFound());
  }
  EXPECT_EQ(ends_, 0);
}

// Takes every file, and holds the scan at the first.
struct HoldingRules : Rules {
  explicit HoldingRules(Scan& scan) : scan(scan) {}
  void SetUp(cScanDirectories&) const override {}
  bool IsOffLimits(const std::wstring&) const override { return false; }
  std::optional<Finding> Judge(const win::FileInfo& file) override {
    if (scan.found() == 0) scan.TogglePause();
    return Finding{file};
  }
  Scan& scan;
};

TEST(ScanTest, AHeldScanGoesOnOverAMissingRootOrIsCancelledWithItsQueue) {
  const support::TempTree first, second;
  first.Write(L"a");
  first.Write(L"b");
  second.Write(L"c");
  for (const bool cancel : {false, true}) {
    Scan scan;
    HoldingRules rules(scan);
    std::vector<uint64_t> walks;
    scan.WalkEnded = [&](uint64_t found) { walks.push_back(found); };
    ui::Timer user({.interval_ms = 10, .running = true});
    user.Tick = [&] {
      // Ticks arrive while Run is still working. The state is checked first because a toggle
      // outside kHeld could pause a scan that is running.
      if (scan.state() == Scan::State::kHeld) cancel ? scan.Cancel() : scan.TogglePause();
    };
    EXPECT_EQ(scan.Run(rules, {first.path(), L"Q:", second.path()}), !cancel);
    // A cancelled scan still counts the file at which it was held, then drops b and the remaining
    // roots. A resumed one finds two files, none on the missing Q: and one in the last root.
    EXPECT_EQ(walks, (cancel ? std::vector<uint64_t>{1} : std::vector<uint64_t>{2, 0, 1}));
    EXPECT_EQ(scan.state(), Scan::State::kFinished);
  }
}

TEST(ScanTest, ASubstitutedDriveIsNotWalkedBesideTheFolderThatItStandsFor) {
  // The tree gets no files, so HoldingRules does not hold the scan; there is no timer here to
  // release it.
  const support::TempTree tree;
  const std::wstring folder = tree.Folder(L"work");
  ASSERT_TRUE(DefineDosDeviceW(0, L"S:", folder.c_str()));
  const auto walks = [](const std::vector<std::wstring>& roots) {
    Scan scan;
    HoldingRules rules(scan);
    int count = 0;
    scan.WalkEnded = [&] { ++count; };
    EXPECT_TRUE(scan.Run(rules, roots));
    return count;
  };
  // S: stands for a folder inside the tree, so one walk covers both. Q: does not overlap it and is
  // counted although it is missing.
  EXPECT_EQ(walks({L"S:", tree.path()}), 1);
  EXPECT_EQ(walks({L"S:", L"Q:"}), 2);
  // The drive definition would outlast the process, so it is removed here.
  DefineDosDeviceW(DDD_REMOVE_DEFINITION, L"S:", nullptr);
}

}  // namespace
}  // namespace cleaners
