// Captioned large icons in columns from the top left, of which the user picks one.
#pragma once

#include <windows.h>

#include <deque>
#include <string>

#include "ui/container.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "win/handle.h"

namespace booster {

class Lv : public ui::Panel {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;  // Not shown; it names the list for screen readers.
    COLORREF color = ui::kWhite;
    COLORREF back = 0xF98300;
    COLORREF border = ui::kTransparent;
    int open_space = 0;  // Twips kept free at the bottom.
  };

  Lv(ui::Container& parent, const Args& args);

  int count() const { return static_cast<int>(places_.size()); }
  // The list shows a copy of the icon.
  void AddItem(HICON icon, const std::wstring& text);
  // These two throw std::out_of_range for a bad index. Removing leaves ListIndex() as it is.
  void RemoveItem(int index);
  void Rename(int index, const std::wstring& text);
  void Clear();

  // -1 until an item has been selected.
  int ListIndex() const { return list_index_; }
  // Raises nothing. An index without an item is ignored.
  void SetListIndex(int index);
  void HideFocus() { focus_.SetVisible(false); }
  void ShowFocus() { focus_.SetVisible(true); }

  // Both come after the item has been selected, and tell whether its caption was hit.
  ui::Event<bool> ItemClick;
  ui::Event<bool> DblClick;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnKeyDown(ui::Key& key) override;
  bool WantsKey(UINT code) const override { return code == VK_RETURN; }

 private:
  // Captions are wider than their columns, and must not take their neighbours' clicks.
  class Caption : public ui::Label {
   public:
    using Label::Label;

   protected:
    bool HitTest(POINT at) const override;
  };

  // Places are fixed; removing an item moves the contents of the later ones.
  struct Place {
    Place(Lv& list, const ui::Box& at);
    void Show(win::UniqueIcon new_icon, const std::wstring& text);

    win::UniqueIcon icon;
    ui::Picture picture;
    Caption caption;
  };

  ui::Box NextIconBox() const;
  void Check(int index) const;

  const Args args_;
  ui::Shape focus_;
  std::deque<Place> places_;
  int list_index_ = -1;
};

}  // namespace booster
