#include "apps/file-tools/engine/listed_folders.h"

#include <gtest/gtest.h>

#include <functional>

#include "apps/file-tools/engine/result_table.h"
#include "apps/file-tools/engine/scan.h"
#include "support/files.h"
#include "support/host_moves.h"
#include "win/file.h"
#include "win/listing.h"
#include "win/remove.h"

namespace file_tools {
namespace {

using support::Names;

// A search of the tree for "qqz", which lists the folder proj.qqz and junk.qqz in it.
ResultTable Search(const support::TempTree& tree) {
  ResultTable table;
  ScanProgress progress;
  Scan({Tool::kFilequery, SplitPatterns(L"qqz"), {}}, progress,
       {[&](Finding file) { table.Add(std::move(file)); }})
      .ScanLocation(tree.path());
  table.Publish();
  return table;
}

const Finding& Row(ResultTable& table, std::wstring_view name) {
  for (size_t row = 0; row < table.size(); ++row) {
    if (table[row].name == name) return table[row];
  }
  throw std::runtime_error("no row");
}

// The folder's own act takes junk.qqz out of it; meanwhile another program does what each case
// says. Only the folder that the act alone changed is still the listed one afterwards.
TEST(ListedFolders, FollowOnlyTheChangeThatTheActItselfExplains) {
  const struct {
    const char* name;
    std::function<void(const support::TempTree&)> meanwhile;
    bool listed_anew;
  } kCases[] = {
      {"nothing", [](const auto&) {}, true},
      {"a file saved", [](const auto& tree) { tree.Write(L"proj.qqz\\report.doc", "user's"); },
       false},
      {"a file renamed",
       [](const auto& tree) {
         support::Must(win::MovePath(tree / L"proj.qqz\\a.bin", tree / L"proj.qqz\\b.bin"));
       },
       false},
      {"a file removed",
       [](const auto& tree) { support::Must(win::Remove(tree / L"proj.qqz\\a.bin").status); },
       false},
      {"a file written to in place",
       [](const auto& tree) {
         auto file = win::File::Open(tree / L"proj.qqz\\a.bin", win::File::Mode::kAppend);
         support::Must(file->Write(win::AsBytes(std::string_view("!"))));
       },
       false},
      {"a file replaced by one of its name, number and times",
       [](const auto& tree) {
         const std::wstring path = tree / L"proj.qqz\\a.bin";
         const std::wstring times = tree.Write(L"times", "");
         support::CopyTimes(path, times);
         support::ReplaceKeepingIndex(path, "user's");
         support::CopyTimes(times, path);
       },
       false},
      {"the acted file's name taken by a new file",
       [](const auto& tree) { tree.Write(L"proj.qqz\\junk.qqz", "user's"); }, false},
      // Wine cannot set a time of change: that alone tells it.
      {"the acted file's name and number taken by a new file with its times",
       [](const auto& tree) {
         const std::wstring junk = tree / L"proj.qqz\\junk.qqz";
         const std::wstring times = tree / L"times";
         tree.Write(L"proj.qqz\\junk.qqz", "listed");
         support::PlantFile(times, "");
         support::CopyTimes(junk, times);
         support::ReplaceKeepingIndex(junk, "listed");
         support::CopyTimes(times, junk);
       },
       false},
      // From outside Wine, which the Wine server does not see.
      {"a file saved from outside Wine",
       [](const auto& tree) {
         support::RenameOnHost(tree.Write(L"report.doc", "user's"), tree / L"proj.qqz\\report.doc");
       },
       false},
      {"a file renamed from outside Wine",
       [](const auto& tree) {
         support::RenameOnHost(tree / L"proj.qqz\\a.bin", tree / L"proj.qqz\\b.bin");
       },
       false},
      {"a twin by case saved from outside Wine",
       [](const auto& tree) {
         support::RenameOnHost(tree.Write(L"A.BIN", "user's"), tree / L"proj.qqz\\A.BIN");
       },
       false},
      {"a twin with a trailing dot saved",
       [](const auto& tree) { tree.Write(L"proj.qqz\\a.bin.", "user's"); }, false},
      {"a subfolder made", [](const auto& tree) { tree.Folder(L"proj.qqz\\new"); }, false},
      {"a file saved into a subfolder",
       [](const auto& tree) { tree.Write(L"proj.qqz\\sub\\report.doc", "user's"); }, false},
      {"the folder renamed aside from outside Wine and another put in its path",
       [](const auto& tree) {
         support::RenameOnHost(tree / L"proj.qqz", tree / L"aside");
         tree.Write(L"new\\a.bin", "user's");
         support::RenameOnHost(tree / L"new", tree / L"proj.qqz");
       },
       false},
  };
  for (const auto& [name, meanwhile, listed_anew] : kCases) {
    SCOPED_TRACE(name);
    const support::TempTree tree;
    tree.Write(L"proj.qqz\\a.bin", "listed");
    tree.Write(L"proj.qqz\\sub\\deeper\\b.bin", "listed");
    const std::wstring junk = tree.Write(L"proj.qqz\\junk.qqz", "listed");
    ResultTable table = Search(tree);
    ASSERT_EQ(table.size(), 2u);
    {
      ListedFolders folders(&table);
      folders.Acting(junk);
      support::Must(win::Remove(junk).status);
      meanwhile(tree);
    }
    EXPECT_EQ(win::OpenListedFile(Row(table, L"proj.qqz").listing()).ok(), listed_anew);
  }
}

// One command acts in two listed folders by turns; another program saves a file into one of them
// between two of the acts.
TEST(ListedFolders, FollowEachFolderOverAllTheActsOfACommand) {
  const support::TempTree tree;
  std::vector<std::wstring> files;
  for (const wchar_t* name : {L"a.qqz\\1.qqz", L"b.qqz\\1.qqz", L"a.qqz\\2.qqz", L"b.qqz\\2.qqz"}) {
    files.push_back(tree.Write(name, "listed"));
  }
  ResultTable table = Search(tree);
  ASSERT_EQ(table.size(), 6u);
  {
    ListedFolders folders(&table);
    for (const std::wstring& file : files) {
      folders.Acting(file);
      support::Must(win::Remove(file).status);
      if (file == files[1]) tree.Write(L"b.qqz\\report.doc", "user's");
    }
  }
  EXPECT_TRUE(win::OpenListedFile(Row(table, L"a.qqz").listing()));
  EXPECT_EQ(win::OpenListedFile(Row(table, L"b.qqz").listing()).status().code(),
            win::kChangedSinceListed);
}

// A command acts in a listed folder and in a listed folder within it, whose entry moves with that
// act; another program saves a file into the inner one meanwhile, or does not.
TEST(ListedFolders, FollowAFolderWhoseListedSubfolderTheSameCommandActedIn) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved);
    const support::TempTree tree;
    const std::vector<std::wstring> files = {tree.Write(L"proj.qqz\\x.qqz", "listed"),
                                             tree.Write(L"proj.qqz\\sub.qqz\\y.qqz", "listed")};
    ResultTable table = Search(tree);
    ASSERT_EQ(table.size(), 4u);
    {
      ListedFolders folders(&table);
      for (const std::wstring& file : files) {
        folders.Acting(file);
        support::Must(win::Remove(file).status);
      }
      if (saved) tree.Write(L"proj.qqz\\sub.qqz\\report.doc", "user's");
    }
    EXPECT_EQ(win::OpenListedFile(Row(table, L"sub.qqz").listing()).ok(), !saved);
    EXPECT_EQ(win::OpenListedFile(Row(table, L"proj.qqz").listing()).ok(), !saved);
  }
}

}  // namespace
}  // namespace file_tools
