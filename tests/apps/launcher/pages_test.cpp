#include <algorithm>
#include <optional>

#include "common/addresses.h"
#include "fixture.h"
#include "support/window_size.h"
#include "win/text.h"

namespace launcher {
namespace {

using common::LanguagePlace;
using common::StoredLanguage;

class PagesTest : public LauncherTest {
 protected:
  Window FromMenu(const Window& window, Text item) {
    window.Find(Text::Settings).Click();
    app_->PickMenu(item);
    return app_->WaitWindow(item);
  }

  // Its button is the second "Settings", beyond the window's edge.
  Window OpenStartUpPanel() {
    Open().Find(Text::Settings, 1).Press(VK_RETURN);
    return app_->WaitWindow(Text::StartupPanelTitle);
  }

  support::ScratchKey machine_key_{{HKEY_LOCAL_MACHINE, L"SOFTWARE\\Quorvanex"}};
};

TEST_F(PagesTest, EachOptionIsWrittenWhenItIsClicked) {
  kMonitorSound.Write(L"0");
  kMonitorOn.Write(L"1");
  kMonitorSeconds.Write(L"10");
  const Window window = Open();
  Window page = FromMenu(window, Text::Settings);
  page.Screenshot(L"launcher-settings");
  page.Find(Text::CheckForUpdatesOnStart).Click();
  EXPECT_EQ(kCheckForUpdates.Read(), L"0");

  const Window at_log_on = page.Find(Text::LoadBootwardenAtStartup);
  at_log_on.Click();
  EXPECT_EQ(kStartAtLogOn.Read(), L"0");
  EXPECT_TRUE(seams_.Launched(L"/Delete /TN PCVorlen2014 /F"));
  support::WaitUntil([] { return !win::IsProcessRunning(L"schtasks.exe"); }, "the deletion ends");
  at_log_on.Click();
  support::WaitUntil([&] { return win::IsFile(kTaskFile); }, "the task is registered");
  at_log_on.Click();
  support::WaitUntil([&] { return !win::IsFile(kTaskFile); }, "the task is deleted");

  page.Find(Text::Bootwarden).Click();
  page.Screenshot(L"launcher-settings-monitor");
  EXPECT_TRUE(page.Find(Text::BootwardenEnable).IsChecked());
  EXPECT_FALSE(page.Find(Text::EnableNotificationSounds).IsChecked());
  EXPECT_EQ(kMonitorSound.Read(), L"False");
  page.Find(Text::AlertOnStartupChange).Click();
  EXPECT_EQ(kMonitorNotifies.Read(), L"False");
  page.Find(Text::NotifyOnHomePageChange).Click();
  EXPECT_EQ(common::SettingsStore::ReadValue(L"PC Vorlen2014", L"StartUp", L"protectUrl"), L"No");
  page.Find(Text::Ok).Click();
  EXPECT_EQ(kMonitorSeconds.Read(), L"10") << "no interval was selected";

  page = FromMenu(window, Text::Settings);
  page.Find(Text::OneClickQuickaudit).Click();
  page.Screenshot(L"launcher-settings-one-click");
  page.Find(Text::Schedule).Click();
  app_->WaitWindow(L"Schedule").Close();
  page.Find(Text::Bootwarden).Click();
  page.Combo().Select(L"300");
  page.Screenshot(L"launcher-settings-interval");
  page.Combo().Select(L"45");
  page.Find(Text::Ok).Click();
  EXPECT_EQ(kMonitorSeconds.Read(), L"45");
}

TEST_F(PagesTest, ALanguageIsConfirmedOnlyWhenItWasStored) {
  folder_.Write(L"Lang\\Deutsch.lng", "2171Anfang\r\n");
  const Window page = FromMenu(Open(), Text::Settings);
  page.ListBox().RightClick();
  EXPECT_FALSE(app_->HasMessage()) << "nothing is selected";
  {
    machine_key_.Write(L"Moskarin 6", L"Language", L"");
    const support::DeniedKey denied(machine_key_ / L"Moskarin 6");
    page.ListBox().Select(L"English.lng");
    EXPECT_EQ(app_->AnswerMessage(), win::Status(ERROR_ACCESS_DENIED).Text());
  }
  page.ListBox().Select(L"Deutsch.lng");
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::LanguageAppliesNextStart));
  EXPECT_EQ(page.Find(L"language").Text(), L"Deutsch");
  for (auto place :
       {LanguagePlace::kVorlenKey, LanguagePlace::kMoskarinKey, LanguagePlace::kSettings}) {
    EXPECT_EQ(StoredLanguage(place), L"Deutsch.lng");
  }
  EXPECT_TRUE(Open().Has(L"Anfang"));

