// For the tests that drive the real programs: each starts from a fresh installation.
#pragma once

#include "apps/registry-cleaner/engine/backup_reader.h"
#include "planting.h"
#include "support/driver.h"
#include "support/files.h"
#include "support/seams.h"
#include "win/format.h"
#include "win/text.h"

namespace registry_cleaner {

using common::Text;
using common::TextOf;
using support::App;
using support::WaitUntil;
using support::Window;

inline constexpr wchar_t kBackups[] = LR"(C:\Suite\RegBackups)";
inline constexpr wchar_t kIgnoreFile[] = LR"(C:\Suite\IgnoreList.txt)";

inline win::KeyPath OwnKey(const Product& product, const std::wstring& name) {
  return User(win::Format(LR"(Quorvanex\{}\{})", product.application_name, name));
}

inline std::wstring Stored(const win::KeyPath& key, std::wstring_view name) {
  return win::ReadRegString(key, name).value_or(L"(none)");
}

inline size_t CountThere(const std::vector<Planted>& entries) {
  size_t count = 0;
  for (const Planted& entry : entries) count += entry.IsThere();
  return count;
}

// The texts of the labels of that name, from top to bottom.
inline support::Names Texts(const Window& window, const wchar_t* name, int count) {
  support::Names texts;
  for (int i = 0; i < count; ++i) texts.push_back(window.Find(name, i).Text());
  return texts;
}

// Where a control stands in the client area of its window, in pixels.
inline RECT InClient(const Window& form, const Window& control) {
  POINT origin{};
  ClientToScreen(form.hwnd(), &origin);
  RECT box = control.Bounds();
  OffsetRect(&box, -origin.x, -origin.y);
  return box;
}

// The visible child windows of that size, such as bars and animations, in client pixels. A width
// of 0 stands for any.
inline std::vector<RECT> ShownOfSize(const Window& form, SIZE size) {
  struct Search {
    HWND form;
    SIZE size;
    std::vector<RECT> found;
  } search{form.hwnd(), size, {}};
  EnumChildWindows(
      form.hwnd(),
      [](HWND child, LPARAM context) {
        auto& search = *reinterpret_cast<Search*>(context);
        RECT box;
        GetWindowRect(child, &box);
        MapWindowPoints(nullptr, search.form, reinterpret_cast<POINT*>(&box), 2);
        const bool wide = search.size.cx == 0 || box.right - box.left == search.size.cx;
        if (IsWindowVisible(child) && wide && box.bottom - box.top == search.size.cy) {
          search.found.push_back(box);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What the screen shows in that part of the window's client area.
inline std::vector<COLORREF> ScreenPixels(const Window& form, RECT box) {
  MapWindowPoints(form.hwnd(), nullptr, reinterpret_cast<POINT*>(&box), 2);
  const HDC screen = GetDC(nullptr);
  std::vector<COLORREF> pixels;
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) pixels.push_back(GetPixel(screen, x, y));
  }
  ReleaseDC(nullptr, screen);
  return pixels;
}

// Whether a line of the left panel is drawn at that height, above a blank row under it.
inline bool ShowsPanelRule(const Window& scan, int top) {
  return ScreenPixels(scan, {20, top, 140, top + 1}) !=
         ScreenPixels(scan, {20, top + 4, 140, top + 5});
}

inline constexpr int kScanPanelTop = 1100;
inline constexpr SIZE kLensSize{136, 98};
inline constexpr SIZE kSpinnerSize{24, 24};
inline constexpr SIZE kShimmerSize{106, 12};
// The bars follow the window's width.
inline constexpr SIZE kBarSize{0, 18};

class ProgramTest : public PlantingTest {
 protected:
  void SetUp() override {
    win::DeleteRegTree(User(L"Quorvanex")).Ignore();
    win::Remove(kBackups, {.folders = true}).Ignore();
    win::Remove(kIgnoreFile).Ignore();
  }

  void TearDown() override {
    EndLongScan();
    PlantingTest::TearDown();
  }

  // Keeps a scan busy, after it has found the value "First", for a minute or until EndLongScan.
  // The slow key is read in Add/Remove, or with LastSlowKey in the last category.
  void PlantLongScan(const win::KeyPath& slow = SlowKey()) {
    Plant({UserWindows(L"Run"), L"First", LR"(C:\Gone\first.exe)"});
    // Each blank costs two questions to the file system.
    std::wstring arguments;
    for (int blank = 0; blank < 100; ++blank) arguments += L" a";
    const auto key = win::Key::Create(slow);
    for (int i = 0; i < 5000; ++i) {
      support::Must(key->WriteString(win::Format(L"{:04}", i),
                                     win::Format(LR"(C:\Gone\{}{})", i, arguments)));
    }
  }
  static void EndLongScan() {
    for (const win::KeyPath& slow : {SlowKey(), LastSlowKey()}) win::DeleteRegTree(slow).Ignore();
  }
  static win::KeyPath SlowKey() { return MachineWindows(L"Uninstall\\Slow"); }
  static win::KeyPath LastSlowKey() { return User(L"Slow"); }

  support::Seams seams_;
};

}  // namespace registry_cleaner
