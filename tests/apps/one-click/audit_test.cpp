#include "apps/one-click/engine/audit.h"

#include <gtest/gtest.h>

#include "apps/one-click/engine/statistics.h"
#include "common/shared_settings.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/text.h"

namespace quickaudit {
namespace {

using namespace std::chrono_literals;

const Selection kEverything(kCategories.begin(), kCategories.end());

class AuditTest : public testing::Test {
 protected:
  AuditTest() {
    support::ClearSettings();
    exchange::ResetValues();
  }

  void FinishScan(const wchar_t* privacy_count = L"1") { FinishScanOf(audit_, privacy_count); }

  static void FinishScanOf(Audit& audit, const wchar_t* privacy_count = L"1") {
    exchange::kJunkCount.Write(L"40000");
    exchange::kJunkMegabytes.Write(L"12.50");
    exchange::kRegistryCount.Write(L"300");
    exchange::kShortcutCount.Write(L"20");
    exchange::kPrivacyCount.Write(privacy_count);
    exchange::kPrivacyMegabytes.Write(L"0.25");
    for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
    audit.Poll();
  }

  static Selection Ordered() {
    Selection ordered;
    for (const Category category : kCleaned) {
      if (ChannelOf(category).IsFixUnread()) ordered.push_back(category);
    }
    return ordered;
  }

  // The cleaners take their orders, remove all that they found and are through.
  void CarryOut() {
    for (const Category category : Ordered()) {
      const exchange::Channel& channel = ChannelOf(category);
      channel.TakeFix();
      channel.PublishOutcome({.removed = static_cast<uint64_t>(*audit_.row(category).issues),
                              .bytes_removed = kBytesFound[category]});
      if (category == kPrivacy) exchange::kPrivacyFixState.Write(exchange::kDone);
      if (category != kPrivacy) lives_[category] = Life::kEnded;
    }
    audit_.EndFix();
  }

  // What FinishScan reports as megabytes.
  static constexpr PerCategory<uint64_t> kBytesFound = {25 << 19, 0, 0, 1 << 18, 0};

