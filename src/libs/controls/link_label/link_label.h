// A windowless text that is underlined under the pointer and can be clicked. One without a text
// is an invisible hot area. One with a focus ring is also a tab stop.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "controls/keyboard_stop.h"
#include "controls/link_label/drag_drop.h"
#include "ui/element.h"
#include "ui/menu.h"

namespace controls {

class LinkLabel : public ui::Item, public DragDrop {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;
    ui::Font font;
    COLORREF color = ui::SystemColor(COLOR_BTNTEXT);
    COLORREF back = ui::kTransparent;
    ui::Align align = ui::Align::kLeft;
    std::optional<COLORREF> over_color;  // None: the colour does not change under the pointer.
    bool over_underline = true;
    bool over_bold = false;
    bool over_italicize = false;
    bool use_mnemonic = true;
    // An auto-sized label keeps its width with word_wrap. Any other label always wraps.
    bool auto_size = false;
    bool word_wrap = false;
    // Of this colour, round the text while the keyboard's focus is there. Enter and Space click.
    // The link takes the focus in the order in which it is made.
    std::optional<COLORREF> focus_ring;
    std::wstring name;  // How tests find a hot area.
    ui::Caption tooltip;
    const wchar_t* cursor = IDC_HAND;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  LinkLabel(ui::Container& parent, const Args& args);

  // The label's own properties as they stand now.
  const Args& properties() const { return args_; }
  // With the hover styles while the pointer is over the label.
  ui::Font shown_font() const;
  COLORREF shown_color() const;

  // Also makes it the colour under the pointer.
  void SetForeColor(COLORREF color);
  void SetOverColor(COLORREF color);
  void SetBackColor(COLORREF color) { Store(args_.back, color); }
  void SetAlignment(ui::Align align) { Store(args_.align, align); }
  void SetOverUnderline(bool on) { Store(args_.over_underline, on); }
  void SetOverBold(bool on) { Store(args_.over_bold, on); }
  void SetOverItalicize(bool on) { Store(args_.over_italicize, on); }
  void SetUseMnemonic(bool on) { Store(args_.use_mnemonic, on); }
  void SetWordWrap(bool on) { Store(args_.word_wrap, on); }
  void SetAutoSize(bool on) { Store(args_.auto_size, on); }
  // Raises EnableChange, also when nothing changes.
  void SetEnabled(bool enabled);

  // Whether its focus ring shows.
  bool focused() const { return stop_ && stop_->focused(); }
  void Focus() {
    if (stop_) stop_->Focus();
  }
  // Where the text shows, within the label's bounds.
  ui::Box TextBox() const;

  // `at` is in pixels from the label's corner; by default the menu opens at the pointer.
  bool PopupMenu(const ui::Menu& menu, std::optional<POINT> at = std::nullopt, UINT flags = 0);

  // Once for each stay of the pointer, after the normal style is back.
  ui::Event<> MouseOut;
  ui::Event<bool> EnableChange;

 protected:
  void OnPaint(HDC dc, const RECT& area) override;
  void OnTextChanged() override { RefitToLabel(); }
  void OnFontChanged() override { RefitToLabel(); }
  void OnBoundsChanged(const ui::Box& old) override;
  void OnVisibleChanged() override;
  void OnEnabledChanged() override;
  void OnMouseEnter() override;
  void OnMouseLeave() override;
  // The second half of a double click must not follow the link again.
  void OnDoubleClick(const ui::Mouse& /*mouse*/) override { DoubleClick(); }

 private:
  template <class T>
  void Store(T& property, T value) {
    property = value;
    RefitToLabel();
  }
  UINT TextFormat() const;
  void RefitToLabel();
  void RepaintText();
  void PlaceStop();

  Args args_;
  std::optional<KeyboardStop> stop_;
};

}  // namespace controls
