#include <windows.h>

#include <gtest/gtest.h>

#include "apps/cleaners/privacy/profiles.h"
#include "apps/cleaners/privacy/toolbox/application_lists.h"
#include "apps/cleaners/privacy/toolbox/browser_profiles.h"
#include "apps/cleaners/privacy/toolbox/class_error.h"
#include "apps/cleaners/privacy/toolbox/environment.h"
#include "apps/cleaners/privacy/toolbox/registry_class.h"
#include "apps/cleaners/privacy/toolbox/wipe.h"
#include "support/registry.h"

namespace privacy {
namespace {

using namespace std::string_literals;
using support::Names;
using Tagged = cRegistry::Tagged;

ClassError ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ClassError& error) {
    return error;
  }
  return ClassError(0);
}

TEST(RegistryClass, ReadsEachTypeInItsOwnForm) {
  const support::ScratchKey key;
  cRegistry registry{HKEY_CURRENT_USER, key.path().subkey, L"v", REG_NONE, L"none"s};
  EXPECT_EQ(registry.Value(), Tagged(L"none"s));
  const std::pair<win::RegValue, Tagged> cases[] = {
      {{L"v", REG_SZ, {'a', 0, 'b', 0}}, L"ab"s},
      {{L"v", REG_SZ, {}}, L""s},
      {win::RegValue::MultiString(L"v", {L"a", L"b"}), L"a\0b\0"s},
      {win::RegValue::String(L"v", L"%SystemDrive%\\x", REG_EXPAND_SZ), L"C:\\x"s},
      {{L"v", REG_DWORD, {1, 2, 3, 4}}, 0x04030201},
      {{L"v", REG_DWORD_BIG_ENDIAN, {1, 2, 3, 4}}, 0x01020304},
      {{L"v", REG_BINARY, {1, 2, 3}}, win::Bytes{1, 2, 3}}};
  for (const auto& [stored, read] : cases) {
    key.Write(L"", stored);
    EXPECT_EQ(registry.Value(), read) << stored.type;
    EXPECT_EQ(registry.ValueType, stored.type);
  }
}

TEST(RegistryClass, WritesOrSaysWhyNot) {
  const support::ScratchKey key;
  cRegistry registry{HKEY_CURRENT_USER, key.path().subkey, L"v", REG_SZ};
  registry.SetValue(L"a%%b"s);
  EXPECT_EQ(win::ReadRegValue(key.path(), L"v")->type, DWORD{REG_SZ});
  registry.SetValue(L"%TEMP%"s);
  EXPECT_EQ(win::ReadRegValue(key.path(), L"v")->type, DWORD{REG_EXPAND_SZ});

  const std::wstring before = key.Dump();
  const auto write = [&] { registry.SetValue(L"7"s); };
  registry.ValueType = REG_DWORD;
  const ClassError error = ErrorOf(write);
  EXPECT_EQ(error.number, 0x800469A9);
  EXPECT_EQ(error.source, L"privacy_engine_test.cRegistry");
  EXPECT_EQ(error.description, L"Failed to set registry value Key: '-2147483647',Section: '" +
                                   key.path().subkey + L"',Key: 'v' to value: '7'");
  registry.ValueType = REG_BINARY;
  EXPECT_EQ(ErrorOf(write).number, 26001u);
  registry.ValueType = REG_SZ;
  registry.SetMachine(L"nowhere");
  EXPECT_EQ(ErrorOf(write).number, 0x800469A9);
  EXPECT_EQ(key.Dump(), before);
}

TEST(RegistryClass, WritesAnAssociation) {
  const support::ScratchKey type({HKEY_LOCAL_MACHINE, L"SOFTWARE\\Classes\\App.Document"});
  cRegistry registry;
  registry.CreateEXEAssociation({.exe_path = L" C:\\App\\app.exe ",
                                 .class_name = L"App.Document",
                                 .extension = L"xyz",
                                 .support_print = true,
                                 .default_icon_index = 0});
  EXPECT_EQ(*win::ReadRegString(type / L"shell\\print\\command", L""),
            L"\"C:\\App\\app.exe\" /p \"%1\"");

  registry.ClassKey = HKEY_CLASSES_ROOT;
  EXPECT_EQ(ErrorOf([&] { registry.CreateAdditionalEXEAssociations(L"No.Such", {}); }).number,
            0x800469AD);
  registry.CreateAdditionalEXEAssociations(L"App.Document", {L"view", L"&View", L"v.exe"});
  EXPECT_EQ((cRegistry{HKEY_CLASSES_ROOT, L"App.Document\\shell"}.EnumerateSections()),
            (Names{L"open", L"print", L"view"}));
}

