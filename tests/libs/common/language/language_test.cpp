#include "common/language.h"

#include <gtest/gtest.h>

#include <memory>

#include "win/file.h"
#include "win/registry.h"

namespace common {
namespace {

const std::wstring kBannerLine = std::wstring(L"0   ") + kLanguageBanner + L"\r\n";
constexpr wchar_t kEnglish[] = L"C:\\Suite\\Lang\\English.lng";

TEST(LanguageTable, AFaultyLineCostsOnlyItself) {
  const struct {
    std::wstring content;
    bool clean;
    const wchar_t* entry_12;
  } kCases[] = {
      {kBannerLine + L"12  Scan_now", true, L"Scan\rnow"},
      {kBannerLine + L"; 12 no\r   \r\t\r  0012  old  \r12  new\r", true, L"new"},
      {kBannerLine + L"12  one\n13  two\r\n", true, L"one\n13  two"},
      {kBannerLine + L"12  first\r\n12 Scan\r\n", false, L"can"},
      {kBannerLine + L"2301far\r\n-1  near\r\n12  after", false, L"after"},
      {kBannerLine + L"2300last\r\n12", true, L""},
      {L"0   quorvanex\r\n12  no banner", false, L"no banner"},
  };
  for (const auto& each : kCases) {
    SCOPED_TRACE(testing::PrintToString(each.content));
    const auto table = std::make_unique<LanguageTable>();
    EXPECT_EQ(table->Merge(each.content), each.clean);
    EXPECT_EQ((*table)[Text::Restore], each.entry_12);
  }
}

TEST(LanguageFile, EnglishIsCleanAndHoldsTheTextsThatProgramsCompare) {
  ASSERT_TRUE(LoadLanguageFile(kEnglish));
  EXPECT_EQ(TextOf(Text::Done), L"Done!");
  EXPECT_EQ(TextOf(Text::CategoryFileExtensions), L"File Extensions");
  EXPECT_EQ(TextOf(Text::NewScan), L"New Scan");
  EXPECT_EQ(TextOf(Text::Size), L"Size");
  EXPECT_EQ(TextOf(Text::Seconds), L"seconds");
  // Every language file carries the banner so, with the note straight after "==".
  const std::wstring_view start = L"QUORVANEX File LANGUAGE ENGINE VERSION 1.3 ==";
  ASSERT_TRUE(TextOf(Text::Banner).starts_with(start));
  EXPECT_NE(TextOf(Text::Banner).at(start.size()), L' ');
}

TEST(LanguageFile, ASecondFileKeepsWhatItLacksAndAHiddenOneIsMissing) {
  const std::wstring path = L"C:\\second.lng";
  ASSERT_TRUE(LoadLanguageFile(kEnglish));
  ASSERT_TRUE(win::RewriteFile(path, win::AsBytes(std::string_view("316 Ja\r\n"))));
  ASSERT_TRUE(win::SetAttributes(path, FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  for (const wchar_t* unreadable : {path.c_str(), L"", L"C:\\Suite", L"C:\\none.lng"}) {
    EXPECT_FALSE(LoadLanguageFile(unreadable));
  }
  EXPECT_EQ(TextOf(Text::Ok), L"OK");

  ASSERT_TRUE(win::SetAttributes(path, FILE_ATTRIBUTE_NORMAL));
  EXPECT_TRUE(LoadLanguageFile(path));
  EXPECT_EQ(TextOf(Text::Ok), L"Ja");
  EXPECT_EQ(TextOf(Text::Cancel), L"Cancel");
}

TEST(LanguageChoice, AnEmptyPlaceGetsEnglishButNoKeyIsCreatedForIt) {
  LoadLanguageSetting(LanguagePlace::kSettings);
  EXPECT_EQ(StoredLanguage(LanguagePlace::kSettings), L"English.lng");

  LoadLanguageSetting(LanguagePlace::kMoskarinKey);
  EXPECT_FALSE(win::KeyExists({HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorvanex\\Moskarin 6"}));
  ASSERT_TRUE(StoreLanguage(LanguagePlace::kMoskarinKey, L""));
  LoadLanguageSetting(LanguagePlace::kMoskarinKey);
  EXPECT_EQ(StoredLanguage(LanguagePlace::kMoskarinKey), L"English.lng");
  EXPECT_EQ(StoredLanguage(LanguagePlace::kVorlenKey), L"");
}

}  // namespace
}  // namespace common
