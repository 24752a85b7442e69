#include "apps/uninstaller/reports.h"
#include "common/list_file.h"
#include "fixture.h"
#include "win/text.h"

namespace uninstaller {
namespace {

using support::Names;
using Entries = UninstallKeysTest;

TEST_F(Entries, OddEntriesAreListedOrPassedOver) {
  const std::wstring longest(255, L'b');
  const std::wstring huge(100'000, L'x');
  Plant(view32_, L"a", huge);
  Plant(view32_, longest, L"Long key");
  Plant(view32_, L"both", L"Both 32");
  Plant(view64_, L"BOTH", L"Both 64");
  view32_.Write(L"nameless", L"UninstallString", L"x");
  Plant(view64_, L"nameless", L"Named in 64");
  view32_.Write(L"no command", L"DisplayName", L"x");
  Plant(view32_, L"number", L"");
  view32_.Write(L"number", win::RegValue::Dword(L"DisplayName", 0x410041));
  Plant(view64_, L"unterminated", L"");
  view64_.Write(L"unterminated", {L"DisplayName", REG_SZ, {'U', 0, 'p', 0}});
  const support::DeniedKey read_only(view64_ / L"nameless");

  Names names;
  for (const Entry& entry : ListEntries()) names.push_back(entry.display_name);
  EXPECT_TRUE(names == (Names{huge, L"Long key", L"Both 32", L"Named in 64", L"Up"}));
}

TEST_F(Entries, AnEntryThatHasGoneIsNotBroughtBackByAnEdit) {
  const EntryId gone{L"gone", win::View::k64};
  EXPECT_TRUE(WriteEntry(gone, {L"Name", L"?"}).NotFound());
  EXPECT_FALSE(win::KeyExists(gone.path()));
}

TEST_F(Entries, RepWritesOneLineForEachEntryOfBothViews) {
  Plant(view32_, L"a", L"Two\r\nlines\nmore");
  view32_.Write(L"a", L"InstallDate", L"20200105");
  Plant(view64_, L"b", L"Wide");
  view64_.Write(L"b", L"InstallDate", L"2020-01-05");
  Plant(view64_, L"c", L"Undated");

  EXPECT_EQ(support::App(L"appevict", {L"rep"}).WaitExit(), 0u);
  EXPECT_EQ(support::Content(L"C:\\Suite\\ins.tmp"),
            "1- Two lines more#d#2020/01/05\r\n2- Wide#d#2020-01-05\r\n3- Undated#d#?\r\n");
}

TEST_F(Entries, ReportsHoldTheLinesOfTheirKind) {
  Plant(view64_, L"key", L"Name", L"cmd");
  view64_.Write(L"key", L"HelpLink", L" https://help.example ");
  const auto from_count = [](ReportKind kind) {
    const Names lines = common::SplitLines(ReportText(kind, ListEntries()));
    return win::Join({lines.begin() + 3, lines.end()}, L"|");
  };
  const std::wstring heading = L"Find : 1 Installed Programs||INSTALLED PROGRAMS :||";
  EXPECT_EQ(from_count(ReportKind::kNames), heading + L"Name");
  EXPECT_EQ(from_count(ReportKind::kUninstall), L"--> " + heading + L"Name|cmd|");
  EXPECT_EQ(from_count(ReportKind::kDetails),
            L"--> " + heading +
                L"Display Name --> Name|Uninstall String --> cmd|Registry Name --> key|"
                L"Publisher --> ?|Display Version --> ?|HelpLink --> https://help.example|"
                L"URL Info About --> ?|Contact --> ?|");
}

TEST(IconFile, IsTheProgramThatACommandNamesByItsFullPath) {
  EXPECT_EQ(IconFileOf(L"MsiExec.exe /X{1}"), L"");
  EXPECT_EQ(IconFileOf(L"\"C:\\My App\\unins000.exe\" /S"), L"C:\\My App\\unins000.exe");
  EXPECT_EQ(IconFileOf(L"C:\\APP\\UNINST.EXE /S"), L"C:\\APP\\UNINST.exe");
  EXPECT_EQ(IconFileOf(L"C:\\APP\\UNINST"), L"C:\\APP\\UNINST.exe");
}

}  // namespace
}  // namespace uninstaller
