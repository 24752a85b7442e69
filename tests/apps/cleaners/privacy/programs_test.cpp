#include <windows.h>

#include <gtest/gtest.h>
#include <wininet.h>

#include <algorithm>
#include <optional>

#include "apps/cleaners/frame/fixture.h"
#include "apps/cleaners/privacy/profiles.h"
#include "apps/cleaners/privacy/window/splash_window.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/registry.h"
#include "support/seams.h"
#include "support/window_size.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/remove.h"

namespace privacy {
namespace {

namespace one_click = common::one_click;
using common::Text;
using support::Names;
using support::WaitUntil;
using support::Window;

const one_click::Channel& kChannel = one_click::kPrivacy;

class Programs : public testing::Test {
 protected:
  Programs() {
    support::ClearSettings();
    support::Must(win::EmptyRecycleBin());
    support::Must(
        win::Remove(scratch_.Write(L"old.doc", std::string(3 << 19, 'x')), {.recycle = true})
            .status);
  }

  // It holds `file` open.
  support::App StartBrowser(const wchar_t* name, const std::wstring& file) {
    support::Must(win::CopyFileTo(L"C:\\Tests\\privacy_fake_browser.exe", scratch_ / name));
    support::App browser(scratch_ / name, {file});
    WaitUntil([&] { return !win::File::Open(file); }, "the browser has opened its file");
    return browser;
  }

  static void WaitForCount() {
    WaitUntil([] { return one_click::ReadCount(one_click::kPrivacyCount) > 0; }, "the count");
  }
  static uint64_t BinItems() { return win::QueryRecycleBin()->items; }

  const support::Seams seams_;
  const support::TempTree scratch_;
  const Profiles profiles_{Folders::OfUser()};
  // Less the media player's file, plus the one in the bin.
  const std::wstring count_ = std::to_wstring(profiles_.AllTraces().size());
};

TEST_F(Programs, ShowsThePagesAndCleansWhatIsStillTicked) {
  support::App app(L"tracewipe");
  const Window main = app.WaitWindow(Text::TracewipeTitle);
  EXPECT_EQ(main.Find(L"count").Text(), count_);
  EXPECT_EQ(main.Find(L"total").Text(), L"1.5 MB");
  EXPECT_EQ(main.Find(L"page title").Text(), L"Internet Explorer");

  const std::pair<const wchar_t*, Source> pages[] = {
      {L"Google Chrome", Source::kChrome},
      {L"Opera", Source::kOpera},
      {L"Recent Files", Source::kRecentFiles},
      {L"Internet Explorer", Source::kInternetExplorer},
      {L"Mozilla Firefox", Source::kFirefox}};
  for (const auto& [title, source] : pages) {
    main.Find(title).Click();
    Names shown = main.ListView().Column();
    std::ranges::sort(shown);
    EXPECT_EQ(shown, profiles_.traces(source));
    main.Screenshot(std::wstring(L"tracewipe-page-") + title);
  }
  main.Find(L"Windows").Click();
  EXPECT_EQ(main.ListView().RowCount(), 3);
  main.Screenshot(L"tracewipe-page-Windows");
  main.Find(Text::RecycleBin).Focus();
  main.Press(VK_SPACE);
  EXPECT_EQ(main.Find(L"bin items").Text(), L"1");
  EXPECT_EQ(main.Find(L"bin size").Text(), L"1.50");
  main.Screenshot(L"tracewipe-recycle-bin");

  main.Find(Text::Settings).Click();
  // The plain box carries the caption, and the switch lies over its square; each follows the other.
  const Window chrome_switch = main.Find(L"Google Chrome");
  const Window chrome_box = main.Find(L"Google Chrome", 1);
  EXPECT_LT(chrome_switch.Bounds().left, chrome_box.Bounds().left);
  EXPECT_GT(chrome_switch.Bounds().right, chrome_box.Bounds().left);
  for (const auto& [clicked, stored] :
       {std::pair{chrome_box, L"0"}, {chrome_switch, L"1"}, {chrome_switch, L"0"}}) {
    clicked.Click();
    WaitUntil([&] { return SettingOf(Option::kChrome).Is(stored); }, "the choice is stored");
    EXPECT_EQ(chrome_box.IsChecked(), stored == std::wstring_view(L"1"));
    EXPECT_EQ(chrome_switch.IsChecked(), chrome_box.IsChecked());
  }
  main.Find(Text::EmptyRecycleBin).Click();
  main.Find(L"Cookies").Click();
  main.Screenshot(L"tracewipe-settings");
  main.Find(Text::Ok).Click();
  EXPECT_EQ(main.Find(L"page title").Text(), L"Windows");

  const auto chrome = StartBrowser(L"chrome.exe", scratch_.Write(L"a"));
  auto opera = StartBrowser(L"Opera.exe", scratch_.Write(L"b"));
  main.Find(Text::CleanAllNow).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::CloseOperaMessage));
  EXPECT_TRUE(opera.IsRunning());
  EXPECT_EQ(Present(profiles_.AllTraces()), profiles_.AllTraces());
  EXPECT_FALSE(seams_.Launched(L"InetCpl"));

