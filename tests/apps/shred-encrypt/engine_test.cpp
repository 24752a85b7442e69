#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "apps/shred-encrypt/cloak/file_cipher.h"
#include "apps/shred-encrypt/grinder/wipe.h"
#include "apps/shred-encrypt/grinder/wipe_list.h"
#include "apps/shred-encrypt/grinder/wipe_options.h"
#include "apps/shred-encrypt/large_file_handler.h"
#include "support/files.h"
#include "win/file.h"
#include "win/listing.h"
#include "win/path.h"
#include "win/text.h"

namespace shred {
namespace {

using support::Names;

win::Bytes StreamOf(const wchar_t* password, size_t length) {
  static const SineCipher cipher;
  win::Bytes zeros(length);
  cipher.KeyFor(password, Direction::kEncrypt).Apply(zeros);
  return zeros;
}

// These bytes are the .ecp format. If this fails, users' files no longer decrypt.
TEST(Cipher, KeyStreamNeverChanges) {
  const win::Bytes stream = StreamOf(L"Vorlen", 50'007);
  const std::span bytes(stream);
  EXPECT_EQ(win::ToHex(bytes.first(8)), L"9c6b34c6194e5493");
  EXPECT_EQ(win::ToHex(bytes.subspan(49'991, 8)), L"52dbdd85d99e2f94");
  EXPECT_EQ(win::ToHex(bytes.last(8)), win::ToHex(bytes.first(8)));
  EXPECT_EQ(win::ToHex(StreamOf(L"p\u00E4ssw\u00F6rd \u5BC6\u7801 12345", 8)), L"b966144e0a0ee4ff");
}

TEST(Cipher, EveryCharacterOfAPasswordCounts) {
  for (const size_t length : {1, 8, 12, 40}) {
    const std::wstring password(length, L'\u5BC6');
    for (size_t i = 0; i < length; ++i) {
      std::wstring other = password;
      other[i] = L'\u7801';
      EXPECT_NE(HashPassword(other), HashPassword(password)) << length << " " << i;
    }
  }
}

TEST(Cipher, RandomPasswordsComeFromTheAlphabetAndNoneLeavesTheBytes) {
  constexpr std::wstring_view kAlphabet =
      L"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ@#-_&$%";
  std::set<std::wstring> drawn;
  for (int i = 0; i < 200; ++i) {
    // Twelve characters, since small constants gave every such password the key scale 0.
    const std::wstring password = RandomPassword(12);
    ASSERT_EQ(password.size(), 12u);
    EXPECT_EQ(password.find_first_not_of(kAlphabet), std::wstring::npos) << password;
    EXPECT_LT(std::ranges::count(StreamOf(password.c_str(), 64), 0), 32) << password;
    drawn.insert(password);
  }
  EXPECT_EQ(drawn.size(), 200u);
  EXPECT_EQ(RandomPassword(0), L"");
  EXPECT_EQ(RandomPassword(-1), L"");
}

TEST(Cipher, FailedOrAbandonedRunChangesNothing) {
  const support::TempTree tree;
  const std::wstring source = tree.Write(L"a.txt", "plain");
  const std::wstring target = tree.Write(L"b.txt", "older");
  const KeyStream key = SineCipher().KeyFor(L"x", Direction::kEncrypt);

  EXPECT_TRUE(CipherFile(tree / L"missing", target, key).NotFound());
  const auto give_up = [](const Progress&) { return false; };
  EXPECT_FALSE(CipherFile(source, source, key, give_up));
  EXPECT_FALSE(CipherFile(source, tree / L"new.ecp", key, give_up)) << "leaves no part behind";
  {
    const support::HeldOpen busy(target);
    EXPECT_FALSE(CipherFile(source, target, key));
    EXPECT_FALSE(CipherFile(target, source, key));
  }
  support::Must(win::SetAttributes(target, FILE_ATTRIBUTE_READONLY));
  EXPECT_FALSE(CipherFile(source, target, key));
  EXPECT_FALSE(CipherFile(target, target, key));
  EXPECT_EQ(tree.Files(), (Names{L"a.txt", L"b.txt"}));
  EXPECT_EQ(tree.Read(L"a.txt") + tree.Read(L"b.txt"), "plainolder");
}

TEST(Cipher, FileOntoItselfAndBackWithTheStreamRestartingInEachChunk) {
  const support::TempTree tree;
  const std::string plain(kChunkSize + 100, '\0');
  const std::wstring path = tree.Write(L"a", plain);
  const SineCipher cipher;
  ASSERT_TRUE(CipherFile(path, path, cipher.KeyFor(L"x", Direction::kEncrypt)));
  const std::string coded = tree.Read(L"a");
  EXPECT_NE(coded.substr(0, 100), plain.substr(0, 100));
  EXPECT_EQ(coded.substr(kChunkSize), coded.substr(0, 100));
  ASSERT_TRUE(CipherFile(path, path, cipher.KeyFor(L"x", Direction::kDecrypt)));
  EXPECT_TRUE(tree.Read(L"a") == plain);
}

TEST(Wipe, RunsEveryPassOverTheWholeFile) {
  const support::TempTree tree;
  std::vector<std::pair<int, std::uint64_t>> seen;
  EXPECT_TRUE(WipeFile(tree.Write(L"a", std::string(kChunkSize + 1, 'a')), 2,
                       [&](const Progress& progress) {
                         seen.emplace_back(progress.passes_done, progress.done);
                         return true;
                       })
                  .status);
  EXPECT_EQ(seen, (decltype(seen){
                      {0, kChunkSize}, {0, kChunkSize + 1}, {1, kChunkSize}, {1, kChunkSize + 1}}));
  EXPECT_EQ(tree.Files(), Names{});
}

// Between the check and the erase the name has passed to a file of the user's: it is neither
// written over nor deleted, while the file that was checked is erased under any name.
TEST(Wipe, ErasesOnlyTheFileThatWasCheckedAndHeld) {
  const support::TempTree tree;
  const std::wstring path = tree.Write(L"listed", "listed");
  {
    // As the window holds it: others may still write, rename and delete it.
    const win::UniqueHandle held(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    ASSERT_TRUE(held);
    support::Must(win::MovePath(path, tree / L"aside"));
    tree.Write(L"listed", "user's");
    const WipeResult refused = WipeFile(path, 1, {}, held.get());
    EXPECT_EQ(refused.status.code(), win::kNotAsListed);
    EXPECT_EQ(tree.Read(L"listed"), "user's");
    EXPECT_TRUE(WipeFile(tree / L"aside", 1, {}, held.get()).status);
  }
  EXPECT_EQ(tree.Files(), Names{L"listed"});
}

// A link made in the middle of the passes leads neither a rename nor the delete to the user's file.
TEST(Wipe, RenamesAndDeletesNoUsersFileThroughALinkMadeMeanwhile) {
  const support::TempTree tree, keep;
  const std::wstring listed = tree.Write(L"x\\listed.bin", std::string(kChunkSize + 1, 'l'));
  keep.Write(L"x\\listed.bin", "user's");
  const win::UniqueHandle held(CreateFileW(listed.c_str(), FILE_READ_ATTRIBUTES,
                                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                           nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  bool swapped = false;
  const auto swap = [&](const Progress&) {
    if (!std::exchange(swapped, true)) {
      support::Must(win::MovePath(tree / L"x", tree / L"aside"));
      tree.Link(L"x", keep / L"x");
    }
    return true;
  };
  const WipeResult result = WipeFile(listed, 1, swap, held.get(), tree.path().size() + 1);
  EXPECT_EQ(result.status.code(), win::kNotAsListed);
  EXPECT_EQ(result.rename.code(), win::kNotAsListed);
  EXPECT_EQ(keep.Files(), Names{L"x\\listed.bin"});
  EXPECT_EQ(keep.Read(L"x\\listed.bin"), "user's");
  EXPECT_NE(tree.Read(L"aside\\listed.bin"), std::string(kChunkSize + 1, 'l'));
}

TEST(Wipe, NeitherAFolderNorALinkIsListedEvenWhenChosenItself) {
  const support::TempTree tree;
  tree.Write(L"target\\a", "a");
  const std::wstring link = tree.Link(L"link", tree / L"target");
  std::vector<ListedFile> files;
  const std::vector<Failure> failures = AddFolderFiles(link, files);
  EXPECT_TRUE(files.empty());
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].why.code(), kLinkRefused);
  EXPECT_EQ(ReadFileDetails(link).status().code(), kLinkRefused);
  EXPECT_FALSE(ReadFileDetails(tree / L"target"));
  EXPECT_EQ(tree.Read(L"target\\a"), "a");
}

TEST(Wipe, RandomNamesFollowTheirMaskAndTheCrcOfTheSeed) {
  EXPECT_EQ(MakeRandomName(L"C:\\Docs\\secret.txt45296.12", L"$#$#$$#$"), L"V0X2FE0M");
  // The CRC 5961 has four digits. The fifth counts 0, which picks an alphabet's second character.
  EXPECT_EQ(MakeRandomName(L"x", L"$#$#$$#$"), L"X8R2NQ8W");
  EXPECT_EQ(MakeRandomName(L"x", L"?-??"), L"J-T2");
}

TEST(Wipe, RenamingReplacesNoNeighbour) {
  const support::TempTree tree;
  constexpr int kFiles = 300;  // Enough for some of the few thousand names to clash.
  std::set<std::string> contents;
  for (int i = 0; i < kFiles; ++i) {
    win::Status status;
    const std::wstring path = RenameRandomly(tree.Write(L"next", std::to_string(i)), 5, status);
    EXPECT_TRUE(status);
    EXPECT_EQ(support::Content(path), std::to_string(i));
  }
  EXPECT_EQ(std::ssize(tree.Files()), kFiles);
}

TEST(Wipe, OptionsAreKeptValidAndOnlyAMalformedKeyPathIsReported) {
  std::wstring told;
  const modRegistryl registry([&](const std::wstring& text, const auto&) { told += text; });
  const wchar_t* key = L"HKEY_Local_Machine\\Software\\Travenor\\Purgeon";
  LoadWipeOptions(registry);
  EXPECT_EQ(registry.GetStringValue(key, L"Rename"), L"1");
  EXPECT_TRUE(registry.SetStringValue(key, L"Rename", L"0"));
  EXPECT_TRUE(registry.SetStringValue(key, L"Pattern", L"4"));
  LoadWipeOptions(registry);
  EXPECT_EQ(registry.GetStringValue(key, L"Pattern") + registry.GetStringValue(key, L"Rename"),
            L"00");
  EXPECT_EQ(registry.GetStringValue(L"Software", L"Pattern"), L"ERROR");
  EXPECT_EQ(told, L"Incorrect Format: Software");
}

TEST(LargeFileHandler, WorksPastFourGigabytesAndClosesOnEveryError) {
  const support::TempTree tree;
  constexpr std::int64_t kFar = 5'000'000'000;
  LargeFileHandler file;
  EXPECT_FALSE(file.OpenFile(tree / L"missing", false));
  ASSERT_TRUE(file.OpenFile(support::PlantSparseFile(tree / L"big", kFar), false));
  EXPECT_EQ(file.SeekEOF(), kFar);
  file.PutData<LargeFileHandler::Double>(1.5);
  EXPECT_EQ(file.PutDataString(L"abc"), 3);
  EXPECT_EQ(file.GetDataFromPosition<LargeFileHandler::Double>(kFar), 1.5);
  std::wstring text = L"....";
  EXPECT_EQ(file.GetDataString(text), 3);
  EXPECT_EQ(text, L"abc.");

  const auto number_of = [](auto&& call) {
    try {
      call();
    } catch (const LargeFileError& error) {
      return static_cast<int>(error.number());
    }
    return 0;
  };
  EXPECT_EQ(number_of([&] { file.GetData<LargeFileHandler::Word>(); }), 45605);
  EXPECT_EQ(number_of([&] { file.FileSize(); }), 45607);
}

}  // namespace
}  // namespace shred
