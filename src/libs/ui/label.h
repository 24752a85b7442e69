// Windowless text.
#pragma once

#include "ui/element.h"

namespace ui {

// What a label does with a text that is wider than it.
enum class Overflow {
  kWrap,
  kEllipsis,      // One line, cut at its end.
  kPathEllipsis,  // One line, cut in its middle.
  kShrink,        // One line, in a smaller font if need be.
};

class Label : public Item {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font;
    COLORREF color = kInk;
    COLORREF back = kTransparent;
    Align align = Align::kLeft;
    bool middle = false;  // Centred from top to bottom.
    Overflow overflow = Overflow::kWrap;
    // "&" marks an access key, which focuses the next control. Off, since names and paths hold "&".
    bool mnemonic = false;
    std::wstring name;
    Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Label(Container& parent, const Args& args);

  COLORREF color() const { return color_; }
  void SetColor(COLORREF color);
  void SetBack(COLORREF back);

  // The twips that the text needs at the label's width.
  Size TextSize() const;
  // Where the text shows, within the label's bounds.
  Box TextBox() const;

 protected:
  void OnPaint(HDC dc, const RECT& area) override;
  wchar_t access_key() const override { return mnemonic_ ? AccessKeyOf(text()) : 0; }
  void OnAccessKey() override;

 private:
  UINT TextFlags() const;
  Font FittingFont() const;
  std::wstring LaidOutText() const;

  COLORREF color_;
  COLORREF back_;
  Align align_;
  bool middle_;
  Overflow overflow_;
  bool mnemonic_;
};

}  // namespace ui
