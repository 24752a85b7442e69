/*
 * Plants values in the registry, lets the fix delete them, and checks that the backup written
 * first can bring them back, through the suite's own restore or by merging the ".reg" file with
 * regedit. A backup is a pair of files with one base path, path_: a ".reg" file and an annotated
 * file from which the items are read. Tests of a fix fill problems_ through Condemn or by hand,
 * and Fix and RestoreItems then work on that list. Others write the annotated file themselves to
 * try the reader on old, damaged or overlong lines. The last tests rewrite, list, tidy and delete
 * pairs while files are held open, changed or linked elsewhere.
 */
#include <algorithm>
#include <thread>

#include "apps/registry-cleaner/engine/backup_reader.h"
#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/engine/fix.h"
#include "apps/registry-cleaner/engine/restore.h"
#include "planting.h"
#include "random_values.h"
#include "support/driver.h"
#include "support/files.h"
#include "win/exists.h"
#include "win/launch.h"
#include "win/removal.h"
#include "win/text.h"
#include "win/walk.h"

namespace registry_cleaner {
namespace {

using Outcome = Problem::Outcome;
using win::RegValue;

// Emptied by each SetUp, so nothing in it outlives a test.
constexpr wchar_t kFolder[] = L"C:\\Backups";

// Holds what a fix needs, the base path of the pair and the list of problems, and offers both ways
// back: RestoreItems and MergeRegFile.
class BackupTest : public PlantingTest {
 protected:
  void SetUp() override {
    // Removing fails when there is no such folder yet, which is no error here. Some tests call
    // SetUp again for a new round; it renews the folder and path_ but leaves problems_ as it is,
    // so a round with other entries has to clear that list first.
    win::Remove(kFolder, {.folders = true}).Ignore();
    ASSERT_TRUE(win::CreateFolders(kFolder));
    path_ = NewBackupPath(kFolder);
  }

  // Plants the entries and takes each for a problem.
  void Condemn(const std::vector<Planted>& entries) {
    Plant(entries);
    for (const auto& [key, value] : entries) {
      // A planted OpenWithList key stands for a problem with the whole key, so its problem carries
      // an empty value; every other entry condemns just the value. The problems are added to those
      // already in the list.
      const bool whole = key.subkey.ends_with(L"OpenWithList");
      problems_.push_back({whole ? Category::kFileExtensions : Category::kDeepScan, Risk::kMedium,
                           key, whole ? RegValue{} : value});
    }
  }
  FixResult Fix() {
    // Every problem counts as checked, and the pair is written to path_.
    return FixCheckedProblems(problems_, [](size_t) { return true; }, path_, {});
  }
  std::vector<std::wstring> Lines(const wchar_t* extension) {
    // The text is split at each CR LF, so a file that ends in one gives an empty last element; the
    // expected line counts include it.
    return win::Split(*win::ReadFileText(path_ + extension), L"\r\n");
  }
  std::optional<Backup> LoadText(std::string_view content) {
    // Only the annotated file is written, although LoadBackup is given the path of the ".reg"
    // file: the items are read from the annotated one beside it.
    MakeFile(path_ + kAnnotatedExtension, content);
    return LoadBackup(path_ + kRegExtension);
  }
  void RestoreItems() {
    const auto backup = LoadBackup(path_ + kRegExtension);
    ASSERT_TRUE(backup);
    // One item for each problem is required, so a line that was lost or split fails here before
    // anything is restored.
    ASSERT_EQ(backup->items.size(), problems_.size());
    for (const BackupItem& item : backup->items) EXPECT_TRUE(RestoreRegistryKey(item));
  }
  void MergeRegFile() {
    // /S makes regedit merge the file without asking.
    ASSERT_TRUE(win::RunProgram(win::WindowsProgram(L"regedit.exe"),
                                {.arguments = {L"/S", path_ + kRegExtension}}));
  }

