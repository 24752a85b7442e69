#include <gtest/gtest.h>

#include "common/file_icons.h"
#include "common/file_version.h"
#include "common/md5_hash.h"
#include "win/file.h"
#include "win/path.h"

namespace common {
namespace {

std::wstring FileWith(std::wstring_view name, std::string_view content) {
  const std::wstring path = win::JoinPath(win::TempFolder(), name);
  EXPECT_TRUE(win::RewriteFile(path, win::AsBytes(content)));
  return path;
}

TEST(MD5Hash, GivesThePublishedDigests) {
  const std::pair<std::string, const wchar_t*> cases[] = {
      {"", L"D41D8CD98F00B204E9800998ECF8427E"},
      {"abc", L"900150983CD24FB0D6963F7D28E17F72"},
      {std::string(1'000'000, 'a'), L"7707D6AE4E027C70EEA2A935C2296F21"},
      {std::string(1 << 20, '\0'), L"B6D81B360A5672D80C27430F39153E2C"},
  };
  MD5Hash md5;
  for (const auto& [content, digest] : cases) {
    EXPECT_EQ(md5.HashBytes(win::AsBytes(content)).value_or({}), digest);
    EXPECT_EQ(md5.HashFile(FileWith(L"d\u4e00ta.bin", content)), digest);
  }
}

TEST(MD5Hash, GivesNoDigestForWhatItDidNotReadToTheEnd) {
  MD5Hash md5;
  const std::wstring path = FileWith(L"large.bin", std::string(1 << 20, 'x'));
  EXPECT_EQ(md5.HashFile(path + L".missing"), L"");
  EXPECT_EQ(md5.failure().number, 0x8004C342);
  EXPECT_EQ(md5.HashFile(path, [] { return false; }), L"");
  const auto held = win::File::Open(path, win::File::Mode::kReadWrite);
  EXPECT_EQ(md5.HashFile(path), L"");
}

TEST(FileVersion, ReadsTheResourceAndRemembersTheLastAnswer) {
  const FileVersionStrings own = GetFileVersionStrings(win::ProgramPath());
  EXPECT_EQ(own.FileDescription, L"file_facts_test");
  EXPECT_EQ(own.OriginalFileName, L"file_facts_test.exe");
  EXPECT_EQ(GetFileVersionStrings(L""), own);
  EXPECT_EQ(GetFileVersionStrings(FileWith(L"plain.exe", "MZ")), FileVersionStrings{});
  EXPECT_EQ(GetFileVersionStrings(L"C:\\missing.exe"), FileVersionStrings{});
}

TEST(FileIcons, ComeFromTheShellForFilesThatExist) {
  const std::wstring notepad = win::JoinPath(win::WindowsFolder(), L"notepad.exe");
  EXPECT_TRUE(cGetFileIcon{}.Icon(notepad));
  EXPECT_FALSE(cGetFileIcon{}.Icon(L"C:\\missing.exe"));
  EXPECT_TRUE(cGetFileIcon{}.DefaultProgramIcon());

  ShellIcons icons;
  const int index = icons.IndexOf(notepad);
  EXPECT_NE(index, icons.ProgramIndexOf(L"C:\\missing.exe"));
  for (const IconSize size : {IconSize::kSmall, IconSize::kLarge}) {
    EXPECT_TRUE(win::UniqueIcon(ImageList_GetIcon(SystemImageList(size), index, 0)));
  }
  EXPECT_NE(icons.IndexOf(FileWith(std::wstring(240, L'n') + L".txt", "")), ShellIcons::kNone);
  EXPECT_EQ(icons.IndexOf(L"C:\\missing.exe"), ShellIcons::kNone);
  EXPECT_NE(icons.ProgramIndexOf(L"C:\\missing.exe"), ShellIcons::kNone);
}

}  // namespace
}  // namespace common
