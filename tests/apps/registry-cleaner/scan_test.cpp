#include "apps/registry-cleaner/engine/scan.h"

#include <sddl.h>

#include <algorithm>
#include <iterator>
#include <new>

#include "apps/registry-cleaner/engine/fix.h"
#include "apps/registry-cleaner/engine/key_counter.h"
#include "apps/registry-cleaner/engine/path_extraction.h"
#include "planting.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using Kind = IgnoreList::Kind;
using win::RegValue;

std::vector<Problem> Findings(const IgnoreList& ignored = {}) {
  Scan scan(ignored);
  EXPECT_TRUE(scan.Count() && scan.Run());
  return scan.problems();
}

std::vector<std::wstring> Described(const std::vector<Problem>& problems) {
  std::vector<std::wstring> lines;
  lines.reserve(problems.size());
  for (const Problem& problem : problems) {
    lines.push_back(problem.key.Text() + L" | " + problem.value.name + L" | " +
                    DataText(problem.value));
  }
  return lines;
}

std::vector<std::wstring> Names(const std::vector<Problem>& problems) {
  std::vector<std::wstring> names;
  names.reserve(problems.size());
  for (const Problem& problem : problems) names.push_back(problem.value.name);
  return names;
}

using Texts = std::vector<std::wstring>;
using ScanTest = PlantingTest;

TEST_F(ScanTest, ExtractsThePathOfAMissingFile) {
  PathTester paths(LoadSystemFolders());
  const std::pair<std::wstring, std::wstring> cases[] = {
      {LR"("C:\Program Files\App\app.exe" /arg)", LR"(C:\Program Files\App\app.exe)"},
      {LR"(C:\Program Files\App\app.exe,0)", LR"(C:\Program Files\App\app.exe)"},
      {LR"(@C:\x\res.dll,-101)", LR"(C:\x\res.dll)"},
      {LR"(C:\PROGRA~9\App\app.exe)", LR"(C:\PROGRA~9\App\app.exe)"},
      {LR"(C:\x\app.exe -s)", LR"(C:\x\app.exe)"},
      {LR"(C:\a\b.exe %1)", LR"(C:\a\b.exe)"},
      {LR"(C:\a\b.txt~1)", LR"(C:\a\b.txt)"},
      {LR"(C:\Program Files\App Folder)", LR"(C:\Program Files\App Folder)"},
      {LR"(C:\a\b (c)\d.exe)", LR"(C:\a\b (c)\d.exe)"},
      {LR"(C:\Dir.old\sub dir\file)", LR"(C:\Dir.old)"},
      {LR"(C:\\Dir\\file.txt)", LR"(C:\Dir\file.txt)"},
      {LR"(C:\a\b.exe;C:\c)", L""},
      {L"\"", L""},
      {L":\\x", L""},
      {L"  ", L""},
  };
  for (const auto& [text, path] : cases) EXPECT_EQ(ExtractFilePath(text, paths), path);

  EXPECT_EQ(ExtractDrivePath(LR"(D:\a E:\b)"), LR"(E:\b)");
  EXPECT_EQ(ExtractDrivePath(LR"(C:\w\x.exe /log c:\\temp\l.txt)"), LR"(C:\w\x.exe /log )");
  EXPECT_EQ(ExtractDrivePath(L":\\x"), L":\\x");
}

TEST_F(ScanTest, FreshSystemHasNoFindings) { EXPECT_EQ(Described(Findings()), Texts{}); }

TEST_F(ScanTest, FindsADeadEntryOfEachCategory) {
  const std::vector<Planted> planted = OneDeadEntryOfEachCategory();
  Plant(planted);
  const IgnoreList nothing;
  Scan scan(nothing);
  ASSERT_TRUE(scan.Count() && scan.Run());

  const std::vector<Problem>& problems = scan.problems();
  ASSERT_EQ(problems.size(), kProblemsOfEachCategory)
      << testing::PrintToString(Described(problems));
  using enum Risk;
  const Risk risks[] = {kHigh, kHigh, kHigh, kHigh, kMedium, kHigh, kLow,   kHigh,
                        kHigh, kHigh, kHigh, kHigh, kMedium, kHigh, kMedium};
  for (size_t i = 0; i < problems.size(); ++i) {
    EXPECT_EQ(problems[i].category, static_cast<Category>(std::min(i, kCategoryCount - 1))) << i;
    EXPECT_EQ(problems[i].risk, risks[i]) << i;
    if (i < kCategoryCount && !problems[i].IsWholeKey()) {
      EXPECT_EQ(problems[i].value, planted[i].value) << i;
    }
  }
  EXPECT_EQ(scan.progress(Category::kDeepScan).problems, 3u);
  EXPECT_EQ(scan.Overall().Percent(), 100);
}

