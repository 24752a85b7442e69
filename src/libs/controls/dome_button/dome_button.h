// A push or two-state button in one of eight styles, most of them rounded and glowing.
#pragma once

#include <windows.h>

#include "controls/dome_button/dome_faces.h"
#include "controls/dome_button/message_hook.h"
#include "imaging/alpha_dib.h"
#include "ui/control.h"
#include "ui/paint.h"

namespace controls {

// A disabled button keeps its window enabled, so it still follows the pointer. Enter shows the
// pressed look but does not click.
class DomeButton : public ui::DrawnControl {
 public:
  enum class PictureAlignment { kTop, kBottom, kLeft, kRight };
  enum class ColorScheme { kCustom, kBlue, kSky, kNavy, kRed, kGreen, kOlive };

  // Of the rounded styles.
  struct Colors {
    COLORREF up = RGB(80, 153, 233);
    COLORREF hover = RGB(144, 192, 255);
    COLORREF down = RGB(80, 153, 233);
    COLORREF bright = RGB(176, 237, 255);
  };

  // Taken as they are: `color_scheme` sets no colour and `border_brightness` is not clamped.
  struct Args {
    ui::Box at;
    ui::Caption text = L"DomeButton";
    ui::Font font;
    COLORREF color = 0;
    dome::Style style = dome::Style::kFramed;
    Colors colors;
    ColorScheme color_scheme = ColorScheme::kCustom;
    int border_brightness = 0;
    bool checked = false;
    ui::Asset picture;
    PictureAlignment picture_alignment = PictureAlignment::kTop;
    // Under the pointer, the picture becomes a silhouette and the caption changes its colour.
    bool icon_high_lite = false;
    COLORREF icon_high_lite_color = RGB(0, 255, 0);
    bool caption_high_lite = false;
    COLORREF caption_high_lite_color = RGB(0, 255, 0);
    bool display_hand = false;
    ui::Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  DomeButton(ui::Container& parent, const Args& args);

  // The button's own properties as they stand now.
  const Args& properties() const { return args_; }
  dome::State state() const { return args_.checked ? dome::State::kChecked : state_; }

  void SetStyle(dome::Style style);
  void SetChecked(bool checked);
  // Makes the scheme kCustom.
  void SetColors(const Colors& colors);
  // Any scheme but the six named ones keeps the colours.
  void SetColorScheme(ColorScheme scheme);
  // From -100, black, to 100, white.
  void SetBorderBrightness(int brightness);
  void SetForeColor(COLORREF color);
  void SetPicture(imaging::AlphaDib picture);
  void SetPictureAlignment(PictureAlignment alignment);
  void SetIconHighLite(bool on, COLORREF color);
  void SetCaptionHighLite(bool on, COLORREF color);

  void Activate() override;

 protected:
  void OnPaint(HDC dc, SIZE size) override;
  void OnBoundsChanged(const ui::Box& old) override;
  void OnEnabledChanged() override { Redraw(); }
  void OnTextChanged() override { Redraw(); }
  void OnFontChanged() override { Redraw(); }
  void OnFocusChanged(bool focused) override;
  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnMouseMove(const ui::Mouse& mouse) override;
  void OnMouseUp(const ui::Mouse& mouse) override;
  void OnClick(const ui::Mouse& mouse) override;
  void OnDoubleClick(const ui::Mouse& mouse) override;
  // OnHookedMessage raises these by its own rule; the pointer's watch may tell the leave sooner.
  void OnMouseEnter() override {}
  void OnMouseLeave() override;
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  wchar_t access_key() const override { return 0; }

 private:
  struct Places {
    POINT picture;
    POINT caption;
  };

  void Redraw(dome::State state = dome::State::kNormal);
  void SetupShape();
  void OnHookedMessage(const MessageHook::Message& message);
  // Once for each enter, whichever tells it first.
  void Leave();
  Places Place(SIZE size, SIZE caption) const;
  void DrawIconWCaption(draw::Canvas& canvas);
  void DrawPicture(draw::Canvas& canvas, POINT at);

  Args args_;
  imaging::AlphaDib picture_;
  dome::State state_ = dome::State::kNormal;
  bool mouse_over_ = false;
  bool leave_due_ = false;
  bool has_focus_ = false;
  // Of the last rounded shape, kept when the style turns rectangular: also the picture's margin.
  int roundness_ = 0;
  win::UniqueRegion inner_region_;
  MessageHook hook_{L"DomeButton"};
};

}  // namespace controls
