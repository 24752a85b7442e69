// The suite as a new user meets it: the launcher's rows open the real programs, the Tab key goes
// round every window, and the file tools do their job by keyboard alone.
#include <windows.h>

#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <set>

#include "apps/launcher/tools.h"
#include "common/language.h"
#include "common/shared_settings.h"
#include "common/suite.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/sandbox.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/process.h"
#include "win/text.h"

namespace {

using common::Text;
using common::TextOf;
using support::App;
using support::Window;

constexpr int kMostTabStops = 30;

HWND FocusIn(HWND window) {
  GUITHREADINFO info{.cbSize = sizeof(info)};
  GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
  return info.hwndFocus;
}

Window FocusedControl(const Window& window) { return Window(FocusIn(window.hwnd())); }

bool IsMainWindow(const Window& window) {
  return window.ClassName() == L"VorlenWindow" && window.Contents().size() >= 2;
}

// Once splash windows and start-up scans have gone, the one window that is left.
Window MainWindowOf(const App& app) {
  constexpr DWORD kSteadyMs = 1500;
  std::optional<Window> found;
  support::WaitUntil(
      [&] {
        std::vector<Window> windows = app.Windows();
        std::erase_if(windows, [](const Window& window) { return !IsMainWindow(window); });
        const bool same = windows.size() == 1 && found && found->hwnd() == windows[0].hwnd();
        found = windows.size() == 1 ? std::optional(windows[0]) : std::nullopt;
        if (!same) (void)support::Eventually([] { return false; }, kSteadyMs);
        return same && found->IsEnabled();
      },
      "a steady window with controls");
  return *found;
}

// The one-click scan that the monitor starts for a missed weekly scan would cover the windows.
void EndStrayScans() {
  for (const wchar_t* program : {L"quickaudit.exe", L"bootwarden.exe"}) {
    for (DWORD id : win::FindProcesses(program)) {
      if (auto process = win::Process::Open(id, PROCESS_ALL_ACCESS)) process->Terminate().Ignore();
    }
  }
}

class Tour : public testing::Test {
 protected:
  Tour() { common::settings::kFirstRunDone.Write(L"1"); }
  ~Tour() override { EndStrayScans(); }
};

// The launcher's own rows. A row whose program this edition lacks must start nothing and say
// nothing.
TEST_F(Tour, EveryLauncherRowOpensTheRealProgram) {
  const App launcher(L"hubdeck");
  const Window window = launcher.WaitWindow(common::kSuiteName);
  for (const launcher::Tab& tab : launcher::Tabs()) {
    if (tab.tools.empty()) continue;  // The dashboard.
    window.Find(tab.caption, 1).Click();
    for (const launcher::Tool& row : tab.tools) {
      SCOPED_TRACE(win::ToUtf8(TextOf(row.title)));
      window.Find(row.title, 1).Click();
      const std::wstring program = row.start.program;
      if (!win::Exists(std::wstring(support::kSuiteFolder) + L"\\" + program)) {
        EXPECT_FALSE(support::Eventually([&] { return launcher.HasMessage(); }, 1000));
        continue;
      }
      const std::wstring name = win::FileStem(program);
      App tool = App::Attach(name);
      MainWindowOf(tool).Screenshot(L"tour-row-" + name);
      tool.Kill();
      EndStrayScans();
    }
  }
}

struct Program {
  const char* name;
  std::vector<std::wstring> arguments = {};
};

class TabCycle : public Tour, public testing::WithParamInterface<Program> {};

// Every stop is a control that can be used, and the round ends where it began.
TEST_P(TabCycle, StopsOnlyAtUsableControlsAndComesRound) {
  const App app(win::FromUtf8(GetParam().name), GetParam().arguments);
  const Window window = MainWindowOf(app);
  window.Screenshot(L"tour-" + win::FromUtf8(GetParam().name));
  window.Press(VK_TAB);
  const HWND first = FocusIn(window.hwnd());
  std::set<HWND> stops;
  for (HWND focus = first; stops.insert(focus).second;) {
    const Window control(focus);
    SCOPED_TRACE(win::ToUtf8(control.ClassName() + L" \"" + control.Text() + L"\""));
    EXPECT_TRUE(IsChild(window.hwnd(), focus));
    EXPECT_TRUE(control.IsVisible() && control.IsEnabled());
    ASSERT_LT(stops.size(), kMostTabStops) << "the focus does not come round";
    window.Press(VK_TAB);
    focus = FocusIn(window.hwnd());
  }
  EXPECT_EQ(FocusIn(window.hwnd()), first);
}

// bootwarden waits in the notification area, and the one-click scan does not stay still.
INSTANTIATE_TEST_SUITE_P(Tour, TabCycle,
                         testing::Values(Program{"hubdeck"}, Program{"hivescrub", {L"/Q"}},
                                         Program{"junkwipe"}, Program{"linkmender"},
                                         Program{"tracewipe"}, Program{"appevict"},
                                         Program{"extmapper"}, Program{"playlift"},
                                         Program{"servicetamer", {L"opt"}}, Program{"netlift"},
                                         Program{"twinseeker"}, Program{"filequery"},
                                         Program{"filegrinder"}, Program{"filecloak"},
                                         Program{"drivefence"}, Program{"appbarrier"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tour, FilequerySearchesByKeyboardAlone) {
  const std::wstring desktop = win::KnownFolder(CSIDL_DESKTOPDIRECTORY);
  support::PlantFile(desktop + L"\\tour mark one.txt");
  support::PlantFile(desktop + L"\\tour mark two.txt");
  const App app(L"filequery");
  const Window window = MainWindowOf(app);
  // The pattern box has the focus; the locations list is two stops on, Desktop its second row.
  FocusedControl(window).Type(L"tour mark");
  for (const UINT key : {VK_TAB, VK_TAB, VK_DOWN, VK_DOWN, VK_SPACE}) window.Press(key);
  const Window locations = window.FindClass(L"SysListView32", 1);
  EXPECT_TRUE(locations.IsRowChecked(1));
  for (int stop = 0; stop < 5; ++stop) window.Press(VK_TAB);
  EXPECT_EQ(FocusedControl(window).Text(), L"Serach");
  window.Press(VK_SPACE);
  app.WaitMessage().Press(VK_RETURN);
  EXPECT_EQ(window.ListView(0).Column(),
            (std::vector<std::wstring>{L"tour mark one.txt", L"tour mark two.txt"}));
}

TEST_F(Tour, FilecloakEncryptsByKeyboardAlone) {
  const support::TempTree tree;
  const std::wstring plain = tree.Write(L"plain.txt", "nothing to see");
  const App app(L"filecloak");
  const Window window = MainWindowOf(app);
  window.Press(VK_SPACE);  // on the first "..": the source
  app.AnswerFileDialog(plain);
  // The password box has the focus now, the target being named after the source.
  FocusedControl(window).Type(L"pass");
  window.Press(VK_TAB);
  FocusedControl(window).Type(L"pass");
  for (const UINT key : {VK_TAB, VK_TAB, VK_SPACE}) window.Press(key);
  const Window message = app.WaitMessage();
  EXPECT_TRUE(message.HasContaining(Text::FileEncrypted));
  message.Press(VK_RETURN);
  EXPECT_TRUE(win::IsFile(plain + L".ecp"));
}

TEST_F(Tour, FilegrinderErasesByKeyboardAlone) {
  const support::TempTree tree;
  const std::wstring doomed = tree.Write(L"doomed.txt", "secret");
  const App app(L"filegrinder");
  const Window window = MainWindowOf(app);
  window.Press(VK_SPACE);  // on Add File(s)
  app.AnswerFileDialog(doomed);
  window.ListView().WaitRowCount(1);
  for (int stop = 0; stop < 6; ++stop) window.Press(VK_TAB);
  EXPECT_EQ(FocusedControl(window).Text(), TextOf(Text::EraseNow));
  window.Press(VK_SPACE);
  // Enter alone keeps the files: the question's focus starts on Cancel.
  const Window question = app.WaitWindow(Text::EraseAllTitle);
  question.Press(VK_TAB);
  question.Press(VK_RETURN);
  support::WaitUntil([&] { return !win::IsFile(doomed); }, "the file is erased");
}

}  // namespace