TEST_F(ScanTest, SparesWorkingLookAlikes) {
  for (const wchar_t* file :
       {LR"(C:\App\tool.exe)", LR"(C:\App\my-lib.dll)", LR"(C:\App\manual.chm)",
        LR"(C:\App Folder, Inc\v1.0 (beta)\run me.exe)", L"C:\\App\\\u65e5\u672c\u8a9e\u0416.exe",
        LR"(C:\Program Files (x86)\Old\old.exe)", LR"(C:\Program Files\New\new.exe)",
        LR"(C:\Program Files (x86)\Common Files\old.dll)", LR"(C:\windows\syswow64\only32.dll)"}) {
    MakeFile(file);
  }
  for (const wchar_t* file :
       {LR"(C:\App\batch.cmd)", LR"(C:\App\pack.zip)", LR"(C:\windows\system32\only64.exe)",
        LR"(C:\Office\root\vfs\ProgramFilesCommonX64\Shared\mso.dll)"}) {
    MakeFile(file);
  }
  MakeFile(win::Environment(L"LOCALAPPDATA") + LR"(\VirtualStore\Program Files (x86)\Old\old.ini)");
  Plant({Machine(LR"(Microsoft\Office\ClickToRun)"), L"InstallPath", LR"(C:\Office)"});
  const std::wstring long_path =
      L"C:\\App\\" + std::wstring(200, L'a') + L"\\" + std::wstring(100, L'b') + L".exe";
  MakeFile(long_path);

  const std::wstring working[] = {
      LR"(C:\App\tool.exe)",
      LR"(C:\App\tool.exe config.ini)",
      LR"(C:\App\tool -silent)",
      LR"(C:\App\tool /silent)",
      LR"("C:\App\tool" a.b)",
      LR"("C:\App\tool.exe" "%1" %*)",
      LR"(C:\App\tool.exe /log:gone.txt)",
      LR"("C:\App\tool.exe" /log C:\Temp\gone.log)",
      LR"(C:\\App\\tool.exe)",
      LR"(C:\App/tool.exe -x)",
      LR"(C:\App\my-lib.dll,-101)",
      LR"(C:\App\my-lib.dll\3)",
      LR"(res://C:\App\my-lib.dll/page.htm)",
      LR"(C:\App\tool.exe.FriendlyAppName)",
      LR"(C:\App\log*.txt)",
      LR"(C:\App Folder, Inc\v1.0 (beta)\run me.exe --open a.txt)",
      L"C:\\App\\\u65e5\u672c\u8a9e\u0416.exe",
      long_path,
      LR"(%ProgramFiles%\Old\old.exe)",
      LR"(%CommonFilesDir%\old.dll)",
      LR"(C:\Program Files (x86)\New\new.exe)",
      LR"(C:\WINDOWS\System32\only32.dll)",
      LR"(C:\windows\never looked for.dll)",
      LR"(%SystemRoot%\Help)",
      LR"(%HOMEDRIVE%%HOMEPATH%\Docs)",
      LR"(C:\Users\%USERNAME%\a.txt)",
      LR"(%LOCALAPPDATA%\App\unins.exe /log C:\Temp\gone.log)",
      LR"(\\server\share\setup.exe /log C:\Temp\gone.log)",
      LR"(Q:\Unplugged\tool.exe)",
      LR"(C:\WINDOWS\Sysnative\only64.exe /x)",
      LR"(C:\Program Files\Common Files\Shared\mso.dll\2)",
      LR"(C:\Program Files (x86)\Old\old.ini)",
      LR"(C:\App\batch -x)",
      LR"(C:\App\pack.zip\inner\a.txt)",
      LR"(C:\App\manual.chm#part.1)",
      LR"(file:///C:\App%20Folder\a.htm)",
      LR"(C:\App\log-%DATE%.txt)",
      LR"(C:\Gone;C:\App;C:\Gone too)",
      LR"(C:\Gone;%JAVA_HOME%\bin)",
      LR"(winget uninstall App --log C:\Temp\gone.log)",
      LR"({"last":"C:\\Gone\\a.exe","zoom":2})",
      LR"(Provider=Jet;Source=C:\Gone\a.mdb)",
  };
  int number = 0;
  for (const std::wstring& text : working) {
    const std::wstring name = L"Value " + std::to_wstring(++number);
    for (const win::KeyPath& key : {UserWindows(L"Run"), MachineWindows(L"RunOnce"),
                                    MachineWindows(L"Uninstall\\App"), User(L"App")}) {
      Plant({key, name, text});
    }
    Plant({User(L"App"), text, L"by name"});
  }

  const win::KeyPath help = Machine(LR"(Microsoft\Windows\HTML Help)");
  const win::KeyPath fonts = Machine(LR"(Microsoft\Windows NT\CurrentVersion\Fonts)");
  for (const wchar_t* path :
       {LR"(%SystemDrive%\App)", LR"(%HOMEDRIVE%%HOMEPATH%\Docs)", LR"(C:\Users\%USERNAME%\a)",
        LR"(\\server\share\a)", LR"(Q:\a)", LR"(%ProgramFiles%\Old)", LR"(C:\a?b)"}) {
    Plant({{MachineWindows(L"SharedDlls"), RegValue::Dword(path, 1)},
           {MachineWindows(L"Installer\\Folders"), path, L""},
           {MachineWindows(L"Explorer\\Shell Folders"), path + 3, path},
           {fonts, path, path}});
  }
  Plant({
      {help, L"manual.chm", LR"(%SystemDrive%\App\)"},
      {help, L"Manual", LR"(C:\App\manual.chm)"},
      {help, L"a.chm", LR"(%SystemRoot%\Help)"},
      {MachineWindows(L"Uninstall\\App"), L"Quiet", LR"(MsiExec.exe /X{1} /l C:\Temp\gone.log)"},
      {UserWindows(L"Run"), RegValue::MultiString(L"Two", {LR"(C:\Gone\a.exe)", LR"(C:\App)"})},
      {UserWindows(L"Run"), L"Synchronization Manager", LR"(C:\Gone\a.exe)"},
      {MachineWindows(L"Run\\Subkey"), L"Below", LR"(C:\Gone\a.exe)"},
      {User(L"App"), L" sourcepath ", LR"(C:\Gone)"},
      {User(L"App"), L"Safe word", LR"(rundll32 C:\Gone\a.dll)"},
      {User(L"App"), RegValue::String(LR"(C:\Gone\binary)", LR"(C:\Gone)", REG_BINARY)},
      {UserWindows(L"Policies\\Explorer"), L"Policy", LR"(C:\Gone\a.exe)"},
      {MachineWindows(L"App Paths\\mine.exe"), L"", LR"(%APPDATA%\Mine\mine.exe)"},
      {User(L"Policies\\Safer"), L"Forbidden", LR"(C:\Gone\a.exe)"},
      {MachineWindows(L"Explorer\\VolumeCaches\\Old"), L"Folder", LR"(%SystemDrive%\Gone)"},
      {UserWindows(L"Explorer\\Shell Folders"), L"Mine", LR"(C:\Gone)"},
      {OpenWithList(L".used"), L"a", L"tool.exe"},
      {OpenWithList(L".large"), L"a", std::wstring(5000, L'x')},
  });
  EXPECT_EQ(Described(Findings()), Texts{});
}