  opera.Kill();
  main.Find(Text::CleanAllNow).Click();
  app.WaitWindowWith(Text::ProcessingPleaseWait).Screenshot(L"tracewipe-processing");
  Names spared = profiles_.traces(Source::kChrome);
  spared.push_back(profiles_.Trace(L"cookies.sqlite"));
  // What was found and spared is not removed, and so is the bin, unticked after the scan.
  main.WaitText(win::Format(L"Privacy Cleaner - {} file(s) deleted, {} not removed",
                            profiles_.AllTraces().size() - spared.size(), spared.size() + 1));
  main.Screenshot(L"tracewipe-cleaned");
  EXPECT_EQ(Present(profiles_.AllTraces()), spared);
  EXPECT_EQ(Present(profiles_.treasures()), profiles_.treasures());
  EXPECT_EQ(BinItems(), 1u);
  EXPECT_TRUE(seams_.Launched(L"InetCpl.cpl,ClearMyTracksByProcess 4319")) << "spares passwords";

  main.Find(Text::Ok).Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(Programs, QuietBuildIgnoresAStaleFixAndShowsItselfOnCommand) {
  support::Must(win::Remove(Folders::OfUser().FirefoxProfilesFile()).status);
  kChannel.SendFix();
  support::App app(L"tracewipe-quiet");
  WaitForCount();
  EXPECT_EQ(one_click::kPrivacyMegabytes.Read(), L"1.5");
  EXPECT_TRUE(app.Windows().empty());

  kChannel.SendShow();
  const Window main = app.WaitWindow(Text::TracewipeTitle);
  EXPECT_FALSE(main.Find(L"Mozilla Firefox").IsEnabled());
  EXPECT_FALSE(main.Has(Text::CleanAllNow));
  main.Screenshot(L"tracewipe-quiet");

  main.Find(Text::LikeIt).Click();
  const Window share = app.WaitWindowWith(Text::RateHeading);
  share.Screenshot(L"tracewipe-quiet-share");
  // The picture's tab stop comes first; a heading reads the same.
  share.Find(Text::ShareByMailTip).Click();
  const Window mail = app.WaitWindowWith(Text::Send);
  mail.Edit().Type(L"a@b.example?bcc=c");
  mail.Screenshot(L"tracewipe-quiet-mail");
  mail.Find(Text::Send).Click();
  mail.WaitGone();
  EXPECT_TRUE(seams_.Launched(L"mailto:a@b.example%3Fbcc=c?Subject=Please Try"));
  share.Find(Text::ShareByMailTip).Click();
  const Window abandoned = app.WaitWindowWith(Text::Send);
  abandoned.Press(VK_ESCAPE);
  abandoned.WaitGone();
  share.Find(Text::Ok).Click();

  main.Find(Text::Ok).Click();
  cleaners::ExpectRestoreAskedBeforeItGoes(main);
  EXPECT_TRUE(app.Windows().empty());
  kChannel.SendShow();
  app.WaitWindow(Text::TracewipeTitle);
  kChannel.SendSkip();
  EXPECT_EQ(app.WaitExit(), 0u);
  EXPECT_EQ(Present(profiles_.AllTraces()), profiles_.AllTraces());
  EXPECT_EQ(BinItems(), 1u);
}

TEST_F(Programs, AnEarlyUnattendedFixWaitsForTheScanAndEndsTheBrowsers) {
  one_click::kAutoFix.Write(L"1");
  const auto firefox = StartBrowser(L"firefox.exe", profiles_.Trace(L"cookies.sqlite"));
  const support::App app(L"tracewipe-quiet");
  WaitUntil([] { return !one_click::kPrivacyCount.Read(L"").empty(); }, "the program has started");
  kChannel.SendFix();
  WaitUntil([] { return one_click::kAutoFixFinished.Is(L"yes"); }, "the fix has finished");

  EXPECT_EQ(one_click::kPrivacyCount.Read(), count_);
  EXPECT_FALSE(firefox.IsRunning());
  EXPECT_EQ(Present(profiles_.AllTraces()), Names());
  EXPECT_EQ(Present(profiles_.treasures()), profiles_.treasures());
  EXPECT_EQ(BinItems(), 0u);
  EXPECT_TRUE(app.IsRunning());
}

// An entry of Internet Explorer's URL cache, for as long as it lives.
class CachedAddress {
 public:
  explicit CachedAddress(const wchar_t* address) : address_(address) {
    wchar_t file[MAX_PATH];
    support::Must(win::Status::Of(CreateUrlCacheEntryW(address, 0, L"htm", file, 0)));
    support::Must(win::Status::Of(CommitUrlCacheEntryW(address, file, {}, {}, NORMAL_CACHE_ENTRY,
                                                       nullptr, 0, nullptr, nullptr)));
  }
  ~CachedAddress() { DeleteUrlCacheEntryW(address_); }