  PerCategory<Life> lives_{};
  Audit audit_{[this](Category category) { return lives_[category]; }};
};

TEST_F(AuditTest, RatesTheIssuesWithoutTheBooster) {
  exchange::kBoosterCount.Write(L"1000");
  exchange::kRegistryCount.Write(L"9");
  exchange::kShortcutCount.Write(L"none");
  const std::pair<int, Severity> kCases[] = {{49, Severity::kIdeal},   {50, Severity::kLow},
                                             {299, Severity::kLow},    {300, Severity::kMedium},
                                             {499, Severity::kMedium}, {500, Severity::kHigh},
                                             {70000, Severity::kHigh}, {10, Severity::kHigh}};
  for (const auto& [issues, severity] : kCases) {
    exchange::PublishCount(exchange::kJunkCount, issues - 9);
    audit_.Poll();
    EXPECT_EQ(audit_.severity(), severity) << issues;
    EXPECT_EQ(audit_.TotalIssues(), issues + 1000);
  }
}

TEST_F(AuditTest, AddsUpTheSizes) {
  const struct {
    const wchar_t *junk, *traces, *text;
  } kCases[] = {{L"", L"", L"0 MB"},
                {L"0.10", L"0.20", L"0.3 MB"},
                {L"1000.00", L"24", L"1024 MB"},
                {L"1000.01", L"24", L"1 GB"},
                {L"12.50", L"1030", L"1.02 GB"},
                {L"1152", L"0", L"1.12 GB"}};
  for (const auto& [junk, traces, text] : kCases) {
    exchange::kJunkMegabytes.Write(junk);
    exchange::kPrivacyMegabytes.Write(traces);
    audit_.Poll();
    EXPECT_EQ(audit_.TotalSizeText(), text);
  }
}

TEST_F(AuditTest, KeepsFractionsWithADecimalComma) {
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
  common::settings::kMegabytesSaved.Write(L"1,5");
  FinishScan();
  audit_.BeginFix(kEverything);
  CarryOut();
  EXPECT_EQ(Statistics::Load().megabytes, L"14,25");
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
}

TEST_F(AuditTest, FollowsThePrivacyCountAndTakesALateOne) {
  exchange::PublishCount(exchange::kPrivacyCount, 0);
  audit_.Poll();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kScanned);
  exchange::kPrivacyCount.Write(exchange::kCollecting);
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  audit_.Poll();
  EXPECT_EQ(audit_.phase(), Phase::kReady);
  EXPECT_EQ(audit_.Issues(), 0);
  ASSERT_TRUE(audit_.ExpectsReports());
  exchange::kPrivacyCount.Write(L"11");
  audit_.Poll();
  EXPECT_EQ(audit_.Issues(), 11);
  EXPECT_FALSE(audit_.ExpectsReports());
}

// The first count above 0, and the size that came before it, are final, while the scan runs too.
TEST_F(AuditTest, KeepsThePrivacyCountOnceOneAboveZeroHasCome) {
  const struct {
    const wchar_t *count, *megabytes;  // as the cleaner writes them
    int64_t issues;
    const wchar_t* size;
  } kSteps[] = {
      {exchange::kCollecting, L"", 0, L"0 MB"},
      {L"0", L"0.50", 0, L"0.5 MB"},
      {L"3", L"1.00", 3, L"1 MB"},
      {L"8", L"2.00", 3, L"1 MB"},
      {exchange::kCollecting, L"", 3, L"1 MB"},
      {L"1000000", L"8796093022208", 3, L"1 MB"},
      {L"0", L"0", 3, L"1 MB"},
  };
  for (const auto& [count, megabytes, issues, size] : kSteps) {
    exchange::kPrivacyMegabytes.Write(megabytes);
    exchange::kPrivacyCount.Write(count);
    audit_.Poll();
    EXPECT_EQ(audit_.phase(), Phase::kScanning);
    EXPECT_EQ(audit_.Issues(), issues) << win::ToUtf8(count);
    EXPECT_EQ(audit_.TotalSizeText(), size) << win::ToUtf8(count);
  }
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  audit_.Poll();
  audit_.BeginFix({kPrivacy});
  EXPECT_EQ(kOrderedIssues.Read(), L"3");
  exchange::kPrivacy.TakeFix();
  exchange::kPrivacy.PublishOutcome({.removed = 8, .bytes_removed = 2 << 20});
  exchange::kPrivacyFixState.Write(exchange::kDone);
  EXPECT_TRUE(audit_.IsFixOver(1s));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFailed);
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
}

// No count or size is below 0, so a sign is not part of a number, and none lowers a total.
TEST_F(AuditTest, ACountOrSizeWrittenWithASignReadsAsZero) {
  const struct {
    const wchar_t* written;  // into every count and size
    int64_t each;
    const wchar_t* size;
  } kCases[] = {
      {L"-5", 0, L"0 MB"},      {L" -5", 0, L"0 MB"},
      {L"+5", 0, L"0 MB"},      {L"-9223372036854775808", 0, L"0 MB"},
      {L"-1e300", 0, L"0 MB"},  {L" 7 found", 7, L"14 MB"},
      {L"5.75", 5, L"11.5 MB"},
  };
  for (const auto& [written, each, size] : kCases) {
    support::ClearSettings();
    exchange::ResetValues();
    kOrderedIssues.Write(L"1000");
    PerCategory<Life> lives{};
    Audit audit([&](Category category) { return lives[category]; });
    for (const auto* value :
         {&exchange::kJunkCount, &exchange::kRegistryCount, &exchange::kShortcutCount,
          &exchange::kPrivacyCount, &exchange::kJunkMegabytes, &exchange::kPrivacyMegabytes}) {
      value->Write(written);
    }
    for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
    audit.Poll();
    ASSERT_EQ(audit.phase(), Phase::kReady);
    const std::string what = win::ToUtf8(written);
    EXPECT_EQ(audit.Issues(), 4 * each) << what;
    EXPECT_EQ(audit.TotalSizeText(), size) << what;
    audit.BeginFix(kEverything);
    EXPECT_EQ(kOrderedIssues.Read(), std::to_wstring(1000 + 4 * each)) << what;
  }
}

