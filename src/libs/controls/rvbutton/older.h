// The push button that most of the suite's windows use.
//
//   older::rvbutton ok_{*this, {.at = {8280, 5565, 1095, 405}, .text = Text::Ok,
//                               .back = 0xE3E3E3, .style = older::Style::kBlueGlow}};
#pragma once

#include <windows.h>

#include "controls/rvbutton/legacy_button.h"
#include "controls/rvbutton/older/style.h"

namespace controls::older {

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
    ButtonPicture picture_hover;
    PictureSize picture_size = PictureSize::kOwn;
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

  const ButtonPicture& picture_hover() const { return picture_hover_; }
  // On a button without a picture it becomes that too.
  void SetPictureHover(const ButtonPicture& picture);
  void SetPictureSize(PictureSize size) { Set(picture_size_, size); }

 private:
  const faces::StyleRow& style_row() const override;
  faces::ContentLayout LayOut(const faces::LayoutInput& in) const override;
  void DrawPicture(draw::Canvas& canvas, const RECT& box) const override;
  UINT caption_format() const override { return DT_SINGLELINE; }
  void Settle() override;

  Style style_;
  ButtonPicture picture_hover_;
  PictureSize picture_size_;
};

}  // namespace controls::older
