// The push button of the start-up monitor and the updater.
#pragma once

#include <windows.h>

#include "controls/rvbutton/earlier/style.h"
#include "controls/rvbutton/legacy_button.h"

namespace controls::earlier {

class rvbutton : public LegacyButton {
 public:
  // The colours stand as given: only SetButtonStyle() brings a style's own.
  struct Args {
    ui::Box at;
    ui::Caption text = L"rvbutton";
    ui::Font font;
    COLORREF color = draw::SystemColor(COLOR_BTNTEXT);
    COLORREF back = draw::SystemColor(COLOR_BTNFACE);
    Style style = Style::kFlat;
    bool check_box_mode = false;
    bool value = false;
    CaptionAlign caption_align = CaptionAlign::kCenter;
    ButtonPicture picture;
    PictureAlign picture_align = PictureAlign::kLeftOfCaption;
    bool use_mask_color = false;
    COLORREF mask_color = kDefaultMaskColor;
    bool show_focus_rect = false;
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;  // IDC_HAND for the hand pointer.
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  rvbutton(ui::Container& parent, const Args& args);

  Style button_style() const { return style_; }
  // Also resets both colours and the focus rectangle.
  void SetButtonStyle(Style style);

 private:
  const faces::StyleRow& style_row() const override;
  faces::ContentLayout LayOut(const faces::LayoutInput& in) const override;
  void DrawPicture(draw::Canvas& canvas, const RECT& box) const override;
  UINT caption_format() const override { return DT_CENTER | DT_WORDBREAK; }
  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnToggledBySpace() override { Redraw(); }
  // This generation takes its window to be always active.
  void OnParentActivated(bool /*active*/) override {}

  Style style_;
};

}  // namespace controls::earlier
