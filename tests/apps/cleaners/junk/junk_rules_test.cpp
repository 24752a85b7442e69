/*
 * Checks the junk finder's decisions and its saved lists without opening a window. Two tests put
 * folders and files to JunkRules directly; the others work on OptionLists, which loads its lists
 * from the folder it is given and writes changes back there. These compare both sides, what the
 * object answers and what the ini file holds afterwards. A file held open stands for one that can
 * be neither read nor written, and releasing it lets the next access through.
 */
#include "apps/cleaners/junk/junk_rules.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace cleaners {
namespace {

using support::Names;
using win::InProgramFolder;

TEST(JunkRulesTest, StaysOutOfTheProgramsAndWindowsOwnFolders) {
  const OptionLists options(Cleaner::kJunk);
  const JunkRules rules(options, {});
  // The near misses count as much as the hits: "Bootleg" merely begins like "Boot" and stays open
  // to the scan, while case makes no difference.
  const std::pair<std::wstring, bool> cases[] = {
      {InProgramFolder(L"Backups"), true}, {win::ProgramFolder() + L"2", false},
      {L"C:\\Windows\\WinSxS\\x", true},   {L"C:\\WINDOWS\\boot", true},
      {L"C:\\Windows\\servicing", true},   {L"C:\\Windows\\System32\\config", true},
      {L"C:\\Windows\\System32", false},   {L"C:\\Windows\\Bootleg", false},
      {L"E:\\$RECYCLE.BIN\\S-1", true},    {L"E:\\System Volume Information", true},
      {L"E:\\Data\\Recovery", false},      {L"E:", false},
      {L"E:\\Windows\\Boot", true}};
  for (const auto& [folder, off_limits] : cases) {
    EXPECT_EQ(rules.IsOffLimits(folder), off_limits) << testing::PrintToString(folder);
  }
}

TEST(JunkRulesTest, SparesTheLogsThatDatabasesLiveBy) {
  const support::TempTree tree;
  // The neighbours decide: 000003.log is spared beside CURRENT in "level" but is junk in "plain".
  for (const wchar_t* name : {L"level\\CURRENT", L"ese\\edbres00001.jrs"}) tree.Write(name);
  const OptionLists options(Cleaner::kJunk, tree.path());
  JunkRules rules(options, {});
  const std::pair<const wchar_t*, bool> cases[] = {
      {L"level\\000003.log", false}, {L"level\\LOG.old", true}, {L"level\\debug.log", true},
      {L"plain\\000003.log", true},  {L"ese\\edb.log", false},  {L"ese\\edb0002A.log", false},
      {L"ese\\edb.chk", false},      {L"ese\\setup.log", true}, {L"plain\\edb.chk", true},
      {L"boot\\BOOT.SDI", false},    {L"boot\\other.sdi", true}};
  for (const auto& [name, junk] : cases) {
    EXPECT_EQ(rules.Judge({.path = tree.Write(name)}).has_value(), junk)
        << testing::PrintToString(name);
  }
}

TEST(JunkRulesTest, AListThatWasNeverReadIsNotTakenForEmptyNorOverwritten) {
  const support::TempTree folder;
  support::HeldOpen held(folder.Write(L"exp.ini", "first\r\n"));
  OptionLists options(Cleaner::kJunk, folder.path());
  EXPECT_NE(options.Trouble(), L"");
  held.Release();
  // Adding has to take in the line on disk first, or "first" would be lost when the list is saved.
  options.exceptions.Add(L"second");
  EXPECT_EQ(options.Trouble(), L"");
  EXPECT_EQ(folder.Read(L"exp.ini"), "first\r\nsecond\r\n");
}

TEST(JunkRulesTest, TicksAreStoredByPositionAndForeignLinesStay) {
  const support::TempTree folder;
  Names lines(66, L"True");
  lines[0] = lines[65] = L"False";
  // A lower-case "false" still counts as ticked, so the filter starts with this type, and the next
  // save writes "True".
  lines[1] = L"false";
  support::Must(common::SaveListFile(folder / L"deftype.ini", lines));
  OptionLists options(Cleaner::kJunk, folder.path());
  options.user_patterns.Add(L"*.mine");
  EXPECT_TRUE(options.Filter().starts_with(L"~*.*|*.??~|"));
  EXPECT_TRUE(options.Filter().ends_with(L"|*.log|*.mine"));

  options.Tick(4, false);
  lines[1] = L"True";
  lines[4] = L"False";
  EXPECT_EQ(common::LoadListFile(folder / L"deftype.ini"), lines);

  // This changes the ticks in memory alone, so Load brings the unticked first type back.
  options.TickAllForFullScan();
  EXPECT_TRUE(options.Filter().starts_with(L"*.~*|"));
  options.Load();
  EXPECT_TRUE(options.Filter().starts_with(L"~*.*|"));
  options.TickAll(false);
  EXPECT_FALSE(options.CanScan());
}

TEST(JunkRulesTest, ExceptionsSurviveAFileThatCannotBeWrittenOrRead) {
  const support::TempTree folder;
  // The blank first line must not protect everything, and the last line counts without a line end.
  const std::wstring file = support::PlantFile(folder / L"exp.ini", "\r\nfirst\nsecond");
  OptionLists options(Cleaner::kJunk, folder.path());
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\SECOND\\a.tmp"));
  EXPECT_FALSE(options.exceptions.Protects(L"D:\\third\\a.tmp"));

  support::HeldOpen held(file);
  options.Load();
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\first\\a.tmp"));
  // The file is still held, so the entry can't reach it yet; the later Load must not drop it.
  options.exceptions.Add(L"third");
  held.Release();
  options.Load();
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\third\\a.tmp"));

  options.exceptions.Add(L"\u5199\u771F");
  EXPECT_TRUE(
      OptionLists(Cleaner::kJunk, folder.path()).exceptions.Protects(L"D:\\\u5199\u771F\\a.tmp"));
}

}  // namespace
}  // namespace cleaners
