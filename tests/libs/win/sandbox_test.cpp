#include <gtest/gtest.h>

#include "support/files.h"
#include "win/drives.h"
#include "win/exists.h"
#include "win/launch.h"

namespace {

using win::File;

TEST(Sandbox, OffersNoDriveButC) {
  ASSERT_EQ(win::ListDrives().size(), 1u);
  EXPECT_EQ(win::ListDrives()[0].root, L"C:\\");
  EXPECT_FALSE(win::Exists(L"Z:\\etc"));
}

// Wine reaches the host even without a drive, so the protection must not rest on the missing Z:.
TEST(Sandbox, CannotChangeTheHost) {
  const std::wstring host_file = L"\\\\?\\unix\\etc\\passwd";
  ASSERT_TRUE(File::Open(host_file));
  EXPECT_FALSE(File::Open(host_file, File::Mode::kReadWrite));
  EXPECT_FALSE(File::Open(L"\\\\?\\unix\\var\\tmp\\sandbox-probe", File::Mode::kCreateNew));

  const support::TempTree tree;
  tree.Link(L"host", L"\\\\?\\unix\\var\\tmp");
  ASSERT_TRUE(win::IsFolder(tree / L"host"));
  EXPECT_FALSE(File::Open(tree / L"host\\sandbox-probe", File::Mode::kCreateNew));
}

// A test program looks for the mark that only the sandbox's prefix has, and for the host's Z:.
TEST(Sandbox, TestProgramsRefuseToRunWithoutItsMark) {
  constexpr wchar_t kMark[] = L"C:\\sandbox.marker", kAway[] = L"C:\\sandbox.marker.away";
  ASSERT_TRUE(MoveFileW(kMark, kAway));
  const auto status = win::RunProgram(L"C:\\Tests\\win_test.exe",
                                      {.arguments = {L"--gtest_list_tests"}, .show = SW_HIDE});
  ASSERT_TRUE(MoveFileW(kAway, kMark));
  EXPECT_EQ(status.value_or(0), 2u);
  EXPECT_EQ(win::RunProgram(L"C:\\Tests\\win_test.exe",
                            {.arguments = {L"--gtest_list_tests"}, .show = SW_HIDE})
                .value_or(2),
            0u);
}

}  // namespace