TEST(Environment, AnswersAndReportsFailures) {
  CEnvironment::SetEnvironmentVariable(L"COLOUR", L"teal");
  EXPECT_EQ(CEnvironment::GetEnvironmentVariable(L"COLOUR %COLOUR%"), L"COLOUR teal");
  EXPECT_EQ(ErrorOf([] { CEnvironment::SetEnvironmentVariable(L"a=b", L"c"); }).number, 0x800443E6);
  EXPECT_EQ(CEnvironment::Osname(), L"Sistema basado en XP / NT");
  EXPECT_TRUE(CEnvironment::TempDirectory().ends_with(L'\\'));
  EXPECT_EQ(CEnvironment::AppRunMode(L"PRIVACY_ENGINE_TEST.EXE"),
            CEnvironment::RunMode::kInsideHost);
}

TEST(ApplicationLists, StopAtAGapOrGoByTheFirstEntry) {
  const support::ScratchKey zip({HKEY_CURRENT_USER, L"Software\\Nico Mak Computing"});
  const support::ScratchKey flash({HKEY_CURRENT_USER, L"Software\\Macromedia"});
  const std::wstring files = L"Flash 7\\Recent File List";
  for (const std::wstring number : {L"1", L"3"}) {
    zip.Write(L"WinZip\\extract", L"extract" + number, L"x");
    flash.Write(files, L"File" + number, L"x");
  }
  CleanWinZipExtract();
  CleanFlashRecent();
  EXPECT_FALSE(zip.Has(L"WinZip\\extract", L"extract1"));
  EXPECT_TRUE(zip.Has(L"WinZip\\extract", L"extract3"));
  EXPECT_FALSE(flash.Has(files, L"File3"));
}

TEST(BrowserProfiles, DeleteOnlyInsideAProfileThatWasFound) {
  const support::TempTree tree, root_cache(L"C:\\cache");
  root_cache.Write(L"a");
  const Folders folders{tree / L"R", tree / L"L", tree / L"Recent", tree / L"All", tree / L"W"};
  NetScape(folders).Delete_Cache();
  FireFox(folders).Delete_Cache();
  EXPECT_TRUE(root_cache.Has(L"a"));

  const Profiles profiles(folders);
  const Names cached = {tree.Write(L"R\\Mozilla\\Profiles\\me\\x.SLT\\cache\\a"),
                        support::PlantFile(folders[Base::kFirefoxLocal] + L"\\Cache\\a")};
  NetScape(folders).Delete_Cache();
  FireFox(folders).Delete_Cache();
  EXPECT_EQ(Present(cached), Names());
  EXPECT_EQ(Present(profiles.treasures()), profiles.treasures());
}

TEST(Wipe, OverwritesEveryByteBeforeDeleting) {
  const support::TempTree tree;
  const std::wstring path = tree.Write(L"cookie", std::string(70'000, 'x'));
  // A second name keeps the overwritten bytes in sight.
  ASSERT_TRUE(CreateHardLinkW((tree / L"witness").c_str(), path.c_str(), nullptr));
  OverwriteAndDeleteFile(path);
  EXPECT_EQ(tree.Files(), Names{L"witness"});
  EXPECT_TRUE(tree.Read(L"witness") == std::string(70'000, '#'));
}

// Wine lists a host's link to a file as that file, and a write or a delete by its path reaches
// the file that it leads to.
TEST(Wipe, WritesOverAndDeletesNoFileThatAHostLinkLeadsTo) {
  const support::TempTree tree, elsewhere;
  const std::wstring kept = elsewhere.Write(L"kept", "user's");
  const Folders folders{tree / L"R", tree / L"L", tree / L"Recent", tree / L"All", tree / L"W"};
  const Names links = {tree.Link(L"cache\\b", kept), tree.Link(L"cookie", kept),
                       support::PlantLink(folders[Base::kFirefoxLocal] + L"\\Cache\\b", kept)};
  const Names wiped = {tree.Write(L"cache\\a", "junk"), tree.Write(L"cache\\read-only", "junk")};
  ASSERT_TRUE(SetFileAttributesW(wiped[1].c_str(), FILE_ATTRIBUTE_READONLY));
  WipeFolderFiles(tree / L"cache");
  OverwriteAndDeleteFile(tree / L"cookie");
  WipeFile(tree / L"cookie");
  FireFox(folders).Delete_Cache();
  EXPECT_EQ(elsewhere.Read(L"kept"), "user's");
  EXPECT_EQ(Present(wiped), Names());
  EXPECT_EQ(Present(links), links);
}

}  // namespace
}  // namespace privacy