  std::wstring path_;
  std::vector<Problem> problems_;
};

// Expects all entries to be in the registry as planted, or none of them to be. The failure text
// gives the data in hex, since random values need not be printable.
void ExpectAll(const std::vector<Planted>& entries, bool there) {
  for (const Planted& entry : entries) {
    EXPECT_EQ(entry.IsThere(), there)
        << "type " << entry.value.type << ", name " << testing::PrintToString(entry.value.name)
        << ", data " << win::ToUtf8(win::ToHex(entry.value.data));
  }
}

TEST_F(BackupTest, WritesTheDocumentedPair) {
  Condemn({{User(L"A"), L"Path", LR"(C:\x"y)"},
           {User(L"A"), L"", L"@"},
           {User(L"A"), RegValue::Dword(L"N", 26)},
           {User(L"A"), RegValue::String(L"E", L"%a%", REG_EXPAND_SZ)}});
  ASSERT_EQ(Fix().fixed, 4u);

  const std::wstring section = LR"([HKEY_CURRENT_USER\Software\A])";
  // Each value gets a section of its own, even under the same key. In the REGEDIT4 form the
  // expandable string is given as ANSI bytes: 25,61,25 is %a%, followed by its terminating zero.
  EXPECT_EQ(Lines(kRegExtension),
            (std::vector<std::wstring>{L"REGEDIT4", section, LR"("Path"="C:\\x\"y")", section,
                                       LR"(@="@")", section, LR"("N"=dword:0000001a)", section,
                                       LR"("E"=hex(2):25,61,25,00)", L""}));
  std::vector<std::wstring> lines = Lines(kAnnotatedExtension);
  // 30 lines of header, 4 items and the empty piece after the last line end. The first item is
  // therefore at index 30, which other tests use as well.
  ASSERT_EQ(lines.size(), 35u);
  EXPECT_EQ(lines[0], L";Registry Vorlen Backup File Version 2.2.0");
  EXPECT_EQ(lines[7], L";Company Name                    : Quorvanex");
  EXPECT_EQ(lines[20], L";Windows Version          : 10.0");
  EXPECT_EQ(lines[28], L"//KeysCount = 4");
  for (std::wstring& line : lines) line = win::Replace(line, L"^_Q@Z_^", L"|");
  EXPECT_EQ(lines[30], LR"(HKEY_CURRENT_USER|Software\A|Path|C:\x"y|Medium|Deep Scan)");
  // The first @ stands for the default value, the second is its data.
  EXPECT_EQ(lines[31], LR"(HKEY_CURRENT_USER|Software\A|@|@|Medium|Deep Scan)");
  // A value that is not plain text also has its exact form: the type, 4 for a DWORD, then key,
  // name and data in hex. The key and the name are UTF-16 with the low byte first, so N is 4e00,
  // and 26 is 1a000000.
  EXPECT_EQ(lines[32],
            LR"(HKEY_CURRENT_USER|Software\A|N|0x0000001A(26)|Medium|Deep Scan|)"
            L"raw:4:53006f006600740077006100720065005c004100:4e00:1a000000;");
  // The first path is in use by now, so a new backup gets another name, even within the same
  // second.
  EXPECT_NE(NewBackupPath(kFolder), path_);
}

// Each round deletes and restores the same values twice, once by the suite's own restore and once
// by regedit, so both files of the pair are tried on every value.
TEST_F(BackupTest, RandomValuesComeBackEitherWay) {
  for (const bool beyond_code_page : {false, true}) {
    SetUp();
    problems_.clear();
    std::vector<Planted> entries;
    for (RegValue& value : RandomValues(400, L"", beyond_code_page)) {
      // The key's name holds a closing bracket and the field separator, which could end a section
      // or a field early. Its Cyrillic letter is what the REGEDIT4 form cannot hold, so the first
      // line has to name the newer form.
      entries.emplace_back(User(beyond_code_page ? L"R]\u0416 ^_Q@Z_^" : L"R\u00e9"), value);
    }
    Condemn(entries);
    ASSERT_EQ(Fix().fixed, entries.size());
    EXPECT_EQ(Lines(kRegExtension)[0] == L"REGEDIT4", !beyond_code_page);
    ExpectAll(entries, false);
    RestoreItems();
    ExpectAll(entries, true);
    ASSERT_EQ(Fix().fixed, entries.size());
    MergeRegFile();
    ExpectAll(entries, true);
  }
}

TEST_F(BackupTest, NoTextBreaksALineOrReachesAnotherKey) {
  // The text tries to break out of both files: its first lines would be a section of the ".reg"
  // file for a key named Evil, its last an annotated item for a value named Evil under Software.
  const std::wstring attack =
      L"x\r\n[HKEY_CURRENT_USER\\Software\\Evil]\r\n\"a\"=\"b\"\r\n"
      L"HKEY_CURRENT_USER^_Q@Z_^Software^_Q@Z_^Evil^_Q@Z_^b^_Q@Z_^^_Q@Z_^";
  const win::KeyPath key = User(L"Odd");
  const std::vector<Planted> entries = {
      {key, L"older", L"*_q@z_*"},
      {key, L"data", attack},
      {key, attack, L"name"},
      {User(L"Odd\nKey"), L"a", L"b"},
      {key, L"half^_Q@Z_", L"_Q@Z_^"},
      {key, L"@", L"not the default"},
      {key, L"", L" "},
      {key, L" ", L""},
      {key, L"lone \xd800", L"\xdc00"},
      {key, RegValue{L"cut", REG_SZ, {'a', 0, 'b'}}},
  };
  Condemn(entries);
  std::vector<Planted> stored;
  for (Problem& problem : problems_) {
    // The registry may store a text otherwise than it was given, as with a lone surrogate. The
    // value is therefore read back, and both the fix and the final comparison use what is really
    // there.
    problem.value = *win::ReadRegValue(problem.key, problem.value.name);
    stored.emplace_back(problem.key, problem.value);
  }
  ASSERT_EQ(Fix().fixed, entries.size());
  // 30 header lines, one line for each entry and the empty last piece: no entry with line breaks
  // took up more than its one line.
  EXPECT_EQ(Lines(kAnnotatedExtension).size(), 31 + entries.size());
  RestoreItems();
  ExpectAll(stored, true);
  MergeRegFile();
  EXPECT_FALSE(win::KeyExists(User(L"Evil")));
  EXPECT_FALSE(win::ReadRegValue({HKEY_CURRENT_USER, L"Software"}, L"Evil"));
}

TEST_F(BackupTest, WholeKeyComesBackWithItsDefaultValueAndNoOther) {
  const Planted with_default{OpenWithList(L".a"), RegValue::Dword(L"", 7)};
  const win::KeyPath bare = OpenWithList(L".b");
  Condemn({with_default, {bare, L"", L""}});
  // Takes the default value away again, so that the second key exists without any value. After a
  // restore it must have none either, not an empty default one.
  ASSERT_TRUE(win::DeleteRegValue(bare, L""));
  for (const bool by_editor : {false, true}) {
    ASSERT_EQ(Fix().fixed, 2u);
    EXPECT_FALSE(win::KeyExists(bare) || win::KeyExists(with_default.key));
    by_editor ? MergeRegFile() : RestoreItems();
    EXPECT_TRUE(with_default.IsThere());
    EXPECT_TRUE(win::Key::Open(bare)->Values().empty());
  }
}

// A whole key whose backup line just fits is deleted and comes back whole. With one byte more of
// its default value the line would leave too little room below the reader's limit, so that key
// stays; the others go.
TEST_F(BackupTest, AWholeKeyStaysWhenItsBackupLineWouldBeTooLong) {
  const auto huge = [](size_t size) {
    return Planted{OpenWithList(L".a"), RegValue{L"", REG_BINARY, win::Bytes(size, 7)}};
  };
  // Each byte more adds two digits to the line.
  Condemn({huge(1)});
  ASSERT_EQ(Fix().fixed, 1u);
  // The first round measures the line for one byte of data. Every further byte takes two
  // characters, so the room left is halved: 5 characters of room would allow 1 + 5 / 2 = 3 bytes
  // and leave one character unused.
  const size_t fitting = 1 + (kLongestFixLine - Lines(kAnnotatedExtension).at(30).size()) / 2;
  for (const size_t size : {fitting, fitting + 1}) {
    SCOPED_TRACE(size);
    SetUp();
    problems_.clear();
    const bool fits = size == fitting;
    const std::vector<Planted> entries = {huge(size), {OpenWithList(L".b"), L"", L"small"}};
    Condemn(entries);
    const FixResult result = Fix();
    EXPECT_EQ(result.fixed, fits ? 2u : 1u);
    EXPECT_EQ(result.failed, fits ? 0u : 1u);
    // The overlong key has to be still there after the fix, while the small one beside it goes in
    // both rounds.
    EXPECT_EQ(entries[0].IsThere(), !fits);
    EXPECT_FALSE(win::KeyExists(entries[1].key));
    if (fits) {
      // Two characters more would pass the limit, which shows that `fitting` really is the largest
      // size that fits.
      EXPECT_GT(Lines(kAnnotatedExtension).at(30).size() + 2, kLongestFixLine);
    }
    const auto backup = LoadBackup(path_ + kRegExtension);
    ASSERT_TRUE(backup);
    ASSERT_EQ(backup->items.size(), fits ? 2u : 1u);
    for (const BackupItem& item : backup->items) {
      EXPECT_FALSE(item.damaged);
      EXPECT_TRUE(RestoreRegistryKey(item));
    }
    ExpectAll(entries, true);
  }
}

TEST_F(BackupTest, NothingIsDeletedWithoutABackup) {
  const std::vector<Planted> entries = {{User(L"A"), L"a", L"1"}, {OpenWithList(L".a"), L"", L"2"}};
  Condemn(entries);
  for (const wchar_t* blocked : {kRegExtension, kAnnotatedExtension}) {
    SetUp();
    // A folder where the file should go makes writing it fail, each file of the pair in turn.
    // SetUp starts every round with an empty folder, and the problems stay, since nothing was
    // deleted.
    ASSERT_TRUE(win::CreateFolders(path_ + blocked));
    const FixResult result = Fix();
    EXPECT_FALSE(result.backup);
    EXPECT_EQ(result.failed, 2u);
    // Only the blocking folder is left: the other half of the pair must not remain alone.
    EXPECT_EQ(win::ListFolder(kFolder)->size(), 1u);
    ExpectAll(entries, true);
  }
}

TEST_F(BackupTest, FailedRewriteLeavesTheOldPair) {
  const BackupItem item = BackupItem::For(L"HKEY_CURRENT_USER", {L"A"}, L"Low", L"Fonts");
  ASSERT_TRUE(DoBackUP(path_, std::span(&item, 1), {}));
  const win::Bytes annotated = win::ReadFileBytes(path_ + kAnnotatedExtension).value_or({});
  // Read-only, the ".reg" file cannot be replaced. The annotated file must then still have its old
  // bytes, or the two would describe different backups.
  ASSERT_TRUE(win::SetAttributes(path_ + kRegExtension, FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(DoBackUP(path_, {}, {}));
  EXPECT_EQ(win::ReadFileBytes(path_ + kAnnotatedExtension).value_or({}), annotated);
  // Made writable again so that the next SetUp can remove it.
  win::SetAttributes(path_ + kRegExtension, FILE_ATTRIBUTE_NORMAL).Ignore();
}

TEST_F(BackupTest, AHalfWrittenPairIsNeverListedAndTheNextBackupClearsIt) {
  const BackupItem item = BackupItem::For(L"HKEY_CURRENT_USER", {L"A"}, L"Low", L"Fonts");
  ASSERT_TRUE(DoBackUP(path_, std::span(&item, 1), {}));
  const std::wstring whole = path_ + kRegExtension;
  const std::wstring half = NewBackupPath(kFolder);
  MakeFile(win::JoinPath(kFolder, L"exported.reg"));
  // What a fix does in between: the ".reg" file is being written, and the annotated one is there.
  const win::Process writer = *win::StartProgram(
      L"C:\\Tests\\echo_arguments.exe", {.arguments = {L"/hold", half + kRegExtension, L"x"}});
  const win::ScopeExit end([&] { writer.Terminate().Ignore(); });
  support::WaitUntil([&] { return win::IsBeingWritten(half + kRegExtension); }, "the write");
  MakeFile(half + kAnnotatedExtension);
  const auto listed = [] {
    std::vector<std::wstring> paths;
    for (const BackupFile& backup : TidyAndListBackups(kFolder)) paths.push_back(backup.path);
    return paths;
  };
  const std::wstring exported = win::JoinPath(kFolder, L"exported.reg");
  // A ".reg" file alone is not the suite's, and is listed like the others.
  EXPECT_EQ(listed(), (std::vector{whole, exported}));
  // Listing also tidies, but a pair whose ".reg" file is still being written belongs to someone,
  // so its annotated file has to stay.
  EXPECT_TRUE(win::IsFile(half + kAnnotatedExtension));

  ASSERT_TRUE(writer.Terminate());
  writer.Wait();
  // With the writer gone, the half pair is abandoned, and writing any other backup clears both of
  // its files. The exported file, which has no annotated one, stays.
  ASSERT_TRUE(DoBackUP(path_, std::span(&item, 1), {}));
  std::vector<std::wstring> left;
  for (const win::FileInfo& file : *win::ListFolder(kFolder)) left.push_back(file.path);
  std::ranges::sort(left);
  EXPECT_EQ(left, (std::vector<std::wstring>{path_ + kAnnotatedExtension, whole, exported}));
  EXPECT_EQ(listed(), (std::vector{whole, exported}));
}

TEST_F(BackupTest, WhatChangedSinceTheScanStays) {
  const win::KeyPath key = User(L"A");
  // The list has to match the outcomes below by position. The value listed twice is already gone
  // when its second entry comes up, and like the one removed beforehand it counts as fixed,
  // because what was asked for is true.
  Condemn({{key, L"twice", L"1"},
           {key, L"twice", L"1"},
           {key, L"gone", L"2"},
           {key, L"repaired", L"3"},
           {OpenWithList(L".a"), L"", L""},
           {key, L"unchecked", L"4"}});
  ASSERT_TRUE(win::DeleteRegValue(key, L"gone"));
  // One value gets new data and the whole key gets a value it did not have at the scan. Neither is
  // what was condemned any more, so both are kept and count as failed.
  const std::vector<Planted> changed = {{key, L"repaired", L"new"},
                                        {OpenWithList(L".a"), L"a", L"b"}};
  Plant(changed);

  // Entries 0 to 4 are checked and entry 5 is not: 3 fixed, 2 failed and 1 skipped.
  const FixResult result = FixCheckedProblems(problems_, [](size_t i) { return i < 5; }, path_, {});
  std::vector<Outcome> outcomes;
  for (const Problem& problem : problems_) outcomes.push_back(problem.outcome);
  using enum Problem::Outcome;
  EXPECT_EQ(outcomes, (std::vector{kFixed, kFixed, kFixed, kFailed, kFailed, kSkipped}));
  EXPECT_EQ(std::tuple(result.fixed, result.failed, result.skipped), std::tuple(3u, 2u, 1u));
  ExpectAll(changed, true);
  EXPECT_TRUE(win::ReadRegValue(key, L"unchecked"));
}

TEST_F(BackupTest, ClassValueIsSavedUnderTheHiveThatHoldsIt) {
  // HKEY_CLASSES_ROOT shows the classes of the machine and of the user merged, so both problems
  // name the same key there. The backup has to name the hive that really holds each value, or a
  // restore could put it into the other.
  const Planted machines{Machine(L"Classes\\Both"), L"Machine", L"1"};
  const Planted users{User(L"Classes\\Both"), L"User", L"2"};
  Plant({machines, users});
  for (const Planted& entry : {machines, users}) {
    problems_.push_back(
        {Category::kActiveX, Risk::kHigh, {HKEY_CLASSES_ROOT, L"Both"}, entry.value});
  }
  ASSERT_EQ(Fix().fixed, 2u);
  ExpectAll({machines, users}, false);
  RestoreItems();
  ExpectAll({machines, users}, true);
  EXPECT_EQ(LoadBackup(path_ + kRegExtension)->items[0].root, L"HKEY_LOCAL_MACHINE");
}

TEST_F(BackupTest, ReadsOlderAndDamagedFiles) {
  // There is no file at all yet. The next two have no item: one is empty, one has a header that
  // declares none.
  EXPECT_FALSE(LoadBackup(path_ + kRegExtension));
  EXPECT_FALSE(LoadText(""));
  EXPECT_FALSE(LoadText(";header\r\n//KeysCount = 0\r\n"));
  EXPECT_FALSE(LoadText("plain\r\nHKEY_USERS^_Q@Z_^a\r\n"));
  // Nothing but line ends, or a comment beyond the limit; a first line beyond it is judged by its
  // start alone.
  EXPECT_FALSE(LoadText(std::string(3 * win::TextReader::kPieceBytes, '\n')));
  EXPECT_FALSE(LoadText(";" + std::string(BackupReader::kLongestLine, 'c') + "\r\n\r\n"));
  EXPECT_FALSE(LoadText("HKEY" + std::string(BackupReader::kLongestLine, 'c') +
                        "^_Q@Z_^a\r\nHKEY_USERS^_Q@Z_^a\r\n"));

  const win::KeyPath key = User(L"Read");
  Plant({key, L"kept", L"whole"});
  // The older form has a first line of its own, accepts the separator in either case and with
  // stars, and allows blanks around the @ that stands for the default value.
  auto backup = LoadText("Removed\r\n 'x\r\nHKEY_CURRENT_USER\\Software\\Read*_q@z_* @ *_Q@Z_*old");
  ASSERT_TRUE(backup && backup->format == Backup::Format::kOlder);
  EXPECT_TRUE(RestoreRegistryKey(backup->items.at(0)));
  EXPECT_EQ(*win::ReadRegString(key, L""), L"old");
  // Deletes just the default value that was restored, so the planted one is the only value left
  // under the key.
  EXPECT_TRUE(DeleteRegistryEntry(backup->items.at(0)));
  EXPECT_EQ(win::Key::Open(key)->Values().size(), 1u);

  backup = LoadText(win::ToAnsi(
      win::Replace(L"HKEY_CURRENT_USER|Software\\Read|kept|wh\r\n"
                   L"HKEY_CURRENT_USER|Software\\Read|kept|x|Low|Fonts|raw:1:5300:6b00:78\r\n"
                   L"HKEY_CURRENT_USER|Software\\Read\\Gone|a|b|Low|Fonts\r\n"
                   L"hkey_current_user|Software\\Read|kept|x|Low|Fonts\r\n"
                   L"HKEY without separator\r\nnot an item\r\n",
                   L"|", kFieldSeparator)));
  ASSERT_TRUE(backup);
  EXPECT_EQ(backup->items.size(), 5u);
  EXPECT_EQ(backup->missing_fields, (std::vector{3, 3}));
  // None of the five may be restored: the value that exists keeps its data, and a value whose key
  // is missing does not bring that key into being.
  for (const BackupItem& item : backup->items) EXPECT_FALSE(RestoreRegistryKey(item));
  EXPECT_EQ(*win::ReadRegString(key, L"kept"), L"whole");
  EXPECT_FALSE(win::KeyExists(key.Child(L"Gone")));
}

// Lines may end in CR LF, CR or LF; the count is known once the opening has passed its line.
TEST_F(BackupTest, TheReaderGivesOneItemAtATime) {
  MakeFile(path_ + kAnnotatedExtension,
           win::ToAnsi(win::Replace(L"; header\r\n//KeysCount = 2\rHKEY_USERS|a|b|c|Low|Fonts\n"
                                    L"; between\r\n\r\nHKEY_USERS|d|e|f|High|Fonts",
                                    L"|", kFieldSeparator)));
  auto reader = BackupReader::Open(path_ + kRegExtension);
  ASSERT_TRUE(reader && reader->format() == Backup::Format::kCurrent);
  // The count is known before the first item is asked for, and the reader has not lost the item
  // that follows it after a lone CR.
  EXPECT_EQ(reader->declared_count(), 2);
  std::vector<std::wstring> sub_keys;
  while (const auto parsed = reader->Next()) sub_keys.push_back(parsed->item.sub_key);
  EXPECT_EQ(sub_keys, (std::vector<std::wstring>{L"a", L"d"}));
}

// A line beyond the limit is read a piece at a time, asking between pieces whether to go on, and
// becomes a damaged item of what its start holds; the next line is read as it stands. Whole fields
// or not, such an item is never restored.
TEST_F(BackupTest, ALineBeyondTheLimitIsDamagedAndTheNextIsRead) {
  const Planted kept{User(L"Long"), L"a", L"kept"};
  Plant(kept);
  // The helper below builds a line for the same key and value name each time, so the items can
  // only be told apart by their data.
  const std::string separator = win::ToAnsi(kFieldSeparator);
  const auto item = [&](std::string_view data, std::string_view rest) {
    return "HKEY_CURRENT_USER" + separator + "Software\\Long" + separator + "a" + separator +
           std::string(data) + std::string(rest) + "\r\n";
  };
  const std::string tail = separator + "Low" + separator + "Fonts";
  // As long as the limit by itself, so a line that holds it goes beyond the limit wherever it is
  // put.
  const std::string huge(BackupReader::kLongestLine, 'L');
  const struct {
    std::string line;
    int missing_fields;
  } kCases[] = {
      {item(huge, tail), 2},
      // Its description alone lies beyond the limit.
      {item("x", separator + "Low" + separator + huge), 1},
      // Nothing of it is missing but the end of its exact form.
      {item("x", tail + separator + "raw:1:" + huge + ";"), 1},
  };
  for (const auto& [line, missing_fields] : kCases) {
    MakeFile(path_ + kAnnotatedExtension,
             ";header\r\n" + line + item("ordinary", tail) + item("last", tail));
    int asked = 0;
    // The callback never says stop; it just counts how often it is asked, at least once for each
    // full piece of the long text.
    const auto backup = LoadBackup(path_ + kRegExtension, [&] { return ++asked > 0; });
    ASSERT_TRUE(backup);
    EXPECT_GE(asked, static_cast<int>(huge.size() / win::TextReader::kPieceBytes));
    ASSERT_EQ(backup->items.size(), 3u);
    EXPECT_TRUE(backup->items[0].damaged);
    EXPECT_EQ(backup->missing_fields.size(), static_cast<size_t>(missing_fields));
    // The value is in the registry with other data, so a restore from the cut line would be seen
    // here.
    EXPECT_FALSE(RestoreRegistryKey(backup->items[0]));
    EXPECT_EQ(*win::ReadRegString(kept.key, L"a"), L"kept");
    EXPECT_EQ(backup->items[1].value_data, L"ordinary");
    EXPECT_EQ(backup->items[2].value_data, L"last");
    EXPECT_FALSE(backup->items[1].damaged);
  }
  // Told to stop in the middle of the line, it gives nothing.
  int asked = 0;
  EXPECT_FALSE(LoadBackup(path_ + kRegExtension, [&] { return ++asked < 5; }));
}

// A rewrite takes a damaged item over from both old files as it stands there, in the form of each
// file, or writes nothing at all: when its section could belong to another item, when a section
// belongs to none, when a section written anew would drop lines, when the annotated file is no
// longer the one that was read, and when the new text would not fit the old form.
TEST_F(BackupTest, ARewriteCarriesDamagedItemsOrLeavesThePair) {
  // Builds one annotated line without its line end, so that each case can choose how its lines end
  // or leave the last one unended. A bar in `rest` starts another field.
  const auto item = [](std::string_view key, std::string_view name, std::string_view rest) {
    return win::ToUtf8(
        win::Replace(win::FromUtf8("HKEY_CURRENT_USER|Software\\" + std::string(key) + "|" +
                                   std::string(name) + "|" + std::string(rest)),
                     L"|", kFieldSeparator));
  };
  const auto section = [](std::string_view key, std::string_view value) {
    return "[HKEY_CURRENT_USER\\Software\\" + std::string(key) + "]\r\n" + std::string(value) +
           "\r\n";
  };
  const auto utf16 = [](std::string_view text) {
    const win::Bytes bytes = win::EncodeUtf16(win::FromUtf8(text));
    return std::string(bytes.begin(), bytes.end());
  };
  // The data alone is as long as the limit, so the line is cut when read. Its section below holds
  // just 100 letters: the two files need not agree on the data for the item to be carried.
  const std::string cut = item("Cut", "a", std::string(BackupReader::kLongestLine, 'L') + "|x");
  // All fields are there, but zz is no hex, so the exact form cannot be read and the item counts
  // as damaged.
  const std::string garbled = item("G", "g", "x|Low|Fonts|raw:1:zz;");
  const std::string cut_section = section("Cut", "\"a\"=\"" + std::string(100, 'L') + "\"");
  const std::string ordinary = item("O", "o", "b|Low|Fonts");
  const std::string ordinary_section = section("O", "\"o\"=\"b\"");
  // A line of the reader's limit is read whole and written anew; one byte more, and it is carried.
  const auto at_limit = [&](int beyond) {
    const std::string tail = item("", "", "|Low|Fonts").substr(item("", "", "").size());
    std::string line = item("Edge", "a", "|Low|Fonts");
    const std::string data(BackupReader::kLongestLine + beyond - line.size(), 'L');
    line.insert(line.size() - tail.size(), data);
    return std::pair(line + "\r\n" + garbled + "\r\n",
                     "REGEDIT4\r\n" + section("Edge", "\"a\"=\"" + data + "\"") +
                         section("G", "\"g\"=hex(1):78,00"));
  };
  const struct {
    const char* name;
    std::string annotated, reg;
    bool carried;
  } kCases[] = {
      {"cut and garbled", cut + "\r\n" + garbled + "\r\n" + ordinary + "\r\n",
       "REGEDIT4\r\n" + cut_section + section("G", "\"g\"=hex(1):78,00") + ordinary_section, true},
      {"one the .reg file lacks", garbled + "\r\n" + ordinary + "\n",
       "REGEDIT4\r\n" + ordinary_section, true},
      {"lines ended by CR alone", cut + "\r" + ordinary + "\r",
       "REGEDIT4\r\n" + cut_section + ordinary_section, true},
      {"a byte below the limit", at_limit(-1).first, at_limit(-1).second, true},
      {"at the limit", at_limit(0).first, at_limit(0).second, true},
      {"a byte beyond it", at_limit(1).first, at_limit(1).second, true},
      {"the last section unended", ordinary + "\r\n" + cut,
       "REGEDIT4\r\n" + ordinary_section + cut_section.substr(0, cut_section.size() - 2), true},
      {"UTF-16 and UTF-8", "\xEF\xBB\xBF" + item("\xC3\xA9\xD0\x96", "a", "x") + "\r\n" + ordinary,
       utf16("Windows Registry Editor Version 5.00\r\n" +
             section("\xC3\xA9\xD0\x96", "\"a\"=\"1\"") + ordinary_section),
       true},
      {"a section two items could own", garbled + "\r\n" + item("G", "g", "y|Low|Fonts"),
       "REGEDIT4\r\n" + section("G", "\"g\"=\"y\""), false},
      {"a section no item owns", garbled, "REGEDIT4\r\n" + section("Other", "\"g\"=\"y\""), false},
      {"a new key beyond the old form",
       "\xEF\xBB\xBF" + garbled + "\r\n" + item("\xD0\x96", "a", "b|Low|Fonts"),
       "REGEDIT4\r\n" + section("G", "\"g\"=\"x\""), false},
      // An older build wrote a line break of the data as it was, in both files.
      {"data broken over lines",
       item("B", "b", "one") + "\r\n" +
           win::ToAnsi(win::Replace(L"two|Low|Fonts\r\n", L"|", kFieldSeparator)) + ordinary +
           "\r\n",
       "REGEDIT4\r\n" + section("B", "\"b\"=\"one\r\ntwo\"") + ordinary_section, true},
      {"data broken by a lone CR before HKEY",
       item("B", "b", "one") + "\r" +
           win::ToAnsi(win::Replace(L"HKEY two|Low|Fonts\r\n", L"|", kFieldSeparator)) + ordinary,
       "REGEDIT4\r\n" + section("B", "\"b\"=\"one\rHKEY two\"") + ordinary_section, true},
      // Lines that no section line begins: regenerating the section they follow would drop them.
      {"a section behind a blank", ordinary + "\r\n" + cut,
       "REGEDIT4\r\n" + ordinary_section + " " + cut_section, false},
      {"a section behind a byte-order mark", ordinary + "\r\n" + cut,
       utf16("Windows Registry Editor Version 5.00\r\n" + ordinary_section + "\xEF\xBB\xBF" +
             cut_section),
       false},
      {"a line before the first section", cut + "\r\n" + ordinary,
       "REGEDIT4\r\n\"a\"=\"L\"\r\n" + ordinary_section, false},
  };
  for (const auto& [name, annotated, reg, carried] : kCases) {
    MakeFile(path_ + kAnnotatedExtension, annotated);
    MakeFile(path_ + kRegExtension, reg);
    const std::optional<Backup> backup = LoadBackup(path_ + kRegExtension);
    ASSERT_TRUE(backup) << name;
    // A copy, because a successful rewrite leaves the digest of the new pair in it. That is why
    // the second call below can pass the same variable.
    uint64_t digest = backup->digest;
    const win::Status status = RewriteBackup(path_, backup->items, digest, {});
    // The same rows may be written again, from the new pair.
    if (status) {
      EXPECT_TRUE(RewriteBackup(path_, backup->items, digest, {})) << name;
    }
    const std::string new_annotated = support::Content(path_ + kAnnotatedExtension);
    const std::string new_reg = support::Content(path_ + kRegExtension);
    if (!carried) {
      EXPECT_EQ(status, kCannotCarry) << name;
      // Refusing has to leave both files byte for byte as they were, not just loadable.
      EXPECT_TRUE(new_annotated == annotated && new_reg == reg) << name;
      continue;
    }
    EXPECT_TRUE(status) << name;
    // The rows' text is written anew, so the regenerated ".reg" file is the old one.
    const bool ended = reg.ends_with('\n') || reg.ends_with(std::string("\n\0", 2));
    EXPECT_TRUE(new_reg == reg + (ended ? "" : "\r\n")) << name;
    // Each line as it stood: a damaged item's lines with their own ends, the others ended by CR LF.
    std::string items;
    size_t item_at = 0;
    bool carried_line = false;
    // Builds the expected items from the old text, past its three-byte mark if it has one. `ends`
    // is 2 for CR LF, 1 for a lone CR or LF and 0 at the end of the file. A line that begins with
    // HKEY moves on to the next item; any other belongs to the item before it and shares its
    // treatment.
    for (size_t at = annotated.starts_with("\xEF") ? 3 : 0; at < annotated.size();) {
      const size_t end = std::min(annotated.find_first_of("\r\n", at), annotated.size());
      const std::string_view line = std::string_view(annotated).substr(at, end - at);
      const size_t ends = annotated.compare(end, 2, "\r\n") == 0 ? 2 : end < annotated.size();
      if (line.starts_with("HKEY")) carried_line = backup->items[item_at++].damaged;
      items += line;
      items += carried_line && ends > 0 ? annotated.substr(end, ends) : "\r\n";
      at = end + ends;
    }
    // Only the end is compared, because the rewrite puts a header of its own before the items.
    EXPECT_TRUE(new_annotated.ends_with(items)) << name;
    EXPECT_EQ(new_annotated.starts_with("\xEF\xBB\xBF"), annotated.starts_with("\xEF")) << name;
    EXPECT_EQ(LoadBackup(path_ + kRegExtension)->items.size(), backup->items.size()) << name;
  }

  // The ".reg" file cannot follow the new annotated one, or the annotated file is no longer the one
  // that was read: ahead of its items, in place with the same size and keys, or in the middle of
  // the rewrite. The old pair, or what was put in its place, stays as it was.
  const std::string annotated = cut + "\r\n" + ordinary + "\r\n";
  const std::string reg = "REGEDIT4\r\n" + cut_section + ordinary_section;
  MakeFile(path_ + kAnnotatedExtension, annotated);
  MakeFile(path_ + kRegExtension, reg);
  const std::optional<Backup> read = LoadBackup(path_ + kRegExtension);
  const std::vector<BackupItem>& items = read->items;
  uint64_t digest = read->digest;
  {
    // Others may still read the file but not write or replace it, so the rewrite fails after it
    // was able to read all it needs.
    const support::HeldOpen held(path_ + kRegExtension, FILE_SHARE_READ);
    EXPECT_FALSE(RewriteBackup(path_, items, digest, {}));
  }
  EXPECT_TRUE(support::Content(path_ + kAnnotatedExtension) == annotated);
  EXPECT_TRUE(support::Content(path_ + kRegExtension) == reg);
  // No temporary file may stay behind from the failed attempt.
  EXPECT_EQ(win::ListFolder(kFolder)->size(), 2u);
  std::string in_place = annotated;
  // The fields before the data take 51 bytes, so byte 100 is one of the many letters L. Size, keys
  // and names stay the same, and only the digest can tell the difference.
  in_place[100] = 'M';
  for (const std::string& changed : {ordinary + "\r\n" + annotated, in_place}) {
    MakeFile(path_ + kAnnotatedExtension, changed);
    EXPECT_EQ(RewriteBackup(path_, items, digest, {}), kCannotCarry);
    EXPECT_TRUE(support::Content(path_ + kAnnotatedExtension) == changed);
    EXPECT_TRUE(support::Content(path_ + kRegExtension) == reg);
  }
  // Nor can anyone write to the old files once the rewrite has looked at them, as it has when it
  // writes beside them: what is carried over is what was looked at.
  const std::string long_reg = "REGEDIT4\r\n" +
                               section("Cut", "\"a\"=\"" + std::string(40 << 20, 'L') + "\"") +
                               ordinary_section;
  MakeFile(path_ + kAnnotatedExtension, annotated);
  MakeFile(path_ + kRegExtension, long_reg);
  // Waits until the rewrite is writing, then tries to change one byte in each old file. Opening,
  // seeking and writing would all have to succeed for the expectation to fail.
  std::thread change([&] {
    while (!win::IsBeingWritten(path_ + kAnnotatedExtension)) Sleep(0);
    for (const wchar_t* extension : {kAnnotatedExtension, kRegExtension}) {
      win::Result<win::File> file = win::File::Open(path_ + extension, win::File::Mode::kReadWrite);
      EXPECT_FALSE(file && file->Seek(100) && file->Write(win::AsBytes("M")));
    }
  });
  // The digest from the first read is still good here: the old annotated text is back in place,
  // and the refused rewrites left the digest as it was.
  EXPECT_TRUE(RewriteBackup(path_, items, digest, {}));
  // Joined before the files are looked at, so that no late attempt can come after the comparison.
  change.join();
  EXPECT_TRUE(support::Content(path_ + kAnnotatedExtension).ends_with(annotated));
  EXPECT_TRUE(support::Content(path_ + kRegExtension) == long_reg);
}

// Wine passes a host's link to a file off as that file. Rewritten, such a pair becomes plain files;
// a half pair of links is never cleared, nor a pair of them deleted, through them.
TEST_F(BackupTest, HostsLinksInTheBackupFolderLeaveTheirTargetsAlone) {
  // The targets are in a folder outside the backups, and their contents are compared at the very
  // end, after every step that might have reached them through a link.
  const support::TempTree keep;
  const std::string annotated =
      win::ToAnsi(win::Replace(L"HKEY_CURRENT_USER|Software\\G|g|x|Low|Fonts|raw:1:zz;\r\n"
                               L"HKEY_CURRENT_USER|Software\\O|o|b|Low|Fonts\r\n",
                               L"|", kFieldSeparator));
  const std::string reg = "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\O]\r\n\"o\"=\"b\"\r\n";
  const std::wstring users_annotated = keep.Write(L"user.qzreg", annotated);
  const std::wstring users_reg = keep.Write(L"user.reg", reg);
  const std::wstring alone = keep.Write(L"alone.txt", "user's");
  support::PlantLink(path_ + kAnnotatedExtension, users_annotated);
  support::PlantLink(path_ + kRegExtension, users_reg);
  std::optional<Backup> backup = LoadBackup(path_ + kRegExtension);
  ASSERT_TRUE(backup);
  EXPECT_TRUE(RewriteBackup(path_, backup->items, backup->digest, {}));
  EXPECT_TRUE(support::Content(path_ + kAnnotatedExtension).ends_with(annotated));
  EXPECT_TRUE(support::Content(path_ + kRegExtension) == reg);

  const std::wstring linked = win::JoinPath(kFolder, L"Backup (2001-01-01 01,01,01)");
  support::PlantLink(linked + kAnnotatedExtension, alone);
  // The linked annotated file has no ".reg" file, which makes it half a pair, and only the whole
  // pair is listed. Both this listing and the next backup have the chance to clear it.
  EXPECT_EQ(TidyAndListBackups(kFolder).size(), 1u);
  const BackupItem item = BackupItem::For(L"HKEY_CURRENT_USER", {L"A"}, L"Low", L"Fonts");
  EXPECT_TRUE(DoBackUP(NewBackupPath(kFolder), std::span(&item, 1), {}));
  // Completes the linked pair. Deleting it is refused with kNotAsListed, and it stays in the list.
  support::PlantLink(linked + kRegExtension, users_reg);
  const std::optional<BackupLeft> left = DeleteBackup(linked + kRegExtension);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->file, linked + kRegExtension);
  EXPECT_EQ(left->why, win::Status(win::kNotAsListed));
  EXPECT_TRUE(left->listed);
  EXPECT_EQ(support::Content(alone), "user's");
  EXPECT_TRUE(support::Content(users_annotated) == annotated);
  EXPECT_TRUE(support::Content(users_reg) == reg);
  // A pair of plain files still goes.
  EXPECT_EQ(DeleteBackup(path_ + kRegExtension), std::nullopt);
  EXPECT_FALSE(win::Exists(path_ + kAnnotatedExtension));
}

TEST_F(BackupTest, ListsAndDeletesPairs) {
  const std::wstring pair = LR"(C:\Backups\Backup (2026-12-16 15,04,05))";
  MakeFile(pair + kRegExtension, std::string(2560, 'x'));
  MakeFile(pair + kAnnotatedExtension);
  const std::vector<BackupFile> backups = ListBackups(kFolder);
  ASSERT_EQ(backups.size(), 1u);
  // The date is taken from the name, where commas stand for the colons that a file name cannot
  // have. 2560 bytes are 2.5 KB, shown as 2, and 1536000 bytes are 1.4648 MB, shown as 1.46.
  EXPECT_EQ(backups[0].DateText(), L"2026/12/16 15:04:05");
  EXPECT_EQ(backups[0].SizeText(), L"2 KB");
  EXPECT_EQ((BackupFile{L"a.reg", 1536000}.SizeText()), L"1.46 MB");
  // A ".reg" file that another program holds keeps the pair listed; an annotated file that it
  // holds stays alone, and goes with the next list.
  {
    const auto held = win::File::Open(backups[0].path, win::File::Mode::kReadWrite);
    const std::optional<BackupLeft> left = DeleteBackup(backups[0].path);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->file, backups[0].path);
    EXPECT_EQ(left->why, win::Status(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(left->listed);
    // The ".reg" file is deleted first, so when that fails the annotated one has not been touched
    // and the pair is still whole.
    EXPECT_TRUE(win::IsFile(pair + kAnnotatedExtension));
  }
  {
    const auto held = win::File::Open(pair + kAnnotatedExtension, win::File::Mode::kReadWrite);
    const std::optional<BackupLeft> left = DeleteBackup(backups[0].path);
    ASSERT_TRUE(left);
    EXPECT_EQ(left->file, pair + kAnnotatedExtension);
    // With its ".reg" file gone the backup is out of the list, though one file is left; the
    // tidying below removes that once it is no longer held.
    EXPECT_FALSE(left->listed);
    EXPECT_FALSE(win::Exists(backups[0].path));
  }
  EXPECT_TRUE(TidyAndListBackups(kFolder).empty());
  EXPECT_TRUE(win::ListFolder(kFolder)->empty());
}

}  // namespace
}  // namespace registry_cleaner
