/*
 * Checks the helpers that format and cut texts by comparing exact results, mostly at their limits.
 * Bad arguments bring up a message box, so those calls run through a helper that reads the box and
 * closes it while the call is still waiting.
 */
#include <gtest/gtest.h>

#include "common/advanced_registry.h"
#include "common/kstring.h"
#include "common/system_texts.h"

namespace {

using enum common::Case;

// Answers the message box that `act` shows, and gives its text.
std::wstring MessageOf(auto act) {
  // Static because the timer takes a plain function, which cannot capture a local variable.
  static std::wstring text;
  text.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 10, [](HWND, UINT, UINT_PTR, DWORD) {
    const HWND box = FindWindowW(L"#32770", nullptr);
    wchar_t shown[256] = {};
    // Until the box is up, the callback does nothing and tries again 10 ms later. 0xFFFF is the
    // control that holds a message box's text.
    if (!box || !GetDlgItemTextW(box, 0xFFFF, shown, 256)) return;
    text = shown;
    EndDialog(box, IDOK);
  });
  act();
  KillTimer(nullptr, timer);
  return text;
}

TEST(SystemTexts, WriteSizesWithSevenDigits) {
  // The unit is chosen before rounding: 1073741823 KB is just under 1024 GB and rounds up to it,
  // while one more gets no unit at all.
  const std::pair<int64_t, const wchar_t*> cases[] = {
      {-5, L"-5 KB"},           {1023, L"1023 KB"},         {1024, L"1 MB"},
      {2047, L"1.999023 MB"},   {1048575, L"1023.999 MB"},  {4194303, L"3.999999 GB"},
      {1073741823, L"1024 GB"}, {1073741824, L"1073741824"}};
  for (const auto& [kilobytes, text] : cases) EXPECT_EQ(common::KBToSizeText(kilobytes), text);
  EXPECT_EQ(common::StatusText(4), L"");
  EXPECT_EQ(common::DomainRoleText(-1), L"");
}

TEST(KString, FindsReplacesAndCuts) {
  EXPECT_TRUE(common::KContains(L"", L"a", kExact));
  EXPECT_FALSE(common::KContains(L"", L"", kExact));
  EXPECT_EQ(common::KReplace(L"aAaAaA", L"a", L"-", 2, 2, 2, kIgnore), L"aA--aA");
  EXPECT_EQ(common::KReplace(L"aaa", L"aa", L"b", 0, 0, 0, kExact), L"ba");
  // The dots are at positions 2 and 4, counted from 1; 0 means that there is no such match.
  for (const auto& [selector, result] : {std::pair{0, 2}, {-2, 4}, {-1, 2}, {2, 4}, {3, 0}}) {
    EXPECT_EQ(common::KFind(L"a.b.c", L".", selector, 1, kExact), result);
  }
  EXPECT_EQ(common::KNSplit(L"a<>b<>c", L"<>", 2, kExact), L"c");
  // Without a separator in the text there is no field 0 either, so the whole text is not returned.
  EXPECT_EQ(common::KNSplit(L"whole", L",", 0, kExact), L"");
  EXPECT_EQ(common::KSplit(L"HKEY\\SOFTWARE\\X", L"\\", 1, common::Direction::kFromStart,
                           common::Portion::kFromField, kExact),
            L"SOFTWARE\\X");
}

TEST(BadArguments, AreShownAndGiveTheEmptyResult) {
  // Fields count from 0, so a text with two of them has 1 as its highest number.
  EXPECT_EQ(MessageOf([] { EXPECT_EQ(common::KNSplit(L"a,b", L",", 2, kExact), L""); }),
            L"Number of position is out of script!\nThe maixmum split text number is: 1");
  EXPECT_EQ(MessageOf([] { EXPECT_FALSE(common::SplitKeyPath(L"HKEY_USERS\\")); }),
            L"Incorrect Format: \n\nHKEY_USERS\\");
}

}  // namespace
