// The start window, the tray menu, the manager and the notices.
#include <windows.h>

#include <commctrl.h>

#include "apps/monitor/engine/process_check.h"
#include "apps/monitor/windows/notices.h"
#include "tests/apps/monitor/monitor_fixture.h"
#include "ui/app.h"
#include "ui/tray_icon.h"
#include "win/launch.h"

namespace monitor {
namespace {

using common::Text;
using support::WaitUntil;
using support::Window;
using enum Place;

Window OpenTrayMenu(const support::App& app) {
  PostMessageW(FindWindowW(nullptr, ui::kTrayWindowCaption), ui::kTrayMessage, 0, WM_RBUTTONUP);
  return app.WaitWindowWith(Text::TrayStartupManager);
}

COLORREF ScreenPixel(int x, int y) {
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return color;
}

using WindowsTest = RunningMonitorTest;

TEST_F(WindowsTest, ReportsAListedProgramThenStartsTheFirstScan) {
  const std::wstring listed = folder_ / L"FooUpdate.exe";
  Must(win::CopyFileTo(win::WindowsProgram(L"notepad.exe"), listed));
  const support::App harmful(listed);
  harmful.WaitWindow();
  common::MD5Hash md5;
  Must(common::SaveListFile(folder_ / kHashListFile,
                            {md5.HashFile(listed), md5.HashFile(folder_ / L"bootwarden.exe")}));

  const support::App app(folder_ / L"bootwarden.exe");
  const Window notice = app.WaitWindow(L"detected malware");
  EXPECT_TRUE(notice.HasContaining(listed));
  notice.Screenshot(L"monitor-malware");
  app.WaitWindowWith(Text::CheckingRunningProcesses).Screenshot(L"monitor-start");
  EXPECT_EQ(support::App(folder_ / L"bootwarden.exe").WaitExit(), 0u);
  notice.Find(L"OK").Click();

  WaitUntil([] { return kFirstScanStarted.Is(L"1"); }, "the check is over");
  EXPECT_TRUE(seams_.Launched(L"quickaudit.exe\" tot"));
  EXPECT_TRUE(harmful.IsRunning());
}

TEST_F(WindowsTest, TrayMenu) {
  // The menu closes itself when the pointer is elsewhere.
  SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 100, GetSystemMetrics(SM_CYSCREEN) - 180);
  const support::App app = Start();
  Window menu = OpenTrayMenu(app);
  menu.Find(L"Monitor on").SetChecked(false);
  EXPECT_EQ(common::settings::kMonitorOn.Read(), L"False");
  menu.Find(Text::StartupMonitor).Click();
  menu.WaitGone();
  WaitUntil([] { return common::settings::kMonitorOn.Is(L"True"); }, "the monitor is on again");

  menu = OpenTrayMenu(app);
  menu.Screenshot(L"monitor-tray-menu");
  menu.Find(Text::TasklensTitle).Click();
  WaitUntil([&] { return seams_.Launched(L"\\tasklens.exe"); }, "the tool is started");

  OpenTrayMenu(app).Find(Text::About).Click();
  const Window about = app.WaitWindow(Text::About);
  about.Screenshot(L"monitor-about");
  about.Find(Text::Ok).Click();
  about.WaitGone();

