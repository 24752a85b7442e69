#include "apps/cleaners/junk/junk_rules.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace cleaners {
namespace {

using support::Names;
using win::InProgramFolder;

TEST(JunkRulesTest, StaysOutOfTheProgramsAndWindowsOwnFolders) {
  const JunkOptions options;
  const JunkRules rules(options, {});
  const std::pair<std::wstring, bool> cases[] = {
      {InProgramFolder(L"Backups"), true}, {win::ProgramFolder() + L"2", false},
      {L"C:\\Windows\\WinSxS\\x", true},   {L"C:\\WINDOWS\\boot", true},
      {L"C:\\Windows\\servicing", true},   {L"C:\\Windows\\System32\\config", true},
      {L"C:\\Windows\\System32", false},   {L"C:\\Windows\\Bootleg", false},
      {L"E:\\$RECYCLE.BIN\\S-1", true},    {L"E:\\System Volume Information", true},
      {L"E:\\Data\\Recovery", false},      {L"E:", false}};
  for (const auto& [folder, off_limits] : cases) {
    EXPECT_EQ(rules.IsOffLimits(folder), off_limits) << testing::PrintToString(folder);
  }
}

TEST(JunkRulesTest, TicksAreStoredByPositionAndForeignLinesStay) {
  const support::TempTree folder;
  Names lines(66, L"True");
  lines[0] = lines[65] = L"False";
  lines[1] = L"false";
  support::Must(common::SaveListFile(folder / L"deftype.ini", lines));
  JunkOptions options(folder.path());
  options.user_patterns.Add(L"*.mine");
  EXPECT_TRUE(options.Filter().starts_with(L"~*.*|*.??~|"));
  EXPECT_TRUE(options.Filter().ends_with(L"|*.log|*.mine"));

  options.Tick(4, false);
  lines[1] = L"True";
  lines[4] = L"False";
  EXPECT_EQ(common::LoadListFile(folder / L"deftype.ini"), lines);

  options.TickAllForFullScan();
  EXPECT_TRUE(options.Filter().starts_with(L"*.~*|"));
  options.Load();
  EXPECT_TRUE(options.Filter().starts_with(L"~*.*|"));
  options.TickAll(false);
  EXPECT_FALSE(options.CanScan());
}

TEST(JunkRulesTest, ExceptionsSurviveAFileThatCannotBeWrittenOrRead) {
  const support::TempTree folder;
  const std::wstring file = support::PlantFile(folder / L"exp.ini", "\r\nfirst\nsecond");
  JunkOptions options(folder.path());
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\SECOND\\a.tmp"));
  EXPECT_FALSE(options.exceptions.Protects(L"D:\\third\\a.tmp"));

  support::HeldOpen held(file);
  options.Load();
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\first\\a.tmp"));
  options.exceptions.Add(L"third");
  held.Release();
  options.Load();
  EXPECT_TRUE(options.exceptions.Protects(L"D:\\third\\a.tmp"));

  options.exceptions.Add(L"\u5199\u771F");
  EXPECT_TRUE(JunkOptions(folder.path()).exceptions.Protects(L"D:\\\u5199\u771F\\a.tmp"));
}

}  // namespace
}  // namespace cleaners