  ASSERT_TRUE(DeleteFileW((folder_ / L"Lang\\Deutsch.lng").c_str()));
  EXPECT_TRUE(Open().Has(Text::TabDashboard)) << "English stands in for a file that is gone";
}

TEST_F(PagesTest, TheLanguagePagePreviewsAndStoresTwoPlaces) {
  folder_.Write(L"Lang\\Deutsch.lng", "997 Speichern\r\n");
  OpenStartUpPanel().Find(Text::Language).Click();
  const Window page = app_->WaitWindow(L"Please Select Your language.");
  page.Screenshot(L"launcher-language");
  page.Find(Text::SaveLanguageAsDefault).Click();
  EXPECT_FALSE(app_->HasMessage()) << "nothing is selected";

  page.ListBox().Select(L"Deutsch.lng");
  page.Find(L"Speichern").Click();
  EXPECT_EQ(app_->AnswerMessage(), L"You must restarting the application");
  page.WaitGone();
  EXPECT_EQ(StoredLanguage(LanguagePlace::kVorlenKey), L"Deutsch.lng");
  EXPECT_EQ(StoredLanguage(LanguagePlace::kSettings), L"Deutsch.lng");
  EXPECT_EQ(StoredLanguage(LanguagePlace::kMoskarinKey), L"");
}

TEST_F(PagesTest, TheScheduleStartsAtWhatIsStored) {
  kScheduleDay.Write(L"Monday");
  kScheduleTime.Write(L"1700");
  const Window title = Open().Find(L"PC Vorlen 2014");
  const auto edit = [&](const std::function<void(const Window&)>& change) {
    title.Click();
    const Window page = app_->WaitWindow(L"Schedule");
    change(page);
    page.Find(Text::Ok).Click();
    return kScheduleActive.Read() + L" " + kScheduleDay.Read() + L" " + kScheduleTime.Read();
  };
  const auto pick = [](const Window& page, WORD day, WORD hour) {
    for (int picker : {0, 1}) {
      page.FindClass(L"SysDateTimePick32", picker).SetDate({2024, 6, 0, day, hour, 5});
    }
  };
  EXPECT_EQ(edit([](const Window& page) {
              support::ExpectWindowSize(page, 5940, 3945);
              page.Screenshot(L"launcher-schedule");
            }),
            L"1 Monday 1700");
  EXPECT_EQ(edit([&](const Window& page) { pick(page, 1, 0); }), L"1 Saturday 0005");
  EXPECT_EQ(edit([&](const Window& page) {
              pick(page, 2, 9);
              page.Find(Text::WeeklyScanAt).Click();
            }),
            L"0 Saturday 0005");
}

TEST_F(PagesTest, TheGateLetsInOnlyTheRightPassword) {
  OpenStartUpPanel().Find(Text::Password).Click();
  const Window page = app_->WaitWindow(Text::Password);
  const auto save = [&](const wchar_t* first, const wchar_t* second) {
    page.Edit(0).Type(first);
    page.Edit(1).Type(second);
    page.Edit(1).Press(VK_RETURN);
    return app_->AnswerMessage();
  };
  EXPECT_EQ(save(L"Sesame", L""), TextOf(Text::PasswordBoxEmpty));
  EXPECT_EQ(save(L"Sesame", L"sesame"), TextOf(Text::PasswordsDiffer));
  EXPECT_EQ(kPassword.Read(), L"");
  EXPECT_EQ(save(L"Sesame", L"Sesame"), L"The passwords was saved");
  page.Screenshot(L"launcher-password");

  Start().WaitWindow(Text::EnterPassword).Find(Text::Cancel).Click();
  app_->WaitExit();

  const Window prompt = Start().WaitWindow(Text::EnterPassword);
  prompt.Find(Text::Ok).Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::NoPasswordTyped));
  prompt.Edit().Type(L"sesame");
  prompt.Find(Text::Ok).Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::WrongPassword));
  EXPECT_EQ(app_->Windows().size(), 1u);
  prompt.Screenshot(L"launcher-password-prompt");
  prompt.Edit().Type(L"Sesame");
  prompt.Edit().Press(VK_RETURN);

  app_->WaitWindow(L"PC Vorlen 2014").Find(Text::Settings, 1).Press(VK_RETURN);
  app_->WaitWindow(Text::StartupPanelTitle).Find(Text::Password).Click();
  app_->WaitWindow(Text::Password).Find(Text::Delete).Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::PasswordDeleted));
  EXPECT_EQ(kPassword.Read(), L"");
}

TEST_F(PagesTest, APlainPasswordIsSaltedOnceItHasBeenTyped) {
  kPassword.Write(L"old one");
  const Window prompt = Start().WaitWindow(Text::EnterPassword);
  prompt.Edit().Type(L"old one");
  prompt.Find(Text::Ok).Click();
  app_->WaitWindow(L"PC Vorlen 2014");
  EXPECT_TRUE(kPassword.Read().starts_with(L"pbkdf2-sha256$"));
}

