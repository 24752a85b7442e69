// Starts each of the cleaners' tests with no settings, no lists and no log.
#pragma once

#include <gtest/gtest.h>

#include "common/list_file.h"
#include "common/one_click.h"
#include "controls/skin_button/skin_faces.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/registry.h"
#include "win/path.h"
#include "win/remove.h"

namespace cleaners {

// Whether the screen shows `button` with the frame and face that a skin button of `look` draws in
// that state. Only a band along the edges is compared, which the caption leaves alone. A press
// gives the button the focus, which draws its mark.
inline bool ShowsSkinFace(const support::Window& button, const controls::skin::Look& look,
                          controls::skin::State state, bool hovering) {
  const bool focused = state == controls::skin::State::kDown;
  const RECT box = button.Bounds();
  const int width = box.right - box.left, height = box.bottom - box.top;
  controls::draw::Canvas expected(width, height);
  controls::skin::DrawButton(expected, {.look = look,
                                        .colors = controls::skin::ComputeColors(look, hovering, {}),
                                        .state = state,
                                        .hovering = hovering,
                                        .focused = focused});

  const HDC screen = GetDC(nullptr);
  const HDC copy = CreateCompatibleDC(screen);
  const HBITMAP pixels = CreateCompatibleBitmap(screen, width, height);
  const HGDIOBJ old = SelectObject(copy, pixels);
  BitBlt(copy, 0, 0, width, height, screen, box.left, box.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  // Some looks cut their corners away, so the band starts a pixel in.
  bool same = true;
  for (int y = 1; y < height - 1 && same; ++y) {
    for (int x = 1; x < width - 1 && same; ++x) {
      const bool edge = x < 6 || x >= width - 6 || y < 4 || y >= height - 4;
      same = !edge || GetPixel(copy, x, y) == expected.Pixel(x, y);
    }
  }
  SelectObject(copy, old);
  DeleteObject(pixels);
  DeleteDC(copy);
  return same;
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
