#include <gtest/gtest.h>

#include "apps/launcher/password.h"
#include "apps/launcher/schedule.h"
#include "common/shared_settings.h"
#include "ui/time_format.h"

namespace launcher {
namespace {

using common::settings::kPassword;

TEST(Password, IsStoredSaltedAndComparedExactly) {
  ASSERT_TRUE(SavePassword(L"S\u00e9same"));
  const std::wstring stored = kPassword.Read();
  EXPECT_TRUE(stored.starts_with(L"pbkdf2-sha256$600000$"));
  EXPECT_TRUE(CheckPassword(L"S\u00e9same"));
  EXPECT_FALSE(CheckPassword(L"s\u00e9same"));
  EXPECT_FALSE(CheckPassword(stored));
  ASSERT_TRUE(SavePassword(L"S\u00e9same"));
  EXPECT_NE(kPassword.Read(), stored);
}

TEST(Password, UsesTheStoredRoundsAndTheStandardFunction) {
  // The published vector for "password", the salt "salt" and two rounds.
  kPassword.Write(
      L"pbkdf2-sha256$2$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43");
  EXPECT_TRUE(CheckPassword(L"password"));
}

// Such a count would hold the prompt for days; a damaged salted value is no plain password either.
TEST(Password, AnAbsurdOrDamagedStoredFormMatchesNothingAtOnce) {
  constexpr wchar_t kTail[] =
      L"$73616c74$ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43";
  for (const wchar_t* rounds : {L"6000001", L"999999999999", L"99999999999999999999", L"0"}) {
    const std::wstring stored = L"pbkdf2-sha256$" + std::wstring(rounds) + kTail;
    kPassword.Write(stored);
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(CheckPassword(L"password")) << rounds;
    EXPECT_FALSE(CheckPassword(stored)) << rounds;
    EXPECT_LT(GetTickCount64() - start, 100u) << rounds;
    EXPECT_EQ(kPassword.Read(), stored);
  }
}

TEST(Schedule, StoredTextsComeBackAndBadOnesGiveTheDefault) {
  const struct {
    const wchar_t *day, *time, *shown_day, *shown_time;
  } kCases[] = {{L"Monday", L"1700", L"Monday", L"1700"},
                {L"Wednesday", L"0005", L"Wednesday", L"0005"},
                {L"", L"", L"Thursday", L"0000"},
                {L"Lundi", L"2460", L"Thursday", L"0000"},
                {L"Friday", L"-100", L"Friday", L"0000"}};
  for (const auto& each : kCases) {
    const SYSTEMTIME moment = ScheduledMoment(each.day, each.time);
    EXPECT_EQ(StoredDay(moment), each.shown_day);
    EXPECT_EQ(StoredTime(moment), each.shown_time);
  }
}

TEST(Schedule, ARegionWithoutAmAndPmGetsTwentyFourHours) {
  EXPECT_EQ(ui::TimePickerFormat(), L"hh:mm tt");
  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S2359, L""));
  EXPECT_EQ(ui::TimePickerFormat(), L"HH:mm");
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_S2359, L"PM");
}

}  // namespace
}  // namespace launcher
