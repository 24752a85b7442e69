// A push button in one of nine glossy themes, with an icon and a caption effect.
//
//   FacetButton ok_{*this, {.at = {4680, 6000, 1815, 495}, .text = Text::Ok, .theme = 5}};
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/draw/canvas.h"
#include "imaging/alpha_dib.h"
#include "ui/control.h"
#include "ui/paint.h"

namespace controls {

// Enter clicks it; Space only shows the pressed look. It has no access key: "&" is drawn as it is.
class FacetButton : public ui::DrawnControl {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;
    ui::Font font;
    COLORREF color = 0;
    int theme = 1;  // 1 to 9
    int rounded_value = 5;
    bool focus_dotted_rect = true;
    int caption_alignment = 5;  // 1 to 9, column by column from the top left
    int caption_effect = 1;     // 1 none, 2 embossed, 3 engraved, 4 outline, 5 shadow
    COLORREF caption_effect_color = RGB(200, 200, 200);
    POINT shadow_offset = {2, 2};
    // The icon is an embedded picture, or else the file `icon_source` while `show_icon` is set.
    ui::Asset icon;
    std::wstring icon_source;
    bool show_icon = false;
    int icon_alignment = 1;  // 1 left, 2 right
    int icon_opacity = 100;  // TransparencyICO: percent
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  FacetButton(ui::Container& parent, const Args& args);

  // The button's own properties as they stand now.
  const Args& properties() const { return args_; }
  COLORREF caption_disable_color() const { return disable_color_; }
  POINT caption_offset() const { return caption_offset_; }

  void SetForeColor(COLORREF color) { Store(args_.color, color); }
  void SetCaptionDisableColor(COLORREF color) { Store(disable_color_, color); }
  // On a disabled button this also takes the theme's disabled caption colour.
  void SetTheme(int theme);
  void SetRoundedValue(int pixels);
  void SetFocusDottedRect(bool show) { Store(args_.focus_dotted_rect, show); }
  // Also sets the caption offset back to 0.
  void SetCaptionAlignment(int alignment);
  // An offset outside 0 to 255 hides the caption.
  void SetCaptionOffset(POINT offset) { Store(caption_offset_, offset); }
  void SetShadowOffset(POINT offset) { Store(args_.shadow_offset, offset); }
  void SetCaptionEffect(int effect) { Store(args_.caption_effect, effect); }
  void SetCaptionEffectColor(COLORREF color) { Store(args_.caption_effect_color, color); }

  void SetIconSource(std::wstring path);
  // Refuses true, with a message box, while the source is too short to name a picture file.
  void SetIcon(bool show);
  void SetIconAlignment(int alignment) { Store(args_.icon_alignment, alignment); }
  // A value outside 0 to 100 shows a message box and becomes 100.
  void SetTransparencyICO(int percent);

  // After MouseEnter and MouseLeave, with the pointer's place on the screen.
  ui::Event<POINT> MouseEnters;
  ui::Event<POINT> MouseLeaves;

 protected:
  void OnPaint(HDC dc, SIZE size) override;
  void OnBoundsChanged(const ui::Box& old) override;
  void OnEnabledChanged() override;
  void OnFocusChanged(bool focused) override;
  void OnMouseEnter() override { ShowHover(MouseEnter, MouseEnters); }
  void OnMouseLeave() override { ShowHover(MouseLeave, MouseLeaves); }
  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnMouseUp(const ui::Mouse& mouse) override;
  void OnDoubleClick(const ui::Mouse& /*mouse*/) override { DoubleClick(); }
  void OnCaptureLost() override { Store(pressed_, false); }
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  void OnKeyPress(ui::Key& key) override;
  wchar_t access_key() const override { return 0; }

 private:
  template <class T>
  void Store(T& property, T value) {
    property = value;
    Invalidate();
  }
  void ShowHover(const ui::Event<>& plain, const ui::Event<POINT>& with_place);
  void ApplyRegion();
  const imaging::AlphaDib& IconFromFile();
  void DrawIcon(draw::Canvas& canvas);
  void DrawCaption(draw::Canvas& canvas);

  Args args_;
  COLORREF disable_color_;
  POINT caption_offset_{};
  bool pressed_ = false;
  bool has_focus_ = false;
  imaging::AlphaDib embedded_icon_;
  imaging::AlphaDib file_icon_;
  uint64_t file_icon_time_ = 0;
  uint64_t file_icon_size_ = 0;
};

}  // namespace controls
