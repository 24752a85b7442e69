// Starts each of the cleaners' tests with no settings, no lists and no log.
#pragma once

#include <gtest/gtest.h>

#include "common/list_file.h"
#include "common/one_click.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "support/skin_face.h"
#include "win/path.h"
#include "win/remove.h"

namespace cleaners {

// A press gives the button the focus, which draws its mark.
inline bool ShowsSkinFace(const support::Window& button, const controls::skin::Look& look,
                          controls::skin::State state, bool hovering) {
  return support::ShowsSkinFace(button, look, state, hovering,
                                state == controls::skin::State::kDown);
}

// A hidden build given its fix ends partly fixed and says what it removed and what it left.
inline void ExpectPartlyFixed(const support::App& app, const common::one_click::Channel& channel,
                              uint64_t removed, uint64_t left) {
  EXPECT_EQ(app.WaitExit(), common::one_click::kExitPartlyFixed);
  const auto outcome = channel.ReadOutcome();
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->removed, removed);
  EXPECT_EQ(outcome->left, left);
}

// A hidden build's window that is closed asks the one-click window back before it starts to go.
inline void ExpectRestoreAskedBeforeItGoes(const support::Window& window) {
  support::WaitUntil(
      [&] {
        BYTE alpha = 255;
        GetLayeredWindowAttributes(window.hwnd(), nullptr, &alpha, nullptr);
        return alpha == 0 || !window.IsVisible();
      },
      "the window goes");
  EXPECT_EQ(common::one_click::kWindowState.Read(L""), common::one_click::kWindowRestore);
}

class CleanerTest : public testing::Test {
 protected:
  CleanerTest() {
    support::ClearSettings();
    for (const wchar_t* name : {L"exp.ini", L"usertype.ini", L"deftype.ini", L"junkwipe.Log"}) {
      win::Remove(InSuite(name)).Ignore();
    }
  }

  static std::wstring InSuite(std::wstring_view name) { return win::JoinPath(L"C:\\Suite", name); }
  static support::Names SuiteList(std::wstring_view name) {
    return common::LoadListFile(InSuite(name));
  }
  // Leaves only what a test plants on other drives to be found.
  static void ExceptDriveC() { support::PlantFile(InSuite(L"exp.ini"), "C:\\\r\n"); }

  // Enough to keep a scan busy for a few of its polls.
  static void PlantManyFolders(const support::ExtraDrive& drive) {
    for (int i = 0; i < 4000; ++i) {
      support::Must(win::CreateFolders(drive / (L"Many\\" + std::to_wstring(i))));
    }
  }
};

}  // namespace cleaners
