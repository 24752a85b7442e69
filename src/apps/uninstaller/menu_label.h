// A word in the header band that opens a menu: by a click, or by Alt and its first letter.
#pragma once

#include "ui/label.h"
#include "ui/menu.h"

namespace uninstaller {

class MenuLabel : public ui::Label {
 public:
  // Ends at `right`, in twips, and is as wide as its text needs.
  MenuLabel(ui::Container& parent, int right, const ui::MenuItem& menu);

 protected:
  wchar_t access_key() const override;
  void OnAccessKey() override { Open(/*by_key=*/true); }

 private:
  void Open(bool by_key);
  void SetBold(bool bold);

  ui::Menu items_;
};

}  // namespace uninstaller