TEST_F(ScanTest, OddValuesNeitherHideNorRenameDeadOnes) {
  const win::KeyPath run = MachineWindows(L"Run");
  Plant({{run, L"A large", LR"(C:\Gone\a.exe )" + std::wstring(3000, L'x')},
         {run, L"B" + std::wstring(300, L'b'), LR"(C:\Gone\a.exe)"},
         {run, L"Blank", L"   "},
         {run, L"Script", LR"(wscript.exe //B "C:\Gone\a.vbs")"},
         {run, L"\\Setup", LR"(%SystemDrive%\Gone\a.exe C:)"},
         {run, L"\\Setup2", LR"(C:\Gone\a.exe)"},
         {MachineWindows(L"Uninstall\\Gone"), L"Both", LR"("C:\Gone\u.exe" /log C:\Gone\u.log)"}});
  Texts names = Names(Findings());
  std::ranges::sort(names);
  EXPECT_EQ(names, (Texts{L"Blank", L"Both", L"Script", L"\\Setup2"}));
}

TEST_F(ScanTest, EntryWhoseFileCameBackAfterTheScanIsNotDeleted) {
  const Planted entry{UserWindows(L"Run"), L"Agent", LR"("C:\Back\agent.exe" /tray)"};
  Plant(entry);
  std::vector<Problem> problems = Findings();
  MakeFile(LR"(C:\Back\agent.exe)");
  EXPECT_EQ(FixCheckedProblems(problems, [](size_t) { return true; }, L"C:\\Back\\b", {}).failed,
            1u);
  EXPECT_TRUE(entry.IsThere());
}