TEST_F(AuditTest, NeverFixesASkippedRowAndCountsEachFixOnce) {
  const support::Seams seams;
  seams.SetClock({.wYear = 2014, .wMonth = 3, .wDay = 5, .wHour = 17, .wMinute = 4});
  audit_.Skip(kRegistry);
  FinishScan();
  exchange::kRegistryCurrent.Write(L"HKEY_USERS");
  audit_.Poll();
  ASSERT_EQ(audit_.phase(), Phase::kReady);

  audit_.BeginFix({});
  audit_.EndFix();
  EXPECT_EQ(audit_.phase(), Phase::kReady);
  EXPECT_EQ(Statistics::Load().last_scan, L"Never");

  audit_.BeginFix({kDisk, kRegistry});
  EXPECT_EQ(Ordered(), Selection{kDisk});
  EXPECT_EQ(ChannelOf(kRegistry).command.Read(), L"Exit");
  CarryOut();
  EXPECT_EQ(Statistics::Load().issues, L"40000");
  const std::wstring first = Statistics::Load().first_scan;
  EXPECT_TRUE(first.starts_with(L"Wednesday, March 05, 2014  17:0"));

  seams.SetClock({.wYear = 2014, .wMonth = 3, .wDay = 6});
  audit_.BeginFix(kEverything);
  EXPECT_EQ(Ordered(), (Selection{kShortcuts, kPrivacy}));
  CarryOut();
  const Statistics statistics = Statistics::Load();
  EXPECT_EQ(statistics.issues, L"40021");
  EXPECT_EQ(kOrderedIssues.Read(), L"40021");
  EXPECT_EQ(statistics.megabytes, L"12.75");
  EXPECT_EQ(statistics.first_scan, first);
  EXPECT_TRUE(statistics.last_scan.starts_with(L"Thursday"));
}

TEST_F(AuditTest, WaitsForTheJunkRemovalAndCountsOnlyWhatWasRemoved) {
  FinishScan();
  audit_.BeginFix({kDisk});
  exchange::kJunk.TakeFix();
  EXPECT_FALSE(audit_.IsFixOver(1min)) << "no count yet";
  exchange::kJunkToRemove.Write(L"1000");
  exchange::kJunkHandled.Write(L"999");
  EXPECT_FALSE(audit_.IsFixOver(2min));
  EXPECT_EQ(audit_.FixPercent(), 99);
  exchange::kJunkHandled.Write(L"1000");
  EXPECT_FALSE(audit_.IsFixOver(3min)) << "it has a moment to say what came of it";
  EXPECT_TRUE(audit_.IsFixOver(3min + 2s));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kDisk).stage, Stage::kFailed);
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
  EXPECT_EQ(common::settings::kLastScan.Read(), L"") << "nothing was fixed";

  ASSERT_TRUE(audit_.CanFix(kDisk));
  audit_.BeginFix({kDisk});
  exchange::kJunk.TakeFix();
  exchange::kJunk.PublishOutcome({.removed = 39990, .left = 10, .bytes_removed = 3 << 22});
  EXPECT_TRUE(audit_.IsFixOver(1s));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kDisk).stage, Stage::kPartlyFixed);
  EXPECT_EQ(audit_.row(kDisk).Left(), 10);
  EXPECT_FALSE(audit_.CanFix(kDisk));
  EXPECT_EQ(Statistics::Load().issues, L"39990");
  EXPECT_EQ(Statistics::Load().megabytes, L"12");
}

TEST_F(AuditTest, WaitsForTheCleanersThatTookTheirOrderAndCountsNoneThatWasLost) {
  FinishScan();
  lives_[kDisk] = Life::kLost;
  audit_.BeginFix(kEverything);
  EXPECT_FALSE(exchange::kJunk.IsFixUnread());
  exchange::kPrivacy.TakeFix();
  exchange::kPrivacy.PublishOutcome({.removed = 1, .bytes_removed = 1 << 18});
  exchange::kPrivacyFixState.Write(exchange::kDone);
  EXPECT_FALSE(audit_.IsFixOver(1999ms));
  EXPECT_TRUE(audit_.IsFixOver(2s));
  for (const auto& [category, end] :
       {std::pair{kRegistry, Life::kLost}, std::pair{kShortcuts, Life::kEnded}}) {
    ChannelOf(category).TakeFix();
    EXPECT_FALSE(audit_.IsFixOver(4min));
    lives_[category] = end;
    EXPECT_TRUE(audit_.IsFixOver(4min));
  }
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kDisk).stage, Stage::kFailed);
  EXPECT_EQ(audit_.row(kRegistry).stage, Stage::kFailed);
  EXPECT_EQ(audit_.row(kShortcuts).stage, Stage::kFailed) << "it ended without a word";
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFixed);
  EXPECT_EQ(Statistics::Load().issues, L"1");
  EXPECT_EQ(Statistics::Load().megabytes, L"0.25");
}