 private:
  const wchar_t* address_;
};

TEST_F(Programs, AFixCountsAFileInUseAndAnUnclearedUrlCacheAsLeftNotAsFixed) {
  const std::wstring cookies = profiles_.Trace(L"cookies.sqlite");
  const CachedAddress cached(L"http://a.example/");
  const support::App app(L"tracewipe-quiet");
  const std::wstring count = std::to_wstring(profiles_.AllTraces().size() + 1);
  WaitUntil([&] { return one_click::kPrivacyCount.Is(count); }, "the final count");
  const support::HeldOpen held(cookies);
  kChannel.SendFix();
  WaitUntil([] { return one_click::kPrivacyFixState.Is(one_click::kDone); }, "the fix is done");

  // Here Internet Explorer's clearing, which alone empties the cache, cannot run.
  EXPECT_TRUE(seams_.Launched(L"InetCpl.cpl,ClearMyTracksByProcess 4319"));
  const auto outcome = kChannel.ReadOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->left, 2u);
  EXPECT_EQ(outcome->removed + 1, profiles_.AllTraces().size());
  EXPECT_EQ(Present(profiles_.AllTraces()), Names{cookies});
  EXPECT_TRUE(app.IsRunning());
}

// Error reports that are host's links to the user's files in twins of folders on their way, in
// case and in a dot: the fix leaves them, and counts them as left.
TEST_F(Programs, AFixLeavesEveryLinkIntoATwinOfAFolderOnItsWay) {
  const std::wstring windows = Folders::OfUser().all_users + L"\\Microsoft\\Windows";
  const support::TempTree reports(windows + L"\\WER");
  const std::wstring one =
      support::PlantExactly(windows, L"WER\\reportqueue\\x\\thesis.doc", "user's");
  support::PlantExactly(windows, L"WER\\ReportQueue\\x\\Report.wer", "", one);
  const std::wstring two =
      support::PlantExactly(windows, L"WER.\\ReportQueue\\y\\Report.wer", "user's");
  support::PlantExactly(windows, L"WER\\ReportQueue\\y\\Report.wer", "", two);
  const support::App app(L"tracewipe-quiet");
  WaitUntil(
      [&] {
        return one_click::kPrivacyCount.Is(std::to_wstring(profiles_.AllTraces().size() + 2));
      },
      "the final count");
  kChannel.SendFix();
  WaitUntil([] { return one_click::kPrivacyFixState.Is(one_click::kDone); }, "the fix is done");
  const auto outcome = kChannel.ReadOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->left, 2u);
  EXPECT_EQ(outcome->removed, profiles_.AllTraces().size());
  EXPECT_EQ(support::Content(one), "user's");
  EXPECT_EQ(support::Content(two), "user's");
  // Out of the way of the scans to come, which would leave every report beside it.
  support::RenameOnHost(windows + L"\\WER.", scratch_ / L"twin");
}

TEST_F(Programs, AnAttendedFixAsksAboutEachTickedBrowserInTurn) {
  SettingOf(Option::kOpera).Write(L"0");
  SettingOf(Option::kWindows).Write(L"0");
  const auto chrome = StartBrowser(L"chrome.exe", scratch_.Write(L"a"));
  const auto firefox = StartBrowser(L"firefox.exe", scratch_.Write(L"b"));
  const auto opera = StartBrowser(L"opera.exe", scratch_.Write(L"c"));
  const support::App app(L"tracewipe-quiet");
  WaitForCount();
  kChannel.SendFix();

  const Window prompt = app.WaitWindow(Text::FirefoxTitle);
  prompt.Screenshot(L"tracewipe-quiet-prompt");
  prompt.Find(Text::CloseAndContinue).Click();
  const Window second = app.WaitWindow(Text::ChromeTitle);
  EXPECT_FALSE(firefox.IsRunning());
  EXPECT_TRUE(chrome.IsRunning());
  second.Find(Text::CloseAndContinue).Click();
  WaitUntil([] { return BinItems() == 0; }, "the last step has run");

  EXPECT_EQ(Present(profiles_.AllTraces()), profiles_.traces(Source::kOpera));
  EXPECT_TRUE(opera.IsRunning());
  EXPECT_FALSE(seams_.Launched(L"InetCpl"));
  EXPECT_EQ(one_click::kAutoFixFinished.Read(), L"");
}