TEST_F(PagesTest, AStoredRoundCountFarAboveOursIsRefusedAtOnce) {
  kPassword.Write(L"pbkdf2-sha256$999999999999$73616c74$ae4d0c95af6b46d32d0adff928f06dd0");
  const Window prompt = Start().WaitWindow(Text::EnterPassword);
  prompt.Edit().Type(L"password");
  const ULONGLONG start = GetTickCount64();
  prompt.Find(Text::Ok).Click();
  EXPECT_EQ(app_->AnswerMessage(), TextOf(Text::WrongPassword));
  EXPECT_LT(GetTickCount64() - start, 5'000u);
  prompt.Find(Text::Cancel).Click();
  app_->WaitExit();
}

TEST_F(PagesTest, TheRunEntryIsQuotedAndItsFailureIsShown) {
  const win::KeyPath run{HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Run"};
  const Window panel = OpenStartUpPanel();
  panel.Screenshot(L"launcher-start-up-panel");
  const auto apply = [&] {
    panel.Find(Text::Startup).Click();
    return app_->AnswerMessage();
  };
  EXPECT_EQ(apply(), TextOf(Text::StartupEntryRemoved));
  panel.Find(Text::LoadAtStartup).Click();
  EXPECT_EQ(apply(), TextOf(Text::StartupEntryWritten));
  EXPECT_EQ(win::ReadRegString(run, L"VuvEdi").value_or({}),
            L'"' + (folder_ / L"hubdeck.exe") + L'"');
  panel.Find(Text::LoadAtStartup).Click();
  {
    const support::DeniedKey denied(run);
    EXPECT_EQ(apply(), win::Status(ERROR_ACCESS_DENIED).Text());
  }
  EXPECT_EQ(apply(), TextOf(Text::StartupEntryRemoved));
  EXPECT_FALSE(win::ReadRegString(run, L"VuvEdi"));

  // The keyboard reaches the box through the ring round it and its caption.
  for (const Text written : {Text::StartupEntryWritten, Text::StartupEntryRemoved}) {
    panel.TabTo(Text::LoadAtStartup);
    if (written == Text::StartupEntryWritten) panel.Screenshot(L"launcher-start-up-by-key");
    panel.Press(VK_SPACE);
    EXPECT_EQ(apply(), TextOf(written));
  }
}

// The start-up panel and the two pages that it opens, at their designed places (twips).
TEST_F(PagesTest, ThePanelAndItsPagesPlaceTheirControlsAsDesigned) {
  struct Place {
    support::Caption caption;
    RECT twips;  // left, top, width, height
  };
  const auto expect_places = [](const Window& page, std::initializer_list<Place> places) {
    POINT origin{};
    ClientToScreen(page.hwnd(), &origin);
    for (const Place& place : places) {
      RECT box = page.Find(place.caption).Bounds();
      OffsetRect(&box, -origin.x, -origin.y);
      const RECT& at = place.twips;
      const RECT expected{at.left / 15, at.top / 15, (at.left + at.right) / 15,
                          (at.top + at.bottom) / 15};
      EXPECT_TRUE(EqualRect(&box, &expected)) << win::ToUtf8(place.caption.text);
    }
  };
  const Window panel = OpenStartUpPanel();
  expect_places(panel, {{Text::Password, {7320, 3120, 1455, 375}},
                        {Text::Language, {7320, 4080, 1455, 375}},
                        {Text::Startup, {7320, 5280, 1455, 375}}});

  panel.Find(Text::Password).Click();
  // The frame takes the design's bottom rows; the buttons keep their lefts and sizes, and the
  // design's 120 twips below them.
  const Window password = app_->WaitWindow(Text::Password);
  RECT client;
  GetClientRect(password.hwnd(), &client);
  const int buttons_top = client.bottom * 15 - 120 - 375;
  expect_places(password, {{Text::Save, {2040, buttons_top, 1215, 375}},
                           {Text::Delete, {3480, buttons_top, 1215, 375}},
                           {Text::Cancel, {4920, buttons_top, 1335, 375}}});
  password.Find(Text::Cancel).Click();
  password.WaitGone();

  panel.Find(Text::Language).Click();
  const Window language = app_->WaitWindow(L"Please Select Your language.");
  expect_places(language, {{Text::SelectYourLanguage, {360, 120, 4815, 375}},
                           {Text::TranslatedBy, {360, 480, 4815, 375}},
                           {Text::SaveLanguageAsDefault, {240, 2640, 5055, 375}}});
}

// Under either title bar each page is as large as its design says, frame included, and its lowest
// controls lie inside the client that the frame leaves.
TEST_F(PagesTest, ThePagesTakeTheirSizesWithTheFrame) {
  for (const bool taller : {false, true}) {
    SCOPED_TRACE(taller ? "taller caption" : "usual caption");
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    const std::wstring shot = taller ? L"-taller-caption" : L"-frame";
    const Window window = Open();

    const Window settings = FromMenu(window, Text::Settings);
    support::ExpectWindowSize(settings, 9480, 6105);
    support::ExpectInsideClient(settings, settings.Find(Text::Ok));
    EXPECT_LT(settings.ListBox().Bounds().bottom, settings.Find(Text::Ok).Bounds().top);
    settings.Find(Text::Bootwarden).Click();
    support::ExpectInsideClient(settings, settings.Find(Text::NotifyOnHomePageChange));
    settings.Screenshot(L"launcher-settings" + shot);
    settings.Find(Text::Ok).Click();
    settings.WaitGone();

    window.Find(Text::Settings, 1).Press(VK_RETURN);
    const Window panel = app_->WaitWindow(Text::StartupPanelTitle);
    support::ExpectWindowSize(panel, 9720, 6075);
    support::ExpectInsideClient(panel, panel.Find(Text::Startup));
    support::ExpectInsideClient(panel, panel.Find(Text::LoadAtStartup));
    panel.Screenshot(L"launcher-start-up-panel" + shot);
    panel.Find(Text::Password).Click();
    const Window password = app_->WaitWindow(Text::Password);
    support::ExpectWindowSize(password, 6705, 2535);
    support::ExpectInsideClient(password, password.Find(Text::Cancel));
    EXPECT_LT(password.Edit(1).Bounds().bottom, password.Find(Text::Cancel).Bounds().top);
    password.Screenshot(L"launcher-password" + shot);
    password.Find(Text::Cancel).Click();
    password.WaitGone();
    panel.Close();
    panel.WaitGone();

    window.Find(Text::Settings).Click();
    app_->PickMenu(Text::Exit);
    app_->WaitExit();

    kPassword.Write(L"plain");
    const Window prompt = Start().WaitWindow(Text::EnterPassword);
    support::ExpectWindowSize(prompt, 7290, 2700);
    support::ExpectInsideClient(prompt, prompt.Find(Text::Ok));
    EXPECT_LT(prompt.Edit().Bounds().bottom, prompt.Find(Text::Ok).Bounds().top);
    prompt.Screenshot(L"launcher-password-prompt" + shot);
    prompt.Find(Text::Cancel).Click();
    app_->WaitExit();
    kPassword.Write(L"");
  }
}

// Under a taller title bar the schedule and the About page keep their sizes; OK stays inside.
TEST_F(PagesTest, TheScheduleAndAboutKeepTheirSizesWhateverTheFrame) {
  const support::TallerCaption taller;
  const Window window = Open();
  const auto expect_ok_inside = [](const Window& page) {
    RECT client;
    GetClientRect(page.hwnd(), &client);
    POINT corner{};
    ClientToScreen(page.hwnd(), &corner);
    EXPECT_LT(page.Find(Text::Ok).Bounds().bottom - corner.y, client.bottom);
  };
  window.Find(L"PC Vorlen 2014").Click();
  const Window schedule = app_->WaitWindow(L"Schedule");
  support::ExpectWindowSize(schedule, 5940, 3945);
  expect_ok_inside(schedule);
  schedule.Screenshot(L"launcher-schedule-taller-caption");
  schedule.Find(Text::Ok).Click();
  schedule.WaitGone();

  const Window about = FromMenu(window, Text::About);
  support::ExpectWindowSize(about, 6930, 3435);
  expect_ok_inside(about);
  about.Screenshot(L"launcher-about-taller-caption");
  about.Find(Text::Ok).Click();
}

TEST_F(PagesTest, TheMenuShowsAboutAndEndsTheProgram) {
  const Window window = Open();
  window.Find(Text::Settings).Click();
  app_->PickMenu(L"Home Page");
  support::WaitUntil([&] { return seams_.Launched(common::addresses::kProductPage); },
                     "the home page opens");

  const Window about = FromMenu(window, Text::About);
  support::ExpectWindowSize(about, 6930, 3435);
  about.Screenshot(L"launcher-about");
  about.Find(common::addresses::kProductPage).Click();
  EXPECT_EQ(std::ranges::count(seams_.Launches(), common::addresses::kProductPage), 2);
  about.Find(Text::Ok).Click();

  window.Find(Text::Settings).Click();
  EXPECT_EQ(app_->MenuItems().size(), 7u);
  support::ScreenshotOfDesktop(L"launcher-menu");
  app_->PickMenu(Text::Exit);
  EXPECT_EQ(app_->WaitExit(), 0u);
}

}  // namespace
}  // namespace launcher