TEST_F(ScanTest, SearchesEveryRootForAWholeTextAndReportsAFailure) {
  const std::wstring gone = LR"(C:\Gone\a.exe)";
  Plant({{User(L"Roots"), L"Own", gone},
         {User(L"Roots\\A"), L"User", gone},
         {User(L"Roots\\A"), L"Longer", gone + L" /x"},
         {Machine(L"Roots\\A"), L"Machine", gone}});
  const Search search{Category::kDeepScan,
                      nullptr,
                      L"Software\\Roots",
                      kData | kWholeText,
                      LR"(c:\gone\A.EXE)",
                      Progress::kAllKeys,
                      Rule::kPathInText,
                      Risk::kLow,
                      true};
  const IgnoreList nothing;
  Scan scan(nothing, {}, {&search, 1});
  ASSERT_TRUE(scan.Count() && scan.Run());
  EXPECT_EQ(Names(scan.problems()), (Texts{L"User", L"Machine"}));

  Scan failing(nothing, [] { throw std::bad_alloc(); });
  EXPECT_FALSE(failing.Run());
  EXPECT_EQ(failing.failure().code(), DWORD{ERROR_OUTOFMEMORY});
}

TEST_F(ScanTest, CountsTreesAndScanTypes) {
  const win::KeyPath top = User(L"Counted");
  for (const wchar_t* key : {L"", L"\\A", L"\\A\\B", L"\\Ignored", L"\\Ignored\\C"}) {
    Plant({{top.root, top.subkey + key}, L"a", L"b"});
  }
  const IgnoreList ignored({{Kind::kSubKey, top.Child(L"Ignored").Text()}});
  const KeyCounter counter(ignored, [] { return true; });
  EXPECT_EQ(counter.GetRegKeysCount(top), 3u);
  EXPECT_EQ(counter.GetNestdValCount(top), 4u);
  EXPECT_EQ(counter.GetAllRegCount(top), 5u);

  constexpr size_t kFonts = static_cast<size_t>(Category::kFonts);
  CustomScanFlags flags;
  flags.categories[kFonts] = flags.categories.back() = flags.roots[1] = true;
  ScanKeyCounts expected = {};
  expected[kFonts] = counter.FullScanKeys()[kFonts];
  expected.back() = KeyCounter::GetRegMainKeysCount({HKEY_CURRENT_USER});
  EXPECT_EQ(counter.CustomScanKeys(flags), expected);
}

TEST_F(ScanTest, DeepScanLeavesOutListedKeysWithAllBelowThemAndNothingElse) {
  const std::wstring gone = LR"(C:\Gone\a.exe)";
  Plant({{UserWindows(L"Policies"), L"Listed", gone},
         {UserWindows(L"Policies\\Below"), L"Below", gone},
         {UserWindows(L"PoliciesOld"), L"Sibling", gone},
         {User(L"Microsoft\\Tracing2\\Tracing"), L"Beside", gone},
         {User(L"Microsoft\\Tracing\\App"), L"System", gone}});
  std::vector<Search> deep;
  std::ranges::copy_if(Searches(), std::back_inserter(deep),
                       [](const Search& search) { return search.category == Category::kDeepScan; });
  const IgnoreList nothing;
  Scan scan(nothing, {}, deep);
  ASSERT_TRUE(scan.Count() && scan.Run());
  Texts names = Names(scan.problems());
  std::ranges::sort(names);
  EXPECT_EQ(names, (Texts{L"Beside", L"Sibling"}));
}

