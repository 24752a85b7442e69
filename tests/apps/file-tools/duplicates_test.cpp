/*
 * Checks that the duplicate search pairs files with equal content, and that acting on its ticked
 * rows leaves a copy of the content behind. The helpers chain the real steps: a scan lists files,
 * KeepComparable thins the list, FindDuplicates hands over groups, and a published table of them
 * feeds TickedFiles. Many tests change the disk between two of these steps, so the order of their
 * statements is what they test. The last tests call RecycleFile directly, with a listing taken
 * beforehand.
 */
#include "apps/file-tools/engine/duplicates.h"

#include <gtest/gtest.h>

#include "apps/file-tools/engine/file_actions.h"
#include "apps/file-tools/engine/scan.h"
#include "apps/file-tools/engine/ticked_files.h"
#include "support/files.h"
#include "win/exists.h"
#include "win/text.h"

namespace file_tools {
namespace {

using support::Names;

// One list collects the findings of all locations, so files in different locations can pair.
// KeepComparable runs once after the last scan and thins that list in place; run per location, it
// would miss a size shared across two of them.
std::vector<Finding> Candidates(const Names& locations) {
  std::vector<Finding> found;
  ScanProgress progress;
  Scan scan({Tool::kTwinseeker, {L".bin"}}, progress,
            {[&](Finding file) { found.push_back(std::move(file)); }});
  for (const std::wstring& location : locations) scan.ScanLocation(location);
  KeepComparable(found);
  return found;
}

// The names, with "+" before those that are ticked.
Names Duplicates(const std::vector<Finding>& candidates) {
  Names rows;
  // The groups are flattened into one list. A group's start still shows as the row without "+",
  // since the first file of each is left unticked.
  FindDuplicates(candidates, {[&](const std::vector<Finding>& group) {
                   for (const Finding& file : group) {
                     rows.push_back((file.ticked ? L"+" : L"") + file.name);
                   }
                 }});
  return rows;
}

// What a search of the tree would have listed of the file.
win::Listing ListingOf(const std::wstring& path, const support::TempTree& tree) {
  // The length of the tree's path plus one steps over the root and its backslash. Both queries are
  // dereferenced unchecked, so the path must exist when this is called.
  win::Listing listing = win::ListingOf(*win::QueryFile(path), tree.path().size() + 1);
  listing.id = *win::QueryFileId(path);
  return listing;
}

// Rows keep the order in which FindDuplicates gives them until a caller sorts, so tests can
// address them by number: in a lone group, row 0 is the kept file.
ResultTable Compared(const support::TempTree& tree) {
  ResultTable table;
  FindDuplicates(Candidates({tree.path()}), {[&](const std::vector<Finding>& group) {
                   for (const Finding& file : group) table.Add(file);
                 }});
  table.Publish();
  return table;
}

TEST(Duplicates, ComeInGroupsLargestFirstAndEachKeepsItsFirstFile) {
  const support::TempTree tree;
  const std::pair<const wchar_t*, const char*> kFiles[] = {
      {L"a", "xx"}, {L"b", "yy"},   {L"c", "yy"},   {L"d", "xx"}, {L"e", "zz"}, {L"f", "xx"},
      {L"g", ""},   {L"h", "long"}, {L"i", "long"}, {L"j", ""},   {L"k", "odd"}};
  for (const auto& [name, content] : kFiles) tree.Write(name + std::wstring(L".bin"), content);
  // Of eleven files, g and j are empty and k is the only one of three bytes, which leaves eight.
  // The second location is the same folder in upper case and must add none. The file e stays a
  // candidate for its size, but no other content equals it.
  const std::vector<Finding> candidates = Candidates({tree.path(), win::ToUpper(tree.path())});
  EXPECT_EQ(candidates.size(), 8u) << "empty files, unique sizes and repeated paths are not opened";
  EXPECT_EQ(Duplicates(candidates),
            (Names{L"h.bin", L"+i.bin", L"a.bin", L"+d.bin", L"+f.bin", L"b.bin", L"+c.bin"}));
}

// Four paths pass the filter because their sizes agree, yet all lead to one file. Pairing them
// would offer the user's single copy for deletion.
TEST(Duplicates, OneFileUnderSeveralPathsIsNotItsOwnCopy) {
  const support::TempTree tree, other;
  const std::wstring only = tree.Write(L"only.bin", "precious");
  ASSERT_TRUE(CreateHardLinkW((tree / L"second name.bin").c_str(), only.c_str(), nullptr));
  tree.Link(L"loop", tree.path());
  const std::vector<Finding> candidates =
      Candidates({tree.path(), other.Link(L"alias", tree.path())});
  EXPECT_EQ(candidates.size(), 4u);
  EXPECT_EQ(Duplicates(candidates), Names{});
}

// Between the search and the compare, a folder turns into a link to the user's own copy.
TEST(Duplicates, AreReadOnlyFromTheFilesThatTheSearchListed) {
  const support::TempTree tree, keep;
  for (const auto* name : {L"1\\a.bin", L"2\\a.bin"}) tree.Write(name, "same");
  keep.Write(L"2\\a.bin", "same");
  const std::vector<Finding> candidates = Candidates({tree.path()});
  // The listed path 2\a.bin still opens afterwards and holds the same four bytes, so neither name,
  // size nor content gives the swap away.
  support::Must(win::MovePath(tree / L"2", tree / L"aside"));
  tree.Link(L"2", keep / L"2");
  EXPECT_EQ(Duplicates(candidates), Names{});
}

// All five files have one byte and so are candidates. Two that cannot be opened must not count as
// equal because both failed, nor may e.bin pair with a.bin, whose equal content cannot be read.
TEST(Duplicates, UnreadableAndVanishedFilesNeverPair) {
  const support::TempTree tree;
  const support::HeldOpen first(tree.Write(L"a.bin", "1")), second(tree.Write(L"b.bin", "2"));
  const Names vanishing = {tree.Write(L"c.bin", "3"), tree.Write(L"d.bin", "4")};
  tree.Write(L"e.bin", "1");
  const std::vector<Finding> candidates = Candidates({tree.path()});
  for (const std::wstring& path : vanishing) ASSERT_TRUE(win::Remove(path).removed());
  EXPECT_EQ(Duplicates(candidates), Names{});
}

TEST(Duplicates, AFileThatIsWrittenWhileItIsReadDoesNotPair) {
  const support::TempTree tree;
  for (const auto* name : {L"a.bin", L"b.bin"}) support::PlantSparseFile(tree / name, kMebibyte);
  int calls = 0;
  const auto write_behind_the_reader = [&](size_t) {
    if (++calls != 2) return true;  // The second call follows the first block of a.bin.
    auto file = win::File::Open(tree / L"a.bin", win::File::Mode::kAppend);
    // No byte changes, just the modified time, so the two files would still compare equal by
    // content.
    support::Must(file->SetModified({0, 30'000'000}));
    return true;
  };
  FindDuplicates(Candidates({tree.path()}),
                 {[](const std::vector<Finding>&) { ADD_FAILURE(); }, write_behind_the_reader});
}

TEST(Duplicates, FilesThatDifferOnlyBeyondFourGigabytesDiffer) {
  const support::TempTree tree;
  // The size is 4,294,967,298 bytes, and the byte appended below makes it 4,294,967,299. Its low
  // 32 bits are then 3, the size of the third file, which must drop out. The two large files
  // differ in their last byte alone.
  constexpr uint64_t kSize = 4096 * kMebibyte + 2;
  support::PlantSparseFile(tree / L"a.bin", kSize);
  support::PlantSparseFile(tree / L"b.bin", kSize);
  support::Must(win::AppendToFile(tree / L"a.bin", win::AsBytes("a")));
  support::Must(win::AppendToFile(tree / L"b.bin", win::AsBytes("b")));
  support::PlantSparseFile(tree / L"same low bits.bin", 3);
  const std::vector<Finding> candidates = Candidates({tree.path()});
  EXPECT_EQ(candidates.size(), 2u);
  EXPECT_EQ(Duplicates(candidates), Names{});
}

TEST(Duplicates, TheClockEstimatesFromTheFilesDone) {
  EXPECT_EQ(ElapsedTimeText(0), L"Elapsed time  : 00 m : 00 s");
  EXPECT_EQ(ElapsedTimeText(65), L"Elapsed time  : 1 m : 5 s");
  EXPECT_EQ(RemainingTimeText(5, 0, 4), L"Remaining time  : 20 s");
  EXPECT_EQ(RemainingTimeText(21, 2, 8), L"Remaining time  : 1 m : 3 s");
}

TEST(TickedFiles, TheOnlyCopyIsNeverRemoved) {
  const auto edit = [](const std::wstring& path) {
    auto file = win::File::Open(path, win::File::Mode::kReadWrite);
    support::Must(file->Write(win::AsBytes("edit")));
    support::Must(file->SetModified({0, 30'000'000}));
  };
  using Change = std::function<void(const support::TempTree&, ResultTable&)>;
  // Each case starts with a.bin kept and the other two ticked. If a.bin is gone or edited, one
  // ticked copy must survive in its place; an edited c.bin is itself spared; with all three
  // ticked, one still stays.
  const std::pair<Change, Names> kCases[] = {
      {[](auto&, auto&) {}, {L"a.bin"}},
      {[](auto& tree, auto&) { win::Remove(tree / L"a.bin").Ignore(); }, {L"b.bin"}},
      {[&](auto& tree, auto&) { edit(tree / L"a.bin"); }, {L"a.bin", L"b.bin"}},
      {[&](auto& tree, auto&) { edit(tree / L"c.bin"); }, {L"a.bin", L"c.bin"}},
      {[](auto&, auto& table) { table[0].ticked = true; }, {L"a.bin"}},
      {[](auto&, auto& table) { std::swap(table[0].ticked, table[2].ticked); }, {L"c.bin"}},
  };
  for (const bool recycle : {false, true}) {
    for (const auto& [change, left] : kCases) {
      const support::TempTree tree;
      for (const auto* name : {L"a.bin", L"b.bin", L"c.bin"}) tree.Write(name, "same");
      ResultTable table = Compared(tree);
      change(tree, table);
      // Sorting follows the change, which addresses rows 0 and 2 in group order, and precedes
      // TickedFiles, whose row numbers are used on the sorted table.
      table.Sort({Field::kName, false});
      const TickedFiles files(table);
      for (const size_t row : files.rows()) {
        const Fate fate = recycle ? files.MoveToRecycleBin(row, nullptr) : files.DeleteForGood(row);
        EXPECT_EQ(fate, tree.Has(table[row].name) ? Fate::kSpared : Fate::kGone);
      }
      EXPECT_EQ(tree.Files(), left);
    }
  }
}

TEST(TickedFiles, AMoveReplacesNeitherTheFileItselfNorOneOfAnotherGroup) {
  const support::TempTree tree, other;
  for (const auto* name : {L"1\\a.bin", L"2\\x.bin"}) tree.Write(name, "longer");
  for (const auto* name : {L"3\\X.bin", L"4\\b.bin"}) tree.Write(name, "short");
  // The larger pair comes first, so row 1 is 2\x.bin. Folder 2 is where it already lies, and
  // folder 3 holds X.bin, the same name in another case but with other content. The alias reaches
  // both folders by a different path.
  const TickedFiles files(Compared(tree));
  const std::wstring alias = other.Link(L"alias", tree.path());
  for (const std::wstring& root : {tree.path(), alias}) {
    EXPECT_EQ(files.MoveToFolder(1, root + L"\\2", nullptr), Fate::kFailed);
    EXPECT_EQ(files.MoveToFolder(1, root + L"\\3", nullptr), Fate::kSpared);
  }
  EXPECT_EQ(tree.Read(L"2\\x.bin"), "longer");
  EXPECT_EQ(tree.Read(L"3\\X.bin"), "short");
}

TEST(TickedFiles, AMoveReplacesACopyOfTheSameGroupOnlyWhileBothAreAsCompared) {
  for (const wchar_t* edited : {L"1\\x.bin", L"2\\x.bin"}) {
    const support::TempTree tree;
    for (const auto* name : {L"1\\x.bin", L"2\\x.bin"}) tree.Write(name, "same");
    const TickedFiles files(Compared(tree));
    ASSERT_EQ(files.rows(), std::vector<size_t>{1});
    auto file = win::File::Open(tree / edited, win::File::Mode::kReadWrite);
    // The new text is as long as the old, so the size cannot reveal the edit.
    support::Must(file->Write(win::AsBytes("edit")));
    support::Must(file->SetModified({0, 30'000'000}));
    // Closed before the move, so that an open handle cannot be what stops it.
    file->Close();
    // Into the folder of the kept file, whose name the ticked one has.
    EXPECT_EQ(files.MoveToFolder(1, tree / L"1", nullptr), Fate::kSpared) << edited;
    EXPECT_EQ(tree.Read(L"1\\x.bin") + tree.Read(L"2\\x.bin"),
              edited[0] == L'1' ? "editsame" : "sameedit");
  }
}

TEST(FileActions, RecyclingTakesTheExactPathAndNoShortcutOrLink) {
  const support::TempTree tree;
  tree.Write(L"a.pdf.zip");
  tree.Write(L"folder\\kept");
  const auto listed = [&](const std::wstring& path) { return ListingOf(path, tree); };
  // Counted as a difference, since the bin may already hold items from elsewhere.
  const uint64_t before = win::QueryRecycleBin()->items;
  EXPECT_TRUE(RecycleFile(listed(tree.Write(L"a.pdf")), nullptr).removed());
  EXPECT_FALSE(RecycleFile(listed(tree.Shortcut(L"b.LNK", tree / L"a.pdf.zip")), nullptr).gone());
  EXPECT_FALSE(RecycleFile(listed(tree.Link(L"link", tree / L"folder")), nullptr).gone());
  // Files() lists nothing for the link, so its survival is checked apart.
  EXPECT_TRUE(tree.Has(L"link"));
  EXPECT_EQ(tree.Files(), (Names{L"a.pdf.zip", L"b.LNK", L"folder\\kept"}));
  EXPECT_EQ(win::QueryRecycleBin()->items, before + 1);
}

TEST(FileActions, RecyclingSparesALinkThatHasTakenTheNameOfTheListedFile) {
  // What was listed, and how it goes before a link takes its name.
  const struct {
    const wchar_t* name;
    bool folder;
  } kCases[] = {{L"a.bin", false}, {L"sub", true}};
  for (const auto& each : kCases) {
    const support::TempTree tree;
    tree.Write(L"folder\\kept");
    const std::wstring path = each.folder ? tree.Folder(each.name) : tree.Write(each.name);
    // Taken while the original still exists, so it carries that one's id and not the link's.
    const win::Listing listed = ListingOf(path, tree);
    ASSERT_TRUE(each.folder ? RemoveDirectoryW(path.c_str()) : DeleteFileW(path.c_str()));
    // For "sub" the link leads to a folder, as the listed item was one, so the kind alone does not
    // tell them apart.
    tree.Link(each.name, tree / L"folder");
    const uint64_t before = win::QueryRecycleBin()->items;

    const win::Removal removal = RecycleFile(listed, nullptr);
    EXPECT_TRUE(IsSpared(removal)) << each.name << L": " << removal.status.code();
    EXPECT_TRUE(tree.Has(each.name)) << each.name;
    EXPECT_EQ(tree.Files(), Names{L"folder\\kept"}) << each.name;
    EXPECT_EQ(win::QueryRecycleBin()->items, before) << each.name;
  }
}

}  // namespace
}  // namespace file_tools
