#include "controls/rvbutton/older.h"

#include "controls/rvbutton/older/painting.h"

namespace controls::older {

rvbutton::rvbutton(ui::Container& parent, const Args& args)
    : LegacyButton(parent, args),
      style_(args.style),
      picture_hover_(args.picture_hover),
      picture_size_(args.picture_size) {
  ShowStyle();
}

void rvbutton::SetButtonStyle(Style style) {
  style_ = style;
  ApplyStyleDefaults();
}

void rvbutton::SetPictureHover(const ButtonPicture& picture) {
  if (!picture_) picture_ = picture;
  Set(picture_hover_, picture);
}

const faces::StyleRow& rvbutton::style_row() const { return RowOf(style_); }

void rvbutton::Settle() {
  LegacyButton::Settle();
  if (style_ != Style::kSilver) return;
  const bool pressed = state() == ButtonState::kPressed || (checked() && input_.mouse_down);
  fore_color_ = pressed ? draw::kWhite : GetSysColor(COLOR_BTNTEXT);
}

faces::ContentLayout rvbutton::LayOut(const faces::LayoutInput& in) const {
  faces::LayoutInput sized = in;
  if (picture_size_ == PictureSize::k16) sized.picture = {16, 16};
  if (picture_size_ == PictureSize::k24) sized.picture = {24, 24};
  if (picture_size_ == PictureSize::k32) sized.picture = {32, 32};
  return older::LayOut(sized);
}

void rvbutton::DrawPicture(draw::Canvas& canvas, const RECT& box) const {
  if (!enabled()) return faces::DrawPictureGrey(canvas, *picture_.get(), box);
  const auto is_bitmap = [](const ButtonPicture& image) {
    return faces::KindOf(image.get()) == faces::PictureKind::kBitmap;
  };
  const bool bitmap = is_bitmap(picture_);
  const ButtonPicture& hover =
      picture_hover_ && is_bitmap(picture_hover_) == bitmap ? picture_hover_ : picture_;
  const ButtonPicture& of_state = state() == ButtonState::kNormal ? picture_ : hover;
  if (bitmap) {
    return faces::DrawBitmapCorner(canvas, *(checked() ? hover : of_state).get(), box, mask());
  }
  faces::DrawPictureScaled(canvas, *of_state.get(), box);
  // The same picture a second time would only harden its soft edges.
  if (checked() && &of_state != &hover) faces::DrawPictureScaled(canvas, *hover.get(), box);
}

}  // namespace controls::older