TEST_F(AuditTest, WaitsForThePrivacyCleanerWhileItCollectsOrAsksButNotForGood) {
  FinishScan(exchange::kCollecting);
  audit_.BeginFix({kPrivacy});
  EXPECT_FALSE(audit_.IsFixOver(1min)) << "it takes its order once it has collected";
  exchange::kPrivacyCount.Write(L"3");
  EXPECT_FALSE(audit_.IsFixOver(2min));
  EXPECT_FALSE(audit_.IsFixOver(2min + 1999ms));
  EXPECT_TRUE(audit_.IsFixOver(2min + 2s));

  exchange::kPrivacyFixState.Write(exchange::kFixing);
  exchange::kPrivacy.TakeFix();
  EXPECT_FALSE(audit_.IsFixOver(4min));
  exchange::kPrivacyFixState.Write(exchange::kAsking);
  EXPECT_FALSE(audit_.IsFixOver(1h)) << "the user is being asked";
  exchange::kPrivacyFixState.Write(exchange::kFixing);
  EXPECT_FALSE(audit_.IsFixOver(1h + 4min));
  EXPECT_TRUE(audit_.IsFixOver(1h + 5min)) << "it shows no sign of work";
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFailed);
  EXPECT_EQ(audit_.row(kPrivacy).Left(), 3);
}

TEST_F(AuditTest, CountsThePrivacyCleanerOnlyWhenItIsThrough) {
  FinishScan();
  audit_.BeginFix({kPrivacy});
  EXPECT_FALSE(audit_.IsFixOver(1s)) << "it has a moment to take its order";
  exchange::kPrivacy.TakeFix();
  EXPECT_TRUE(audit_.IsFixOver(1s)) << "some other program took the order";
  exchange::kPrivacyFixState.Write(exchange::kFixing);
  EXPECT_FALSE(audit_.IsFixOver(1min));
  lives_[kPrivacy] = Life::kEnded;
  EXPECT_TRUE(audit_.IsFixOver(1min));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFailed);
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
}

TEST_F(AuditTest, APrivacyCountThatIsStillCollectedIsNoSignOfNothingToFix) {
  for (const auto* count :
       {&exchange::kJunkCount, &exchange::kRegistryCount, &exchange::kShortcutCount}) {
    count->Write(L"0");
  }
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  exchange::kPrivacyCount.Write(exchange::kCollecting);
  audit_.Poll();
  ASSERT_EQ(audit_.phase(), Phase::kReady);
  audit_.BeginFix({kPrivacy});
  EXPECT_FALSE(audit_.IsFixOver(1s));
  EXPECT_TRUE(audit_.IsFixOver(6min));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFailed);
  EXPECT_EQ(audit_.row(kPrivacy).Left(), 0) << "how much is not known";
  EXPECT_EQ(common::settings::kLastScan.Read(), L"");

  // A count of 0 that has come needs no fix.
  exchange::kPrivacyCount.Write(L"0");
  ASSERT_TRUE(audit_.CanFix(kPrivacy));
  audit_.BeginFix({kPrivacy});
  EXPECT_FALSE(audit_.IsFixOver(1s));
  EXPECT_TRUE(audit_.IsFixOver(3s));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kPrivacy).stage, Stage::kFixed);
}