  menu = OpenTrayMenu(app);
  menu.Press(VK_UP);
  menu.Press(VK_RETURN);
  EXPECT_EQ(app.WaitExit(), 0u);
}

TEST_F(WindowsTest, ManagerDeletesAndCreatesEntriesWithTheMonitorOff) {
  const std::wstring notepad = win::WindowsProgram(L"notepad.exe");
  Plant(kUserKey, L"Monitor", L"\"" + folder_ / L"bootwarden.exe" + L"\" /a,b");
  Plant(kMachineKey64, L"Twin", notepad);
  Plant(kMachineKey32, L"Twin", L"C:\\gone.exe");
  const std::wstring link = support::PlantShortcut(InStartup(L"Notes.lnk"), notepad);
  common::settings::kMonitorOn.Write(L"False");
  common::settings::kShowStartupManager.Write(L"yes");
  const support::App app = Start();

  const Window manager = app.WaitWindow(Text::StartupMonitor);
  const Window list = manager.ListView();
  EXPECT_EQ(list.Column(2), (Names{L"HKCU", L"s", L"HKLM", L"HKLM"}));
  EXPECT_EQ(list.Cells(0)[1], folder_ / L"bootwarden.exe /a,b");
  EXPECT_TRUE(manager.Has(L"PC Vorlen Startup Monitor"));
  // The band's two lines.
  EXPECT_TRUE(manager.Has(TextOf(Text::StartupMonitor) + L"::"));
  EXPECT_TRUE(manager.Has(Text::BootwardenDescription));
  // The three columns at their widths, whole beside the scroll bar of a longer list too.
  RECT inside = {};
  GetClientRect(list.hwnd(), &inside);
  int widths = GetSystemMetrics(SM_CXVSCROLL);
  for (const int column : {0, 1, 2})
    widths += static_cast<int>(list.Send(LVM_GETCOLUMNWIDTH, column));
  EXPECT_EQ(widths - GetSystemMetrics(SM_CXVSCROLL), 201 + 489 + 96);
  EXPECT_EQ(list.Send(LVM_GETCOLUMNWIDTH, 1), 489);
  EXPECT_LE(widths, inside.right);
  manager.Screenshot(L"monitor-manager");

  // Light grey flat buttons that do nothing stand as the headings of the name and the command.
  const Window name = manager.Find(Text::StartupEntryName);
  const Window command = manager.Find(Text::Command);
  for (const Window& heading : {name, command}) {
    EXPECT_EQ(ScreenPixel(heading.Bounds().left + 4, heading.Bounds().bottom - 4),
              RGB(241, 241, 241));
    EXPECT_EQ(heading.Bounds().bottom, list.Bounds().top);
    heading.Click();
  }
  EXPECT_EQ(command.Bounds().left, name.Bounds().right);
  EXPECT_EQ(command.Bounds().right - command.Bounds().left, 489);
  EXPECT_EQ(list.Column(2), (Names{L"HKCU", L"s", L"HKLM", L"HKLM"}));
  EXPECT_EQ(manager.Focused().hwnd(), command.hwnd());

  // The other buttons have the earlier build's style 3: a grey frame with a white line inside at
  // rest, a blue frame under the pointer and a darker one while pressed.
  const Window block_list = manager.Find(Text::BlockList);
  const auto top_edge = [&block_list](COLORREF outline, COLORREF inner, const char* state) {
    const RECT box = block_list.Bounds();
    WaitUntil(
        [&] {
          const int middle = (box.left + box.right) / 2;
          return ScreenPixel(middle, box.top) == outline &&
                 ScreenPixel(middle, box.top + 1) == inner;
        },
        state);
  };
  top_edge(RGB(112, 112, 112), RGB(255, 255, 255), "the face at rest");
  block_list.Hover();
  top_edge(RGB(50, 117, 167), RGB(255, 255, 255), "the face under the pointer");
  block_list.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  const RECT box = block_list.Bounds();
  WaitUntil([&] { return ScreenPixel((box.left + box.right) / 2, box.top) == RGB(44, 98, 139); },
            "the pressed face");
  block_list.Send(WM_LBUTTONUP, 0, MAKELPARAM(-8, -8));  // Let go beyond the button: no click.
  list.Hover();
  ExpectOnePlainFace(manager, block_list, {Text::Ok, Text::Add});

  list.SelectRow(3);
  manager.Find(Text::Delete).Click();
  app.AnswerMessage(IDYES);
  list.WaitRowCount(3);
  EXPECT_EQ(Value(kMachineKey64, L"Twin"), notepad);

  list.RightClickRow(1);
  app.MenuItems();
  support::ScreenshotOfDesktop(L"monitor-manager-menu");
  app.PickMenu(Text::ProgramInformation);
  WaitUntil([&] { return seams_.Launched(L"q=Was%20ist%20notepad.exe%3F"); }, "the search opens");
  list.RightClickRow(1);
  app.PickMenu(Text::Delete);
  app.AnswerMessage(IDYES);
  list.WaitRowCount(2);
  EXPECT_FALSE(win::Exists(link));

  manager.Find(Text::Add).Click();
  const Window dialog = app.WaitWindow(Text::CreateRegistryKey);
  dialog.Combo().SelectRow(1);
  dialog.Edit(0).Type(L" New");
  dialog.Find(Text::Ok).Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::DescriptionAndCommandRequired));
  dialog.Edit(1).Type(L"C:\\new.exe");
  dialog.Edit(1).Hover();
  ExpectOnePlainFace(dialog, dialog.Find(Text::DialogCancel), {Text::Ok});
  dialog.Screenshot(L"monitor-new-entry");
  {
    const support::DeniedKey denied(RunKey(kMachineKey32));
    dialog.Find(Text::Ok).Click();
    EXPECT_EQ(app.AnswerMessage(), win::Status(ERROR_ACCESS_DENIED).Text());
  }
  dialog.Find(Text::Ok).Click();
  dialog.WaitGone();
  EXPECT_EQ(Value(kMachineKey32, L" New"), L"C:\\new.exe");
}