// Both builds are as large as their design says, frame included, under any title bar; the bottom
// bar and the settings' OK keep to the client that the frame leaves.
TEST_F(Programs, BothBuildsTakeTheirSizeWithTheFrame) {
  for (const bool taller : {false, true}) {
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    for (const bool quiet : {false, true}) {
      SCOPED_TRACE(testing::Message()
                   << (quiet ? "quiet" : "interactive") << (taller ? ", taller caption" : ""));
      // The count of the run before is no sign that this one has scanned.
      one_click::kPrivacyCount.Write(L"");
      support::App app(quiet ? L"tracewipe-quiet" : L"tracewipe");
      if (quiet) {
        WaitForCount();
        kChannel.SendShow();
      }
      const Window main = app.WaitWindow(Text::TracewipeTitle);
      support::ExpectWindowSize(main, 13095, 9120);
      const Window ok = main.Find(Text::Ok);
      support::ExpectInsideClient(main, ok);
      support::ExpectInsideClient(main, main.Find(Text::LikeIt));
      EXPECT_LT(main.ListView().Bounds().bottom, ok.Bounds().top);
      if (!quiet && taller) main.Screenshot(L"tracewipe-taller-caption");

      main.Find(Text::Settings).Click();
      const Window settings_ok = main.Find(Text::Ok);
      support::ExpectInsideClient(main, settings_ok);
      support::ExpectInsideClient(main, main.Find(Text::EmptyRecycleBin));
      if (!quiet && taller) main.Screenshot(L"tracewipe-settings-taller-caption");
      settings_ok.Click();
      if (!quiet) {
        main.Find(Text::Ok).Click();
        EXPECT_EQ(app.WaitExit(), 0u);
      }
    }
  }
}

TEST(CleanComputer, ShowsNoRisks) {
  support::ClearSettings();
  support::Must(win::EmptyRecycleBin());
  const support::App app(L"tracewipe");
  const Window main = app.WaitWindow(Text::TracewipeTitle);
  EXPECT_EQ(main.Find(L"count").Text(), L"0");
  EXPECT_EQ(main.Find(L"total").Text(), L"0 MB");
  EXPECT_FALSE(main.Has(Text::PrivacyRisksExist));
  EXPECT_FALSE(main.Find(L"Google Chrome").IsEnabled());
  main.Screenshot(L"tracewipe-clean");
  // This build's share page has a title bar of its own, and no band heading or close mark.
  main.Find(Text::LikeIt).Click();
  const Window share = app.WaitWindowWith(Text::RateHeading);
  EXPECT_FALSE(share.Has(L"X"));
  share.Screenshot(L"tracewipe-share");
  share.Find(Text::Ok).Click();
  share.WaitGone();

  // The glossy style 3: grey at rest, light blue under the pointer and a deeper blue pressed.
  const Window settings = main.Find(Text::Settings);
  const auto face = [&] {
    const RECT box = settings.Bounds();
    const HDC screen = GetDC(nullptr);
    const COLORREF color = GetPixel(screen, box.left + 10, box.bottom - 6);
    ReleaseDC(nullptr, screen);
    return color;
  };
  const COLORREF at_rest = face();
  EXPECT_EQ(GetRValue(at_rest), GetBValue(at_rest));
  settings.Hover();
  WaitUntil([&] { return GetBValue(face()) > GetRValue(face()) + 16; }, "the face lights up");
  const COLORREF hot = face();
  const RECT box = settings.Bounds();
  const LPARAM middle = MAKELPARAM((box.right - box.left) / 2, (box.bottom - box.top) / 2);
  PostMessageW(settings.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  WaitUntil([&] { return GetGValue(face()) + 16 < GetGValue(hot); }, "the pressed face darkens");
  EXPECT_GT(GetBValue(face()), GetRValue(face()));
  PostMessageW(settings.hwnd(), WM_LBUTTONUP, 0, middle);
  WaitUntil([&] { return main.Has(Text::TracewipeSettingTitle); }, "the settings open");
  main.Screenshot(L"tracewipe-clean-settings");
  main.Find(Text::Ok).Click();

  kChannel.command.Write(L"SHOW");
  WaitUntil([] { return kChannel.command.Is(L""); }, "the unknown word is dropped");
  main.Close();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST(Splash, NamesTheLatestNamedStep) {
  SplashWindow splash;
  splash.Show();
  splash.ShowStep(40, L"Opera");
  splash.ShowStep(60, L"");
  const Window window(splash.hwnd());
  EXPECT_TRUE(window.Has(L"Scanning Opera...."));
  window.Screenshot(L"tracewipe-splash");
}

}  // namespace
}  // namespace privacy