// The count that the order was given for is what its outcome is held to; only a row that had none
// yet takes the one that comes after.
TEST_F(AuditTest, APrivacyCountWrittenAfterTheOrderCountsOnlyWhenNoneHadCome) {
  constexpr uint64_t kMost = INT64_MAX;
  constexpr uint64_t kMebibyte = 1 << 20;
  const struct {
    const wchar_t* at_order;
    const wchar_t *count_after, *megabytes_after;
    exchange::FixOutcome said;
    Stage stage;
    int64_t issues, left;
    const wchar_t* size;
    const wchar_t *issues_fixed, *megabytes_saved;
  } kCases[] = {
      {L"5",
       L"1000000",
       L"8796093022208",
       {.removed = 1000000, .bytes_removed = kMost},
       Stage::kFailed,
       5,
       5,
       L"1 MB",
       L"",
       L""},
      {L"5",
       L"1000000",
       L"8796093022208",
       {.removed = 5, .bytes_removed = kMebibyte},
       Stage::kFixed,
       5,
       0,
       L"1 MB",
       L"5",
       L"1"},
      {L"5",
       L"2",
       L"0.10",
       {.removed = 5, .bytes_removed = kMebibyte},
       Stage::kFixed,
       5,
       0,
       L"1 MB",
       L"5",
       L"1"},
      {L"0",
       L"9",
       L"3",
       {.removed = 9, .bytes_removed = 3 * kMebibyte},
       Stage::kFailed,
       0,
       0,
       L"1 MB",
       L"",
       L""},
      {exchange::kCollecting,
       L"7",
       L"3",
       {.removed = 7, .bytes_removed = 3 * kMebibyte},
       Stage::kFixed,
       7,
       0,
       L"3 MB",
       L"7",
       L"3"},
      {exchange::kCollecting,
       L"7",
       L"3",
       {.removed = 1000000, .bytes_removed = kMost},
       Stage::kFailed,
       7,
       7,
       L"3 MB",
       L"",
       L""},
  };
  for (const auto& [at_order, count_after, megabytes_after, said, stage, issues, left, size,
                    issues_fixed, megabytes_saved] : kCases) {
    support::ClearSettings();
    exchange::ResetValues();
    PerCategory<Life> lives{};
    Audit audit([&](Category each) { return lives[each]; });
    for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
    exchange::kPrivacyCount.Write(at_order);
    exchange::kPrivacyMegabytes.Write(L"1.00");
    audit.Poll();
    ASSERT_EQ(audit.phase(), Phase::kReady);
    audit.BeginFix({kPrivacy});
    exchange::kPrivacy.TakeFix();
    exchange::kPrivacyCount.Write(count_after);
    exchange::kPrivacyMegabytes.Write(megabytes_after);
    exchange::kPrivacy.PublishOutcome(said);
    exchange::kPrivacyFixState.Write(exchange::kDone);
    EXPECT_TRUE(audit.IsFixOver(1s));
    audit.EndFix();
    const std::string what = testing::PrintToString(
        std::tuple(win::ToUtf8(at_order), win::ToUtf8(count_after), said.removed));
    EXPECT_EQ(audit.row(kPrivacy).stage, stage) << what;
    EXPECT_EQ(audit.TotalIssues(), issues) << what;
    EXPECT_EQ(audit.row(kPrivacy).Left(), left) << what;
    EXPECT_EQ(audit.TotalSizeText(), size) << what;
    EXPECT_EQ(common::settings::kIssuesFixed.Read(), issues_fixed) << what;
    EXPECT_EQ(common::settings::kMegabytesSaved.Read(), megabytes_saved) << what;
  }
}

// Every row is held to what it held at the order, whatever its cleaner writes after it.
TEST_F(AuditTest, ACountOrSizeChangedAfterTheOrderChangesNoRow) {
  constexpr uint64_t kMost = INT64_MAX;
  const PerCategory<const common::Setting*> kCountOf = {
      &exchange::kJunkCount, &exchange::kRegistryCount, &exchange::kShortcutCount,
      &exchange::kPrivacyCount, nullptr};
  const struct {
    Category category;
    const wchar_t* count_after;
    exchange::FixOutcome said;
    Stage stage;
    const wchar_t* issues_fixed;
  } kCases[] = {
      {kDisk, L"1000000", {.removed = 1000000, .bytes_removed = kMost}, Stage::kFailed, L""},
      {kRegistry, L"1000000", {.removed = 1000000}, Stage::kFailed, L""},
      {kShortcuts, L"1000000", {.removed = 1000000}, Stage::kFailed, L""},
      {kDisk, L"1", {.removed = 40000, .bytes_removed = 25 << 19}, Stage::kFixed, L"40000"},
      {kRegistry, L"1", {.removed = 300}, Stage::kFixed, L"300"},
      {kShortcuts, L"-20", {.removed = 20}, Stage::kFixed, L"20"},
      {kPrivacy, L"0", {.removed = 1, .bytes_removed = 1 << 18}, Stage::kFixed, L"1"},
  };
  for (const auto& [category, count_after, said, stage, issues_fixed] : kCases) {
    support::ClearSettings();
    exchange::ResetValues();
    PerCategory<Life> lives{};
    Audit audit([&](Category each) { return lives[each]; });
    FinishScanOf(audit);
    const std::wstring total = audit.TotalSizeText();
    audit.BeginFix({category});
    ChannelOf(category).TakeFix();
    kCountOf[category]->Write(count_after);
    exchange::kJunkMegabytes.Write(L"8796093022208");
    exchange::kPrivacyMegabytes.Write(L"8796093022208");
    ChannelOf(category).PublishOutcome(said);
    lives[category] = Life::kEnded;
    EXPECT_TRUE(audit.IsFixOver(1s));
    audit.Poll();
    audit.EndFix();
    const std::string what = testing::PrintToString(
        std::tuple(static_cast<int>(category), win::ToUtf8(count_after), said.removed));
    EXPECT_EQ(audit.row(category).stage, stage) << what;
    EXPECT_EQ(audit.Issues(), 40321) << what;
    EXPECT_EQ(audit.TotalSizeText(), total) << what;
    EXPECT_EQ(common::settings::kIssuesFixed.Read(), issues_fixed) << what;
  }
}

