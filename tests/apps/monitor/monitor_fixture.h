// A machine that starts nothing at log-on, and a program folder of the monitor's own.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "apps/monitor/engine/settings.h"
#include "apps/monitor/engine/startup_watch.h"
#include "common/list_file.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "support/sandbox.h"
#include "support/seams.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/remove.h"

namespace monitor {

using support::Must;
using support::Names;

inline constexpr Place kRunKeys[] = {Place::kUserKey, Place::kMachineKey64, Place::kMachineKey32};
inline constexpr wchar_t kAbsent[] = L"(absent)";

inline void Answer(const support::Window& alert, common::Text button) {
  alert.Find(button).Click();
  alert.WaitGone();
}

// Below the caption and inside the edges of a button, where only its face's gradient shows.
inline COLORREF LowOnTheFace(const support::Window& button) {
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  const COLORREF color = GetPixel(screen, box.left + 6, box.bottom - 6);
  ReleaseDC(nullptr, screen);
  return color;
}

// The buttons have one face, none a plate of a colour of its own.
inline void ExpectOnePlainFace(const support::Window& window, const support::Window& plain,
                               std::initializer_list<common::Text> buttons) {
  for (const common::Text button : buttons) {
    support::WaitUntil([&] { return LowOnTheFace(window.Find(button)) == LowOnTheFace(plain); },
                       "the plain face");
  }
}

inline void Photograph(const support::Window& alert, std::wstring_view name) {
  support::WaitUntil([&] { return alert.Bounds().bottom < GetSystemMetrics(SM_CYSCREEN) - 45; },
                     "the alert has risen");
  alert.Screenshot(name);
}

class MonitorTest : public testing::Test {
 protected:
  MonitorTest() {
    support::ClearSettings();
    for (const Place place : kRunKeys) win::DeleteRegTree(RunKey(place)).Ignore();
    win::Remove(StartupFolder(), {.folders = true}).Ignore();
  }

  static void Plant(Place place, std::wstring_view name, std::wstring_view data,
                    DWORD type = REG_SZ) {
    Must(win::WriteRegString(RunKey(place), name, data, type));
  }
  static void Unplant(Place place, std::wstring_view name) {
    Must(win::DeleteRegValue(RunKey(place), name));
  }
  static std::wstring Value(Place place, std::wstring_view name) {
    return win::ReadRegString(RunKey(place), name).value_or(kAbsent);
  }
  static std::wstring InStartup(std::wstring_view name) {
    return win::JoinPath(StartupFolder(), name);
  }

  Names Baseline() const { return common::LoadListFile(folder_ / kBaselineFile); }
  Names BlockList() const { return common::LoadListFile(folder_ / kBlockListFile); }

  support::TempTree folder_;
};

// Runs a copy of the program beside which there are no other tools to start.
class RunningMonitorTest : public MonitorTest {
 protected:
  RunningMonitorTest() {
    folder_.Folder(L"Lang");
    for (const wchar_t* file : {L"bootwarden.exe", L"imgctl.ocx", L"tickctl.ocx", L"app.ico",
                                L"block.ico", L"Sdef.ini", L"Lang\\English.lng"}) {
      Must(win::CopyFileTo(win::JoinPath(support::kSuiteFolder, file), folder_ / file), file);
    }
    common::settings::kMonitorSound.Write(L"False");
    kCheckFreeSpace.Write(L"no");
  }

  // Returns once the timers run.
  support::App Start() const {
    kBrowserSnapshotDue.Remove();
    support::App app(folder_ / L"bootwarden.exe");
    support::WaitUntil([] { return kBrowserSnapshotDue.Is(L"no"); }, "the monitor runs");
    return app;
  }

  support::Seams seams_;
};

}  // namespace monitor
