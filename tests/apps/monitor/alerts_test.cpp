// The alerts and the weekly scan, through the real program.
#include <ranges>

#include "common/md5_hash.h"
#include "support/window_size.h"
#include "tests/apps/monitor/monitor_fixture.h"
#include "win/bytes.h"
#include "win/file.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/regional.h"

namespace monitor {
namespace {

using common::Text;
using support::WaitUntil;
using support::Window;

using AlertTest = RunningMonitorTest;

TEST_F(AlertTest, Shortcuts) {
  const support::App app = Start();
  support::PlantShortcut(InStartup(L"Kept.lnk"), L"C:\\kept.exe");
  Answer(app.WaitWindowWith(L"Kept.lnk"), Text::AllowAddition);
  EXPECT_EQ(Baseline(), Names{L"s,Kept.lnk,C:\\kept.exe"});

  // A removal would be presented before the addition.
  Must(win::Remove(InStartup(L"Kept.lnk")).status);
  const std::wstring unwanted = support::PlantShortcut(InStartup(L"Bad.lnk"), L"C:\\bad.exe");
  const Window alert = app.WaitWindowWith(L"Bad.lnk");
  // The plain box with the caption and the switch over its square show one state.
  alert.Find(Text::RememberMyAnswer, 1).Click();
  EXPECT_TRUE(alert.Find(Text::RememberMyAnswer, 0).IsChecked());
  EXPECT_TRUE(alert.Find(Text::RememberMyAnswer, 1).IsChecked());
  Answer(alert, Text::BlockThisChange);
  EXPECT_FALSE(win::Exists(unwanted));
  EXPECT_EQ(BlockList(), Names{});
}

// Nothing is read at rest, yet each place still alerts at once, also a Run key that does not exist
// when the program starts.
TEST_F(AlertTest, EachPlaceAlertsWithinTwoSecondsOfAChange) {
  const support::App app = Start();
  const auto alerts_soon = [&](const std::wstring& name, const std::function<void()>& change) {
    const uint64_t start = GetTickCount64();
    change();
    const Window alert = app.WaitWindowWith(name);
    EXPECT_LE(GetTickCount64() - start, 2000u) << win::ToUtf8(name);
    Answer(alert, Text::AllowAddition);
    Sleep(1500);  // A change that comes at once would meet the check that an answer brings.
  };
  for (const Place place : kRunKeys) {
    const std::wstring name = win::Format(L"Tool {}", static_cast<int>(place));
    alerts_soon(name, [&] { Plant(place, name, L"C:\\tool.exe"); });
  }
  alerts_soon(L"Tool.lnk", [&] { support::PlantShortcut(InStartup(L"Tool.lnk"), L"C:\\t.exe"); });
  EXPECT_EQ(Baseline().size(), 4u);
}

// A Startup folder put in place of the old one, renamed aside or deleted, is watched at once. (Wine
// tells the watch of neither, and defers a Windows program's removal of a watched folder.)
TEST_F(AlertTest, AShortcutInAReplacedStartupFolderAlertsWithinTwoSeconds) {
  Must(win::CreateFolders(StartupFolder()));
  const support::App app = Start();
  const std::wstring aside = StartupFolder() + L" (old)";
  const win::ScopeExit clean_up([&] { win::Remove(aside, {.folders = true}).Ignore(); });
  const std::pair<const wchar_t*, std::function<void()>> kReplacements[] = {
      {L"renamed aside", [&] { Must(win::MovePath(StartupFolder(), aside)); }},
      {L"deleted",
       [&] {
         Must(win::Remove(InStartup(L"Notes renamed aside.lnk")).status);
         support::RemoveEmptyFolderOnHost(StartupFolder());
       }},
  };
  for (const auto& [how, put_away] : kReplacements) {
    put_away();
    Must(win::CreateFolders(StartupFolder()));
    Sleep(2000);
    const std::wstring name = win::Format(L"Notes {}.lnk", how);
    const uint64_t start = GetTickCount64();
    support::PlantShortcut(InStartup(name), win::WindowsProgram(L"notepad.exe"));
    const Window alert = app.WaitWindowWith(name);
    EXPECT_LE(GetTickCount64() - start, 2000u) << win::ToUtf8(how);
    Answer(alert, Text::AllowAddition);
  }
}

// Also when the folder comes back under its name, comes after the full check found it gone, comes
// in a parent put in place of the old one, is a link to another folder, or comes after a file or a
// link that leads nowhere stood in its place.
TEST_F(AlertTest, AShortcutAlertsWithinTwoSecondsOnceTheStartupFolderComesBackOrIsALink) {
  // Read once, since reading it makes the folder.
  const std::wstring startup = StartupFolder();
  const support::App app = Start();
  const std::wstring aside = startup + L" (away)";
  const std::wstring elsewhere = startup + L" (elsewhere)";
  const std::wstring parent = win::ParentFolder(startup);
  const std::wstring parent_aside = parent + L" (away)";
  const win::ScopeExit clean_up([&] {
    // A link left to lead nowhere would stay in the folder's place for the tests that follow.
    if (const auto attributes = win::Attributes(startup);
        attributes && *attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
      support::RemoveLinkOnHost(startup);
    }
    win::Remove(aside, {.folders = true}).Ignore();
    win::Remove(elsewhere, {.folders = true}).Ignore();
    if (win::Exists(parent_aside)) {
      win::Remove(parent, {.folders = true}).Ignore();
      win::MovePath(parent_aside, parent).Ignore();
    }
  });
  const auto remove_folder = [&](const wchar_t* shortcut) {
    Must(win::Remove(win::JoinPath(startup, shortcut)).status);
    support::RemoveEmptyFolderOnHost(startup);
  };
  const std::pair<const wchar_t*, std::function<void()>> kComings[] = {
      {L"renamed back",
       [&] {
         Must(win::MovePath(startup, aside));
         Must(win::MovePath(aside, startup));
       }},
      {L"made after the full check",
       [&] {
         remove_folder(L"Notes renamed back.lnk");
         Sleep(40'000);
         Must(win::CreateFolders(startup));
       }},
      {L"in a parent put in place of the old one",
       [&] {
         Must(win::MovePath(parent, parent_aside));
         Must(win::CreateFolders(startup));
       }},
      {L"a link",
       [&] {
         remove_folder(L"Notes in a parent put in place of the old one.lnk");
         Must(win::CreateFolders(elsewhere));
         support::PlantLink(startup, elsewhere);
       }},
      {L"after a file in its place",
       [&] {
         support::RemoveLinkOnHost(startup);
         Must(win::RewriteFile(startup, win::AsBytes("not a folder")));
         Sleep(2000);
         Must(win::Remove(startup).status);
         Must(win::CreateFolders(startup));
       }},
      {L"after a link that leads nowhere in its place",
       [&] {
         remove_folder(L"Notes after a file in its place.lnk");
         support::PlantLink(startup, startup + L" (nowhere)");
         Sleep(2000);
         support::RemoveLinkOnHost(startup);
         Must(win::CreateFolders(startup));
       }},
  };
  for (const auto& [how, come] : kComings) {
    come();
    Sleep(2000);
    const std::wstring name = win::Format(L"Notes {}.lnk", how);
    const uint64_t start = GetTickCount64();
    support::PlantShortcut(win::JoinPath(startup, name), win::WindowsProgram(L"notepad.exe"));
    const Window alert = app.WaitWindowWith(name);
    EXPECT_LE(GetTickCount64() - start, 2000u) << win::ToUtf8(how);
    Answer(alert, Text::AllowAddition);
  }
}

// A copy made aside that holds a shortcut to a real program and carries the times of the Startup
// folder and of each folder on its way, renamed into place of the folder or of any folder above it
// in the roaming profile: the folder's time of making is the old one, and a watch on a renamed
// folder goes with it, yet the alert comes as soon. Also when the copy's time of change is the
// folder's too, as Windows lets a program make it, which leaves the folder's index to tell them
// apart.
TEST_F(AlertTest, AStartupFolderInACopyWithItsTimesPutInPlaceAlertsWithinTwoSeconds) {
  const std::wstring startup = StartupFolder();
  Must(win::CreateFolders(startup));
  // Each folder on the way up to the roaming profile's.
  std::vector<std::wstring> replaced;
  const std::wstring top = win::ParentFolder(win::Environment(L"APPDATA"));
  for (std::wstring at = startup; !win::EqualsNoCase(at, top); at = win::ParentFolder(at)) {
    ASSERT_FALSE(at.empty());
    replaced.push_back(at);
  }
  const std::wstring stage = L"C:\\Stage";
  constexpr bool kForged[] = {false, true};
  const auto aside = [](const std::wstring& folder, bool forged) {
    return folder + (forged ? L" (aside, forged)" : L" (aside)");
  };
  const win::ScopeExit clean_up([&] {
    for (const bool forged : std::views::reverse(kForged)) {
      for (const std::wstring& folder : std::views::reverse(replaced)) {
        if (!win::Exists(aside(folder, forged))) continue;
        win::Remove(folder, {.folders = true}).Ignore();
        win::MovePath(aside(folder, forged), folder).Ignore();
      }
    }
    win::Remove(stage, {.folders = true}).Ignore();
  });
  for (const bool forged : kForged) {
    if (forged) seams_.ForgeChangeTimes();
    const support::App app = Start();
    for (const std::wstring& folder : replaced) {
      const std::wstring name =
          win::Format(L"In a copy of {}{}.lnk", win::FileName(folder), forged ? L", forged" : L"");
      SCOPED_TRACE(win::ToUtf8(name));
      // The same folders on the way, below a folder of its own.
      const std::wstring copy =
          win::JoinPath(stage, win::Format(L"{}\\{}", forged, win::FileName(folder)));
      const auto copied = [&](const std::wstring& path) {
        return copy + path.substr(folder.size());
      };
      support::PlantShortcut(win::JoinPath(copied(startup), name),
                             win::WindowsProgram(L"notepad.exe"));
      for (std::wstring on_way = startup; on_way.size() >= folder.size();
           on_way = win::ParentFolder(on_way)) {
        support::CopyTimes(on_way, copied(on_way));
      }
      Sleep(2000);
      EXPECT_TRUE(app.Windows().empty()) << "the copy is made aside";

      Must(win::MovePath(folder, aside(folder, forged)));
      Must(win::MovePath(copy, folder));
      const uint64_t start = GetTickCount64();
      const Window alert = app.WaitWindowWith(name);
      EXPECT_LE(GetTickCount64() - start, 2000u);
      Answer(alert, Text::AllowAddition);
    }
  }
}

TEST_F(AlertTest, DescribesTheProgramAndComesBackUnanswered) {
  const std::wstring program = folder_ / L"OneDrive.exe";
  Must(win::CopyFileTo(win::WindowsProgram(L"notepad.exe"), program));
  const std::wstring digest = common::MD5Hash().HashFile(program);
  const support::App app = Start();
  Plant(Place::kUserKey, L"OneDrive", program + L" /background");
  Window alert = app.WaitWindowWith(Text::VerdictUsersChoice);
  EXPECT_TRUE(alert.Has(digest));
  Photograph(alert, L"monitor-alert-added");
  alert.Find(Text::MoreInformation).Hover();
  ExpectOnePlainFace(alert, alert.Find(Text::MonitorSetting),
                     {Text::AllowAddition, Text::BlockThisChange});

  alert.Find(L"..").Click();
  EXPECT_TRUE(seams_.Launched(L"/select,\"" + program + L"\""));
  alert.Find(Text::MoreInformation).Click();
  EXPECT_TRUE(seams_.Launched(L"search?q=What%20is%20OneDrive.exe"));
  // The two picture buttons beside the digest go by their names.
  alert.Find(L"Search").Click();
  EXPECT_TRUE(seams_.Launched(L"search?q=%20MD5%3D%20" + digest + L"%20%3F"));
  alert.Find(L"Report").Click();
  EXPECT_TRUE(seams_.Launched(L"/latest-report.html?resource=" + digest));
  alert.Find(L"X").Click();
  alert.WaitGone();
  EXPECT_EQ(Baseline(), Names{});

  alert = app.WaitWindowWith(Text::VerdictUsersChoice);
  alert.Find(Text::MonitorSetting).Click();
  app.WaitWindow(Text::StartupMonitor).ListView().FindRow(L"OneDrive");
  EXPECT_TRUE(alert.IsVisible());
}

TEST_F(AlertTest, ALongIntervalHoldsBackAlertsButNotTheBlockList) {
  common::settings::kMonitorSeconds.Write(L"300");
  folder_.Write(kBlockListFile, "HKCU,Pest,pest.exe\r\n");
  const support::App app = Start();
  Plant(Place::kUserKey, L"Tool", L"tool.exe");
  for (int check = 0; check < 3; ++check) {
    Plant(Place::kUserKey, L"Pest", L"pest.exe");
    WaitUntil([] { return Value(Place::kUserKey, L"Pest") == kAbsent; }, "the value is deleted");
  }
  EXPECT_TRUE(app.Windows().empty());
}

TEST_F(AlertTest, HomePageWatch) {
  const win::KeyPath key{HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\Main)"};
  const auto set_page = [&](std::wstring_view page) {
    Must(win::WriteRegString(key, L"Start Page", page));
  };
  const auto page = [&] { return *win::ReadRegString(key, L"Start Page"); };
  const std::wstring long_page = L"https://home.example/?" + std::wstring(300, L'x');
  set_page(long_page);
  const support::App app = Start();

  set_page(L"https://hijack.example/");
  Window alert = app.WaitWindow(Text::HomePageChangeDetected);
  EXPECT_EQ(alert.Edit(1).Text(), L"https://hijack.example/");
  support::ExpectWindowSize(alert, 9015, 5940);
  alert.Screenshot(L"monitor-home-page");
  alert.Edit(1).Hover();
  ExpectOnePlainFace(alert, alert.Find(Text::AllowChange), {Text::BlockChange});
  {
    const support::DeniedKey denied(key);
    alert.Find(Text::BlockChange).Click();
    EXPECT_EQ(app.AnswerMessage(), win::Status(ERROR_ACCESS_DENIED).Text());
  }
  Answer(alert, Text::BlockChange);
  EXPECT_EQ(page(), long_page);

  const win::KeyPath browser{HKEY_CURRENT_USER, LR"(Software\Classes\http\shell\open\command)"};
  Must(win::WriteRegString(browser, L"", L"\"C:\\Browsers\\other.exe\" %1"));
  alert = app.WaitWindow(Text::BrowserChangeDetected);
  alert.Screenshot(L"monitor-browser");
  Answer(alert, Text::AllowChange);
  EXPECT_EQ(common::SettingsStore::ReadValue(L"PC Vorlen2014", L"StartUp", L"Url.httpuser"),
            L"\"C:\\Browsers\\other.exe\" %1");

  set_page(L"https://mine.example/");
  alert = app.WaitWindow(Text::HomePageChangeDetected);
  alert.Find(Text::NotifyOnHomePageChange).SetChecked(false);
  Answer(alert, Text::AllowChange);
  EXPECT_EQ(page(), L"https://mine.example/");
  EXPECT_EQ(common::SettingsStore::ReadValue(L"PC Vorlen2014", L"StartUp", L"Url"), page());
  EXPECT_EQ(common::settings::kProtectHomePage.Read(), L"No");
}

// Nothing is read at rest, and an alert closed without an answer has changed nothing.
TEST_F(AlertTest, ABrowserChangeAlertsAtOnceAndComesBackUnanswered) {
  const support::App app = Start();
  Sleep(1500);  // Past the check that follows the snapshot.
  const auto alert_soon = [&](const std::function<void()>& cause) {
    const uint64_t start = GetTickCount64();
    cause();
    const Window alert = app.WaitWindow(Text::BrowserChangeDetected);
    EXPECT_LE(GetTickCount64() - start, 2000u);
    return alert;
  };
  const win::KeyPath browser{HKEY_CURRENT_USER, LR"(Software\Classes\https\shell\open\command)"};
  Window alert = alert_soon([&] { Must(win::WriteRegString(browser, L"", L"other.exe %1")); });
  alert = alert_soon([&] {
    alert.Close();
    alert.WaitGone();
  });
  Answer(alert, Text::AllowChange);
  Sleep(1500);
  EXPECT_TRUE(app.Windows().empty());
}

// The browser alert waits for its answer inside the check, which must not hold up the others.
// Under a taller title bar the alert keeps its size, and its buttons stay inside the client. With
// no taskbar button it has a tool window's title bar, which that height leaves as it is.
TEST_F(AlertTest, TheBrowserAlertKeepsItsSizeWhateverTheFrame) {
  const win::KeyPath key{HKEY_CURRENT_USER, LR"(Software\Microsoft\Internet Explorer\Main)"};
  Must(win::WriteRegString(key, L"Start Page", L"https://home.example/"));
  const support::TallerCaption taller;
  const support::App app = Start();
  Must(win::WriteRegString(key, L"Start Page", L"https://hijack.example/"));
  const Window alert = app.WaitWindow(Text::HomePageChangeDetected);
  support::ExpectWindowSize(alert, 9015, 5940);
  RECT client;
  GetClientRect(alert.hwnd(), &client);
  POINT corner{};
  ClientToScreen(alert.hwnd(), &corner);
  const RECT block = alert.Find(Text::BlockChange).Bounds();
  EXPECT_LT(block.bottom - corner.y, client.bottom);
  alert.Screenshot(L"monitor-home-page-taller-caption");
  Answer(alert, Text::AllowChange);
}

TEST_F(AlertTest, TheEntriesAreWatchedWhileABrowserAlertIsOpen) {
  const support::App app = Start();
  Sleep(1500);
  const win::KeyPath browser{HKEY_CURRENT_USER, LR"(Software\Classes\https\shell\open\command)"};
  Must(win::WriteRegString(browser, L"", L"watched.exe %1"));
  const Window browser_alert = app.WaitWindow(Text::BrowserChangeDetected);

  const uint64_t start = GetTickCount64();
  Plant(Place::kUserKey, L"Newcomer", L"C:\\newcomer.exe");
  const Window alert = app.WaitWindowWith(L"Newcomer");
  EXPECT_LE(GetTickCount64() - start, 2000u);
  Answer(alert, Text::AllowAddition);
  Answer(browser_alert, Text::AllowChange);
  EXPECT_EQ(Baseline(), Names{L"HKCU,Newcomer,C:\\newcomer.exe"});
}

TEST_F(AlertTest, WeeklyScanStartsAtItsTimeEvenWithTheMonitorOff) {
  common::settings::kMonitorOn.Write(L"False");
  common::settings::kScheduleDay.Write(win::WeekdayName(1));
  common::settings::kScheduleTime.Write(L"1700");
  const std::wstring scan = win::Format(L"\"{}\" M", folder_ / L"quickaudit.exe");
  seams_.SetClock({2027, 1, 1, 4, 9, 0});
  const support::App app = Start();
  EXPECT_FALSE(seams_.Launched(scan));

  seams_.SetClock({2027, 1, 1, 4, 17, 0});
  WaitUntil([&] { return seams_.Launched(scan); }, "the weekly scan starts");
  EXPECT_EQ(kLastWeeklyScan.Read(), L"0401");
  EXPECT_FALSE(folder_.Has(kBaselineFile));
}

}  // namespace
}  // namespace monitor
