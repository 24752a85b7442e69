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
    ui::Asset picture;   // Behind the items.
    int open_space = 0;  // Twips kept free at the bottom.
  };

  Lv(ui::Container& parent, const Args& args);

  // Twips from one item to the next.
  static constexpr int kRowPitch = 795;
  static constexpr int kColumnPitch = 840;

  int count() const { return static_cast<int>(places_.size()); }
  // The list shows a copy of the icon.
  void AddItem(HICON icon, const std::wstring& text, std::wstring tag = {});
  // For a bad index these two raise Error and then throw std::out_of_range.
  void RemoveItem(int index);
  void Rename(int index, const std::wstring& text);
  void Clear();

  // The selection as it was made: removing, renaming and clearing leave these four alone.
  int ListIndex() const { return list_index_; }  // -1 until an item has been selected.
  const std::wstring& ItemText() const { return selected_text_; }
  const std::wstring& ItemTag() const { return selected_tag_; }
  HICON ItemIcon() const { return selected_icon_.get(); }

  // Raises nothing. An index without an item is ignored.
  void SetListIndex(int index);
  // These change the selected item, if there is one.
  void SetItemText(const std::wstring& text);
  void SetItemTag(const std::wstring& tag);
  void SetItemIcon(HICON icon);

  COLORREF ForeColor() const { return color_; }
  void SetForeColor(COLORREF color);
  ui::Asset Picture() const { return picture_; }
  void SetPicture(ui::Asset picture);
  // Affects only the items that are added later.
  int OpenSpace() const { return open_space_; }
  void SetOpenSpace(int twips) { open_space_ = twips; }

  void HideFocus() { focus_.SetVisible(false); }
  void ShowFocus() { focus_.SetVisible(true); }

  // Both come after the item has been selected, and tell whether its caption was hit.
  ui::Event<bool> ItemClick;
  ui::Event<bool> DblClick;
  ui::Event<int, const std::wstring&> Error;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnKeyDown(ui::Key& key) override;
  void OnFocusChanged(bool focused) override;
  bool WantsKey(UINT code) const override { return code == VK_RETURN; }

 private:
  // Captions are wider than their columns, and must not take their neighbours' clicks.
  class Caption : public ui::Label {
   public:
    using Label::Label;
    // A text wider than a column is drawn a little smaller, so that it does not run into the
    // captions of the next columns.
    void SetText(const ui::Caption& text) override;

   protected:
    bool HitTest(POINT at) const override;
  };

  // Places are fixed; removing an item moves the contents of the later ones.
  struct Place {
    Place(Lv& list, const ui::Box& at);
    void SetIcon(HICON source);

    std::wstring tag;
    win::UniqueIcon icon;
    ui::Picture picture;
    Caption caption;
  };

  ui::Box NextIconBox() const;
  void ShowCue();
  bool Holds(int index) const { return index >= 0 && index < count(); }
  void Check(int index) const;

  COLORREF color_;
  ui::Asset picture_;
  int open_space_;
  ui::Picture backdrop_;
  ui::Shape focus_;
  // Where the focus is while nothing is selected: the item that the next arrow key selects.
  ui::Shape cue_;
  std::deque<Place> places_;
  int list_index_ = -1;
  std::wstring selected_text_;
  std::wstring selected_tag_;
  win::UniqueIcon selected_icon_;
};

}  // namespace booster