// A link back to the key itself, which a user may create in his own hive.
void LinkBack(const win::KeyPath& key, const std::wstring& name) {
  HANDLE token = nullptr;
  ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
  const win::UniqueHandle owned(token);
  uint8_t user[256];
  DWORD size = 0;
  ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, sizeof user, &size));
  wchar_t* sid = nullptr;
  ASSERT_TRUE(ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, &sid));
  const std::wstring target = L"\\REGISTRY\\USER\\" + std::wstring(sid) + L"\\" + key.subkey;
  LocalFree(sid);
  HKEY link = nullptr;
  ASSERT_EQ(RegCreateKeyExW(key.root, (key.subkey + L"\\" + name).c_str(), 0, nullptr,
                            REG_OPTION_CREATE_LINK | REG_OPTION_VOLATILE, KEY_ALL_ACCESS, nullptr,
                            &link, nullptr),
            ERROR_SUCCESS);
  const win::Unique<HKEY, RegCloseKey> owned_link(link);
  ASSERT_EQ(RegSetValueExW(link, L"SymbolicLinkValue", 0, REG_LINK,
                           reinterpret_cast<const BYTE*>(target.data()),
                           static_cast<DWORD>(target.size() * sizeof(wchar_t))),
            ERROR_SUCCESS);
}

TEST_F(ScanTest, KeyThatLinksBackToItselfIsWalkedOnce) {
  const win::KeyPath loop = User(L"Loop");
  Plant({loop.Child(L"Real"), L"Dead", LR"(C:\Gone\a.exe)"});
  LinkBack(loop, L"Back");
  LinkBack(loop, L"Again");
  const IgnoreList nothing;
  EXPECT_EQ(KeyCounter(nothing, [] { return true; }).GetRegKeysCount(loop), 3u);
  EXPECT_EQ(Names(Findings()), Texts{L"Dead"});
  win::DeleteRegTree(loop).Ignore();
}

TEST_F(ScanTest, ObeysTheIgnoreList) {
  Plant({{UserWindows(L"Run"), L"By data", LR"(C:\Gone\data.exe)"},
         {UserWindows(L"Run"), L"By name", LR"(C:\Gone\a.exe)"},
         {UserWindows(L"Run"), L"Reported", LR"(C:\Gone\a.exe)"},
         {User(L"ExampleTwo\\Deep"), L"By key", LR"(C:\Gone\a.exe)"},
         {OpenWithList(L".named"), L"By name", L"a.exe"},
         {OpenWithList(L".kept"), L"", L""}});
  const IgnoreList ignored({{Kind::kValueData, LR"(c:\gone\DATA.exe)"},
                            {Kind::kValueName, L"BY NAME"},
                            {Kind::kSubKey, LR"(hkey_current_user\software\example)"},
                            {Kind::kSubKey, OpenWithList(L".kept").Text()}});
  EXPECT_EQ(Names(Findings(ignored)), Texts{L"Reported"});
}

TEST_F(ScanTest, StopsAtTheItemInHand) {
  Plant(OneDeadEntryOfEachCategory());
  const IgnoreList nothing;
  Scan scan(nothing, [&] {
    if (scan.problems().size() == 2) scan.Stop();
  });
  ASSERT_TRUE(scan.Count());
  EXPECT_FALSE(scan.Run());
  EXPECT_EQ(scan.problems().size(), 2u);
  EXPECT_EQ(scan.progress(Category::kInstallFolders).state, CategoryProgress::State::kWaiting);
}

TEST_F(ScanTest, IgnoreListFileSurvivesDamageAndOtherScripts) {
  const std::wstring file = LR"(C:\Lists\IgnoreList.txt)";
  MakeFile(file,
           " VALUE name '/@\\' Path \r\nnonsense\r\n\r\nOther'/@\\'x\r\nSub Key'/@\\' \r\n"
           "Sub Key'/@\\'HKEY_USERS\\A'/@\\'rest\r\n");
  IgnoreList list = IgnoreList::Load(file);
  using Entries = std::vector<IgnoreList::Entry>;
  EXPECT_EQ(list.entries(),
            (Entries{{Kind::kSubKey, L"HKEY_USERS\\A"}, {Kind::kValueName, L"Path"}}));
  ASSERT_TRUE(list.Save(file));
  EXPECT_EQ(win::AsChars(*win::ReadFileBytes(file)),
            "Sub Key'/@\\'HKEY_USERS\\A\r\nValue Name'/@\\'Path\r\n");

  list = IgnoreList(Entries{{Kind::kValueData, L"C:\\\u65e5\u672c"}});
  ASSERT_TRUE(list.Save(file));
  EXPECT_EQ(IgnoreList::Load(file).entries(), list.entries());
}

}  // namespace
}  // namespace registry_cleaner
