#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "apps/net-tuner/tuning.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"

namespace netlift {
namespace {

using common::Text;
using support::App;
using support::Must;
using support::Window;

win::KeyPath Machine(const std::wstring& subkey) { return {HKEY_LOCAL_MACHINE, subkey}; }

const win::KeyPath kControl = Machine(L"SYSTEM\\CurrentControlSet\\Control");
const win::KeyPath kDisk = kControl.Child(L"Class\\{4D36E96A-E325-11CE-BFC1-08002BE10318}\\0000");
const win::KeyPath kMemory = kControl.Child(L"Session Manager\\Memory Management");
const win::KeyPath kFiles = kControl.Child(L"FileSystem");
const win::KeyPath kPriority = kControl.Child(L"PriorityControl");
const win::KeyPath kTcp = Machine(L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters");
const win::KeyPath kExplorer = Machine(L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer");
const win::KeyPath kDefrag = Machine(L"SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction");
const win::KeyPath kDesktop = {HKEY_CURRENT_USER, L"Control Panel\\Desktop"};
const win::KeyPath kInternet = {HKEY_CURRENT_USER,
                                L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings"};
const win::KeyPath kRemoteKeys[] = {
    kExplorer.Child(L"RemoteComputer\\NameSpace\\{2227A280-3AEA-1069-A2DE-08002B30309D}"),
    kExplorer.Child(L"RemoteComputer\\NameSpace\\{D6277990-4C6A-11CF-8D87-00AA0060F5BF}")};

// A number is a DWORD, a quoted text a terminated string, and "-" no value.
struct Expected {
  win::KeyPath key;
  const wchar_t* name;
  const wchar_t* tuned;  // As the window starts, on cable.
  const wchar_t* reset;  // After that, a reset.
};
const Expected kValues[] = {
    {kControl, L"WaitToKillServiceTimeout", L"'5000'", L"'20000'"},
    {kDesktop, L"WaitToKillAppTimeout", L"'5000'", L"'20000'"},
    {kDesktop, L"AutoEndTasks", L"'1'", L"'0'"},
    {kDesktop, L"HungAppTimeout", L"'4000'", L"'5000'"},
    {kDesktop, L"MenuShowDelay", L"'200'", L"'800'"},
    {kDisk, L"EnableUDMA66", L"1", L"1"},
    {kTcp, L"DefaultTTL", L"128", L"-"},
    {kTcp, L"GlobalMaxTcpWindowSize", L"92928", L"-"},
    {kTcp, L"TcpWindowSize", L"92928", L"-"},
    {kTcp, L"TcpMaxDupAcks", L"2", L"-"},
    {kTcp, L"Tcp1323Opts", L"1", L"-"},
    {kTcp, L"SackOpts", L"1", L"-"},
    {kTcp, L"EnablePMTUDiscovery", L"1", L"-"},
    {kTcp, L"DisableTaskOffload", L"0", L"-"},
    {kExplorer, L"AlwaysUnloadDLL", L"'1'", L"'0'"},
    {kControl.Child(L"Update"), L"UpdateMode", L"0", L"1"},
    {kControl.Child(L"Shutdown"), L"FastReboot", L"'1'", L"-"},
    {kInternet, L"MaxConnectionsPerServer", L"20", L"-"},
    {kInternet, L"MaxConnectionsPer1_0Server", L"20", L"-"},
    {kMemory.Child(L"PrefetchParameters"), L"EnablePrefetcher", L"5", L"-"},
    {kMemory, L"IOPageLockLimit", L"0", L"0"},
    {kMemory, L"DisablePagingExecutive", L"0", L"0"},
    {kMemory, L"ClearPageFileAtShutdown", L"0", L"0"},
    {kMemory, L"SecondLevelDataCache", L"-", L"-"},
    {kFiles, L"NtfsDisable8dot3NameCreation", L"0", L"0"},
    {kFiles, L"NtfsDisableLastAccessUpdate", L"0", L"0"},
    {kPriority, L"IRQ8Priority", L"-", L"-"},
    {kPriority, L"Win32PrioritySeparation", L"38", L"38"},
    {kDefrag, L"Enable", L"'Y'", L"'Y'"},
};

std::wstring Stored(const win::KeyPath& key, const wchar_t* name) {
  const win::Result<win::RegValue> value = win::ReadRegValue(key, name);
  if (!value) return L"-";
  if (value->type == REG_DWORD) return std::to_wstring(*value->Number());
  return *value == win::RegValue::String(name, value->Text()) ? L"'" + value->Text() + L"'" : L"?";
}

void ExpectValues(const wchar_t* Expected::*column,
                  const std::map<std::wstring, std::wstring>& except = {}) {
  for (const Expected& row : kValues) {
    const auto exception = except.find(row.name);
    EXPECT_EQ(Stored(row.key, row.name),
              exception == except.end() ? row.*column : exception->second)
        << row.name;
  }
}

// Halfway down the left edge: the outline of the older push button's blue glow and the white line
// inside it, or both in blue while it is the button that Enter presses.
void ExpectBlueGlowEdge(const Window& button) {
  const RECT box = button.Bounds();
  const int middle = (box.top + box.bottom) / 2;
  const HDC screen = GetDC(nullptr);
  const std::pair edge{GetPixel(screen, box.left, middle), GetPixel(screen, box.left + 1, middle)};
  ReleaseDC(nullptr, screen);
  const std::pair at_rest{RGB(112, 112, 112), RGB(255, 255, 255)};
  const std::pair pressed_by_enter{RGB(50, 117, 167), RGB(72, 216, 251)};
  EXPECT_TRUE(edge == at_rest || edge == pressed_by_enter)
      << std::hex << edge.first << " " << edge.second;
}

class Netlift : public testing::Test {
 protected:
  Netlift() {
    for (const Expected& row : kValues) {
      Must(win::Key::Create(row.key).status());
      win::DeleteRegValue(row.key, row.name).Ignore();
    }
    for (const win::KeyPath& key : kRemoteKeys) Must(win::Key::Create(key).status());
  }

  static void ExpectApplied(const App& app) {
    EXPECT_EQ(app.AnswerMessage(), TextOf(Text::SettingsAppliedRestart));
  }
};

TEST_F(Netlift, TunesAutomaticallyResetsAndOffersARestart) {
  const App app(L"netlift");
  const Window window = app.WaitWindow(L"PC Vorlen 2014 - netlift");
  window.Screenshot(L"netlift-choice");
  // The top band holds its two names and no tile: where a tile's white rim would stand, left of
  // the names, the band's own teal shows.
  const RECT frame = window.Bounds();
  const HDC screen = GetDC(nullptr);
  const COLORREF band = GetPixel(screen, frame.left + 15, frame.top + 36);
  ReleaseDC(nullptr, screen);
  EXPECT_LT(GetRValue(band), 100) << std::hex << band;
  // By keyboard alone as far as the first message.
  window.Press(VK_RETURN);
  EXPECT_FALSE(window.Has(Text::AutoOptimize));
  // The first link takes the focus; the second is Cable/DSL.
  for (const UINT key : {VK_TAB, VK_SPACE}) window.Press(key);
  window.Screenshot(L"netlift-connection");
  ExpectBlueGlowEdge(window.TabTo(Text::AutoOptimize));
  window.Press(VK_RETURN);
  app.WaitWindowWith(Text::ProcessingPleaseWait).Screenshot(L"netlift-processing");
  app.WaitMessage();
  ExpectValues(&Expected::tuned);
  for (const win::KeyPath& key : kRemoteKeys) EXPECT_FALSE(win::KeyExists(key));
  ExpectApplied(app);

  window.Find(Text::Back).Click();
  window.Find(Text::ResetWindowsDefault).Click();
  EXPECT_EQ(app.AnswerMessage(IDYES), L"Are you sure to reset your windows defaults setting?");
  ExpectApplied(app);
  ExpectValues(&Expected::reset);
  for (const win::KeyPath& key : kRemoteKeys) EXPECT_TRUE(win::KeyExists(key));

  window.Find(L"OK").Click();
  app.AnswerMessage(IDNO);
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(Netlift, TheManualPageShowsTheSystemsStateAndWritesTheUsersChanges) {
  Must(win::WriteRegDword(kMemory, L"IOPageLockLimit", 16777216));
  Must(win::WriteRegDword(kFiles, L"NtfsDisableLastAccessUpdate", 1));
  const App app(L"netlift");
  const Window window = app.WaitWindow();
  window.Find(Text::EditManually).Click();
  window.Screenshot(L"netlift-manual-connection");
  window.Find(L"Dial Up / ISDN").Click();
  for (const Text box : {Text::TweakExecutivePaging, Text::TweakShortFileNames, Text::TweakL2Cache,
                         Text::TweakRealTimeClock, Text::TweakClearPageFile,
                         Text::TweakMenuShowDelay, Text::TweakSelectiveAck}) {
    window.Find(box).Click();
  }
  window.Edit(2).Type(L"51200");
  window.Screenshot(L"netlift-manual");
  ExpectBlueGlowEdge(window.Find(Text::AutoOptimize));
  window.Find(Text::AutoOptimize).Click();
  ExpectApplied(app);
  ExpectValues(&Expected::tuned, {{L"IOPageLockLimit", L"16777216"},
                                  {L"NtfsDisableLastAccessUpdate", L"1"},
                                  {L"DisablePagingExecutive", L"1"},
                                  {L"NtfsDisable8dot3NameCreation", L"1"},
                                  {L"SecondLevelDataCache", L"5120"},
                                  {L"IRQ8Priority", L"1"},
                                  {L"ClearPageFileAtShutdown", L"1"},
                                  {L"MenuShowDelay", L"'800'"},
                                  {L"SackOpts", L"0"},
                                  {L"Tcp1323Opts", L"-"},
                                  {L"DisableTaskOffload", L"-"},
                                  {L"GlobalMaxTcpWindowSize", L"5840"},
                                  {L"TcpWindowSize", L"5840"}});

  // A refusal is reported in place of the success, and costs only its own key.
  const support::DeniedKey denied(kTcp);
  window.Press(VK_TAB, {.shift = true});
  window.Press(VK_SPACE);
  EXPECT_TRUE(app.AnswerMessage().starts_with(L"Not all settings could be applied."));
  EXPECT_FALSE(window.Find(Text::TweakMaxConnections).IsChecked());
  EXPECT_EQ(Stored(kInternet, L"MaxConnectionsPerServer"), L"-");
  EXPECT_EQ(Stored(kMemory, L"SecondLevelDataCache"), L"5120");

  window.Find(L"X").Click();
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(Netlift, TheRealPointerReachesALinkThroughItsFocusRing) {
  const App app(L"netlift");
  const Window window = app.WaitWindow();
  const RECT card = window.Find(Text::EditManually).Bounds();
  // Real input is not queued for a window that is still appearing, so a click may be lost.
  support::WaitUntil(
      [&] {
        SetCursorPos((card.left + card.right) / 2, (card.top + card.bottom) / 2);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        return support::Eventually([&] { return window.Has(Text::AvailableConnectionTypes); },
                                   5000);
      },
      "the link takes a click");
}

TEST_F(Netlift, SkipsAMissingKeyAndAnEmptyNumber) {
  Must(win::DeleteRegKey(kDefrag));
  Choices choices = StartingChoices();
  choices[kTcpWindowSize].number.clear();
  choices[kIoPageLockLimit].checked = true;
  EXPECT_TRUE(Optimize(choices).ok());
  EXPECT_FALSE(win::KeyExists(kDefrag));
  ExpectValues(&Expected::tuned, {{L"Enable", L"-"},
                                  {L"IOPageLockLimit", L"-"},
                                  {L"GlobalMaxTcpWindowSize", L"32767"},
                                  {L"TcpWindowSize", L"32767"}});
}

}  // namespace
}  // namespace netlift
