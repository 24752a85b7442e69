#include <gtest/gtest.h>

#include "common/crc32.h"
#include "common/transparency.h"
#include "common/trns.h"
#include "support/files.h"
#include "ui/form.h"
#include "ui/shape.h"

namespace common {
namespace {

TEST(Crc32Test, GivesTheStandardSumsWithoutLeadingZeros) {
  const support::TempTree tree;
  EXPECT_EQ(cCRC32::StringChecksum(L"ae"), L"E7DDCE");
  EXPECT_EQ(cCRC32::FileChecksum(tree.Write(L"digits", "123456789")), L"CBF43926");
  EXPECT_EQ(cCRC32::FileChecksum(tree.Write(L"empty", "")), L"");
  EXPECT_EQ(cCRC32::FileChecksum(tree / L"missing"), L"");
}

TEST(TransparencyTest, KeepsOnlyWhatIsNotInTheKeyColour) {
  constexpr COLORREF kKey = RGB(255, 0, 255);
  ui::Form form({.size = ui::Px(40, 30), .border = ui::Border::kNone, .back = kKey});
  const ui::Shape shape(form, {.at = ui::Px(0, 5, 20, 10), .fill = ui::kAccent});
  clsTransparency::DoTransparency(form, kKey);

  const win::UniqueRegion actual(CreateRectRgn(0, 0, 0, 0));
  const win::UniqueRegion expected(CreateRectRgn(1, 5, 20, 15));
  GetWindowRgn(form.hwnd(), actual.get());
  EXPECT_TRUE(EqualRgn(actual.get(), expected.get()));
}

TEST(WindowAlpha, TakesOnlyZeroTo255AndLeavesTheWindowOpen) {
  const ui::Form form({.size = ui::Px(40, 30)});
  const HWND window = form.hwnd();
  const LONG_PTR style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  EXPECT_EQ(SetWindowAlpha(window, 256), AlphaStatus::kOutOfRange);
  EXPECT_EQ(SetWindowAlpha(window, -1), AlphaStatus::kOutOfRange);
  EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE), style);

  EXPECT_EQ(SetWindowAlpha(window, 0), AlphaStatus::kApplied);
  BYTE alpha = 1;
  DWORD flags = 0;
  ASSERT_TRUE(GetLayeredWindowAttributes(window, nullptr, &alpha, &flags));
  EXPECT_EQ(alpha, 0);
  EXPECT_EQ(flags, static_cast<DWORD>(LWA_ALPHA));
  EXPECT_TRUE(IsWindow(window));
}

}  // namespace
}  // namespace common
