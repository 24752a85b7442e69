#include "controls/rvbutton/earlier.h"

#include "controls/rvbutton/earlier/painting.h"

namespace controls::earlier {

rvbutton::rvbutton(ui::Container& parent, const Args& args)
    : LegacyButton(parent, args), style_(args.style) {
  input_.parent_active = true;
  ShowStyle();
}

void rvbutton::SetButtonStyle(Style style) {
  style_ = style;
  ApplyStyleDefaults();
}

const faces::StyleRow& rvbutton::style_row() const { return RowOf(style_); }

faces::ContentLayout rvbutton::LayOut(const faces::LayoutInput& in) const {
  return earlier::LayOut(in);
}

void rvbutton::DrawPicture(draw::Canvas& canvas, const RECT& box) const {
  const imaging::AlphaDib& picture = *picture_.get();
  if (!enabled()) return faces::DrawPictureGrey(canvas, picture, box);
  const bool bitmap = faces::KindOf(&picture) == faces::PictureKind::kBitmap;
  if (bitmap && use_mask_color_) return faces::DrawBitmapCorner(canvas, picture, box, mask());
  const bool own_size = !bitmap && picture.Height() <= box.bottom - box.top;
  faces::DrawPictureScaled(
      canvas, picture,
      own_size ? draw::Box(box.left, box.top, picture.Width(), picture.Height()) : box);
}

void rvbutton::OnMouseDown(const ui::Mouse& mouse) {
  if (mouse.button == ui::kRightButton) return MouseDown(mouse);
  if (enabled()) LegacyButton::OnMouseDown(mouse);
}

}  // namespace controls::earlier
