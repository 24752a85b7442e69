#pragma once

#include <optional>

#include "fixture.h"

namespace uninstaller {

using common::Text;
using support::Names;
using support::WaitUntil;
using support::Window;

// One program in each view, and the running uninstaller.
class Appevict : public UninstallKeysTest {
 protected:
  Appevict() {
    Plant(view32_, L"Chess", L"Chess Tutor", L"C:\\windows\\notepad.exe /remove");
    view32_.Write(L"Chess", L"Publisher", L"Rook & Pawn");
    view32_.Write(L"Chess", L"DisplayVersion", L"2.4");
    view32_.Write(L"Chess", L"InstallDate", L"20200105");
    view32_.Write(L"Chess", L"URLInfoAbout", L"https://chess.example/");
    Plant(view64_, L"Studio", L"Photo Studio", L"C:\\Gone\\unins000.exe");
  }

  void Start() {
    main_ = app_.emplace(L"appevict").WaitWindow(L"appevict");
    list_ = main_.ListView();
  }

  // The menu bar lies out of sight, so its menus open by Alt and their first letter alone.
  void Pick(Text menu, Text item) const {
    main_.Press(TextOf(menu).front(), {.alt = true});
    app_->PickMenu(item);
  }

  // Selects a program and opens a dialog from its bar.
  Window Open(const wchar_t* program, Text bar, Text dialog) const {
    list_.Select(program);
    main_.Find(bar).Click();
    return app_->WaitWindow(dialog);
  }

  std::optional<support::App> app_;
  Window main_{nullptr};
  Window list_{nullptr};
};

}  // namespace uninstaller
