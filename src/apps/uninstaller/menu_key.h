// A menu of the main window's menu bar. The design lays the bar's words beyond the window's right
// edge, out of the pointer's reach, so only Alt and the word's first letter open the menu.
#pragma once

#include "ui/element.h"
#include "ui/menu.h"

namespace uninstaller {

class MenuKey : public ui::Item {
 public:
  // Nothing shows at `at`, which lies beyond the window. The menu drops from the window's left edge
  // at `drop_top`, in twips, as a menu bar's menu would.
  MenuKey(ui::Container& parent, const ui::Box& at, int drop_top, const ui::MenuItem& menu);

 protected:
  void OnPaint(HDC, const RECT&) override {}
  bool HitTest(POINT) const override { return false; }
  wchar_t access_key() const override { return key_; }
  void OnAccessKey() override;

 private:
  int drop_top_;
  wchar_t key_;
  ui::Menu items_;
};

}  // namespace uninstaller
