#include "common/one_click.h"

#include <gtest/gtest.h>

#include "common/hidden_cleaner.h"
#include "support/registry.h"

namespace {

using namespace common::one_click;
using enum Channel::Command;

TEST(OneClick, EachCommandIsTakenOnceAndAFixWaits) {
  support::ClearSettings();
  for (const Channel& channel : {kRegistry, kJunk, kShortcuts, kPrivacy}) {
    channel.SendShow();
    EXPECT_FALSE(channel.TakeFix());
    EXPECT_EQ(channel.TakeCommand(), kShow);
    channel.SendFix();
    EXPECT_EQ(channel.TakeCommand(), kNone);
    EXPECT_TRUE(channel.TakeFix());
    EXPECT_FALSE(channel.TakeFix());
  }
  kPrivacy.command.Write(L"SHOW");
  EXPECT_EQ(kPrivacy.TakeCommand(), kNone);
  kJunk.SendSkip();
  EXPECT_TRUE(kJunk.IsDone());
  EXPECT_EQ(kJunk.TakeCommand(), kExit);
}

TEST(OneClick, NoFixOrResultOutlivesItsRun) {
  for (const auto clear : {ResetValues, StopRun}) {
    for (const Channel& channel : {kRegistry, kJunk, kShortcuts, kPrivacy}) channel.SendFix();
    kShortcutCurrent.Write(kDone);
    PublishCount(kJunkToRemove, 3);
    kPrivacy.PublishOutcome({.removed = 1});
    clear();
    for (const Channel& channel : {kRegistry, kJunk, kShortcuts, kPrivacy}) {
      EXPECT_FALSE(channel.ReadOutcome());
      EXPECT_FALSE(channel.IsFixUnread());
      EXPECT_FALSE(channel.IsDone());
      EXPECT_EQ(channel.TakeCommand(), kNone);
    }
    EXPECT_EQ(kJunkToRemove.Read(), L"NO");
  }
}

TEST(OneClick, EachCleanerHasItsOwnOutcome) {
  support::ClearSettings();
  const Channel* channels[] = {&kRegistry, &kJunk, &kShortcuts, &kPrivacy};
  for (size_t i = 0; i < std::size(channels); ++i) {
    channels[i]->PublishOutcome({.removed = i, .left = 10 + i, .bytes_removed = 100 + i});
  }
  for (size_t i = 0; i < std::size(channels); ++i) {
    const std::optional<FixOutcome> outcome = channels[i]->ReadOutcome();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->removed, i);
    EXPECT_EQ(outcome->left, 10 + i);
    EXPECT_EQ(outcome->bytes_removed, 100 + i);
    EXPECT_FALSE(outcome->IsWhole());
  }
  kJunk.ClearOutcome();
  EXPECT_FALSE(kJunk.ReadOutcome());
  EXPECT_TRUE(kShortcuts.ReadOutcome());
}

// A cleaner writes whole numbers of its own; anything else there was written by another hand.
TEST(OneClick, AnOutcomeWithAValueThatIsNoCountIsNoOutcome) {
  constexpr wchar_t kTop[] = L"9223372036854775807";
  const std::wstring long_count = L"3" + std::wstring(1 << 20, L'0');
  const std::wstring padded_count = std::wstring(1 << 20, L'0') + L"3";
  const struct {
    const wchar_t* removed;
    const wchar_t* left;
    const wchar_t* bytes;  // none: not written
    bool read;
  } kCases[] = {
      {L"3", L"0", L"0", true},
      {L"+3", L"0", L"12", true},
      {kTop, kTop, kTop, true},
      {L"3", L"0", nullptr, false},
      {L"3", L"0", L"", false},
      {L"3", L"0", L"-1", false},
      {L"3", L"0", L"12 bytes", false},
      {L"3", L"0", L"99999999999999999999", false},
      {L" 3", L"0", L"0", false},
      {L"3\t", L"0", L"0", false},
      {L"3.0", L"0", L"0", false},
      {L"3", L"-0x1", L"0", false},
      {L"99999999999999999999", L"0", L"0", false},
      {L"3", L"-9223372036854775808", L"0", false},
      {long_count.c_str(), L"0", L"0", false},
      {padded_count.c_str(), L"0", L"0", true},
  };
  for (const auto& [removed, left, bytes, read] : kCases) {
    support::ClearSettings();
    if (bytes) Slot(L"REGVALUS", L"FIXEDBYTES").Write(bytes);
    Slot(L"REGVALUS", L"NOTFIXED").Write(left);
    Slot(L"REGVALUS", L"FIXED").Write(removed);
    EXPECT_EQ(kRegistry.ReadOutcome().has_value(), read)
        << testing::PrintToString(std::tuple(removed, left, bytes ? bytes : L"(none)"));
  }
}

// Notes what the one-click window has been told when this one turns see-through and when it hides.
class WatchedCleaner : public ui::Form {
 public:
  WatchedCleaner() : Form({.caption = L"cleaner", .size = ui::Px(200, 100)}) {}

  std::wstring state_when_layered = L"?";
  std::wstring state_when_hidden = L"?";

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override {
    const auto* change = reinterpret_cast<const STYLESTRUCT*>(lparam);
    if (message == WM_STYLECHANGING && wparam == static_cast<WPARAM>(GWL_EXSTYLE) &&
        (change->styleNew & ~change->styleOld & WS_EX_LAYERED)) {
      state_when_layered = kWindowState.Read(L"");
    }
    if (message == WM_SHOWWINDOW && !wparam) state_when_hidden = kWindowState.Read(L"");
    return Form::OnMessage(message, wparam, lparam);
  }
};

TEST(OneClick, AHiddenCleanerAsksTheOneClickWindowBackBeforeItGoes) {
  support::ClearSettings();
  WatchedCleaner cleaner;
  cleaner.Show();
  ConcealCleaner(cleaner);
  EXPECT_EQ(cleaner.state_when_layered, kWindowRestore);
  EXPECT_EQ(cleaner.state_when_hidden, kWindowRestore);
  EXPECT_FALSE(IsWindowVisible(cleaner.hwnd()));
}

TEST(OneClick, NumbersSurviveADecimalComma) {
  support::ClearSettings();
  EXPECT_FALSE(ReadRegistryPercent());
  PublishRegistryProgress(29, 100);
  EXPECT_EQ(ReadRegistryPercent(), 29);
  kBoosterCount.Write(L"many");
  EXPECT_FALSE(ReadBoosterCount());

  ASSERT_TRUE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L","));
  kJunkMegabytes.Write(MegabytesText(25 << 19));
  EXPECT_EQ(kJunkMegabytes.Read(), L"12,50");
  EXPECT_EQ(ReadMegabytes(kJunkMegabytes), 12.5);
  SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L".");
}

}  // namespace