TEST_F(AuditTest, CountsNoMoreThanWasFoundAndNothingOfAnOutcomeBeyondIt) {
  FinishScan();
  constexpr uint64_t kMost = INT64_MAX;
  constexpr uint64_t kMebibyte = 1 << 20;
  const struct {
    Category category;
    exchange::FixOutcome said;
    Stage stage;
    int64_t left;
  } kCases[] = {
      {kShortcuts, {}, Stage::kFailed, 20},
      {kShortcuts, {.left = 20}, Stage::kFailed, 20},
      {kShortcuts, {.removed = 15}, Stage::kPartlyFixed, 5},
      {kShortcuts, {.removed = 15, .left = 2}, Stage::kPartlyFixed, 5},
      // A row that was found with no size counts none.
      {kShortcuts, {.removed = 20, .bytes_removed = kMebibyte}, Stage::kFixed, 0},
      // Within the rounding of the 12.50 MB that were found.
      {kDisk, {.removed = 40000, .bytes_removed = 25 * kMebibyte / 2 + 10'000}, Stage::kFixed, 0},
      // Damaged: more than was found, removed or accounted for.
      {kShortcuts, {.removed = 15, .left = 9}, Stage::kFailed, 20},
      {kShortcuts, {.removed = 20, .left = 1}, Stage::kFailed, 20},
      {kRegistry, {.removed = 1000}, Stage::kFailed, 300},
      {kRegistry, {.removed = kMost, .bytes_removed = kMost}, Stage::kFailed, 300},
      {kRegistry, {.removed = kMost, .left = kMost}, Stage::kFailed, 300},
      {kDisk, {.removed = 40000, .bytes_removed = 13 * kMebibyte}, Stage::kFailed, 40000},
      {kPrivacy, {.removed = 1, .bytes_removed = kMost}, Stage::kFailed, 1},
  };
  for (const auto& [category, said, stage, left] : kCases) {
    PerCategory<Life> lives{};
    Audit audit([&](Category each) { return lives[each]; });
    audit.Poll();
    audit.BeginFix({category});
    ChannelOf(category).TakeFix();
    ChannelOf(category).PublishOutcome(said);
    lives[category] = Life::kEnded;
    EXPECT_TRUE(audit.IsFixOver(1s));
    audit.EndFix();
    const std::string what = testing::PrintToString(
        std::tuple(static_cast<int>(category), said.removed, said.left, said.bytes_removed));
    EXPECT_EQ(audit.row(category).stage, stage) << what;
    EXPECT_EQ(audit.row(category).Left(), left) << what;
  }
  EXPECT_EQ(Statistics::Load().issues, L"40050");
  EXPECT_EQ(Statistics::Load().megabytes, L"12.5");
}

TEST_F(AuditTest, TotalsStopAtTheTopOfTheirRange) {
  constexpr wchar_t kMostText[] = L"9223372036854775807";
  for (const auto* count : {&exchange::kJunkCount, &exchange::kRegistryCount,
                            &exchange::kShortcutCount, &exchange::kPrivacyCount}) {
    count->Write(kMostText);
  }
  exchange::kBoosterCount.Write(L"1000");
  exchange::kJunkMegabytes.Write(L"9000000000000");
  exchange::kPrivacyMegabytes.Write(L"9000000000000");
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  audit_.Poll();
  EXPECT_EQ(audit_.Issues(), INT64_MAX);
  EXPECT_EQ(audit_.TotalIssues(), INT64_MAX);
  EXPECT_EQ(audit_.TotalSizeText(), L"8589934592 GB");

  // Stored totals go on from where an earlier run left them, even past the range.
  common::settings::kIssuesFixed.Write(L"9223372036854775000");
  kOrderedIssues.Write(L"99999999999999999999");
  common::settings::kMegabytesSaved.Write(L"8796093022200");
  audit_.BeginFix(kEverything);
  EXPECT_EQ(kOrderedIssues.Read(), kMostText);
  for (const Category category : Ordered()) {
    ChannelOf(category).TakeFix();
    ChannelOf(category).PublishOutcome({.removed = INT64_MAX, .bytes_removed = INT64_MAX});
    lives_[category] = Life::kEnded;
  }
  EXPECT_TRUE(audit_.IsFixOver(1s));
  audit_.EndFix();
  EXPECT_EQ(audit_.row(kRegistry).stage, Stage::kFixed);
  EXPECT_EQ(Statistics::Load().issues, kMostText);
  EXPECT_EQ(Statistics::Load().megabytes, L"8796093022208");
}

TEST_F(AuditTest, AStoredTotalThatIsDamagedCountsFromZeroAndOnePastTheRangeStaysAtTheTop) {
  const std::wstring kPastDouble(400, L'9');
  constexpr wchar_t kTop[] = L"9223372036854775807";
  constexpr wchar_t kTopMegabytes[] = L"8796093022208";
  const struct {
    std::wstring issues, megabytes;  // as stored
    std::wstring issues_read, megabytes_read;
    std::wstring issues_after, megabytes_after;  // a fix of 20 issues and 12.5 MB
  } kCases[] = {
      {L"", L"", L"0", L"0", L"20", L"12.5"},
      {L"-5", L"-3.5", L"0", L"0", L"20", L"12.5"},
      {L"-99999999999999999999", L"-" + kPastDouble, L"0", L"0", L"20", L"12.5"},
      {L"many", L"MB", L"0", L"0", L"20", L"12.5"},
      {L" 7 issues", L" 1.5 MB", L"7", L"1.5", L"27", L"14"},
      {L"00000000000000000000000000007", L"0.25", L"7", L"0.25", L"27", L"12.75"},
      {L"9223372036854775800", L"8796093022200", L"9223372036854775800", L"8796093022200", kTop,
       kTopMegabytes},
      {L"99999999999999999999", kPastDouble, kTop, kTopMegabytes, kTop, kTopMegabytes},
  };
  for (const auto& [issues, megabytes, issues_read, megabytes_read, issues_after, megabytes_after] :
       kCases) {
    common::settings::kIssuesFixed.Write(issues);
    common::settings::kMegabytesSaved.Write(megabytes);
    EXPECT_EQ(Statistics::Load().issues, issues_read) << issues;
    EXPECT_EQ(Statistics::Load().megabytes, megabytes_read) << megabytes;
    RecordFix(20, 12.5);
    EXPECT_EQ(Statistics::Load().issues, issues_after) << issues;
    EXPECT_EQ(Statistics::Load().megabytes, megabytes_after) << megabytes;
  }
}

TEST_F(AuditTest, WithdrawsAnOrderThatWasNotTakenAndOffersItAgain) {
  FinishScan();
  audit_.BeginFix({kRegistry});
  audit_.EndFix();
  EXPECT_EQ(Ordered(), Selection{});
  EXPECT_EQ(audit_.row(kRegistry).stage, Stage::kFailed);
  EXPECT_EQ(audit_.row(kRegistry).Left(), 300);
  EXPECT_EQ(common::settings::kLastScan.Read(), L"") << "nothing was fixed";
  audit_.BeginFix({kRegistry});
  CarryOut();
  EXPECT_EQ(Statistics::Load().issues, L"300");
  EXPECT_EQ(kOrderedIssues.Read(), L"300");
}

}  // namespace
}  // namespace quickaudit