TEST_F(WindowsTest, ManagerEditsTheBlockList) {
  Plant(kMachineKey64, L"Tool", L"good.exe");
  folder_.Write(kBlockListFile, "HKCU,Tool,C:\\bad.exe\r\n");
  common::settings::kShowStartupManager.Write(L"yes");
  const support::App app = Start();
  app.WaitWindow(Text::StartupMonitor).Find(Text::BlockList).Click();

  const Window manager = app.WaitWindowWith(Text::AddToBlockList);
  manager.Screenshot(L"monitor-block-list");
  manager.ListView().RightClickRow(0);
  app.PickMenu(Text::Delete);
  EXPECT_EQ(app.AnswerMessage(IDYES), L"Do you want to remove [ Tool ] from the block list ?");
  manager.ListView().WaitRowCount(0);
  EXPECT_EQ(Value(kMachineKey64, L"Tool"), L"good.exe");

  manager.Find(Text::AddToBlockList).Click();
  manager.Edit(0).Type(L"Pest");
  manager.Find(L"Add").Click();
  EXPECT_EQ(app.AnswerMessage(), TextOf(Text::NameAndPathRequired));
  manager.Edit(1).Type(L"pest.exe");
  manager.Screenshot(L"monitor-block-panel");
  manager.Find(L"Add").Click();
  EXPECT_EQ(BlockList(), Names{L"HKLM,Pest,pest.exe"});
  Plant(kMachineKey64, L"Pest", L"pest.exe");
  WaitUntil([] { return Value(kMachineKey64, L"Pest") == kAbsent; }, "the value is deleted");
}

TEST_F(WindowsTest, EndsWhenARunKeyCannotBeRead) {
  Plant(kUserKey, L"A", L"a");
  const support::App app = Start();
  const support::DeniedKey denied(RunKey(kUserKey), KEY_QUERY_VALUE);
  EXPECT_TRUE(app.AnswerMessage().starts_with(L"-2147221504 - Error working/opening"));
  app.WaitExit();
}

// The sandbox's drive cannot be filled, so these two windows are opened in this process.
TEST_F(WindowsTest, LowDiskNoticeLeadsToTheRecycleBin) {
  const auto notice = [] {
    HWND found = nullptr;
    while ((found = FindWindowExW(nullptr, found, nullptr, L"PC Vorlen 2014")) &&
           !IsWindowVisible(found)) {
    }
    return Window(found);
  };
  const std::wstring big = support::PlantSparseFile(folder_ / L"big.bin", 600 << 20);
  Must(win::Remove(big, {.recycle = true}).status);
  kCheckFreeSpace.Remove();

  OpenLowDiskNotice(L"1.2 GB 0.503355704697987%");
  notice().Screenshot(L"monitor-low-disk");
  notice().Find(Text::DoNotShowAgain).SetChecked(true);
  EXPECT_EQ(kCheckFreeSpace.Read(), L"no");
  notice().Find(Text::Scan).Click();
  EXPECT_TRUE(seams_.Launched(L"\\bulkfinder.exe"));

  EXPECT_TRUE(notice().Has(L"600.00 MB"));
  notice().Screenshot(L"monitor-recycle-bin");
  notice().Find(Text::EmptyRecycleBin).Click();
  EXPECT_EQ(win::QueryRecycleBin()->items, 0u);
}

}  // namespace
}  // namespace monitor
