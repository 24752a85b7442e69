// The properties of the current push button, and its painting.
#include "controls/rvbutton/current.h"

#include <uxtheme.h>

#include <utility>

#include "controls/draw/region.h"
#include "controls/rvbutton/content.h"
#include "controls/rvbutton/current/content.h"
#include "controls/rvbutton/current/faces.h"
#include "ui/tooltip.h"
#include "win/launch.h"

namespace controls::current {
namespace {

// Keeps the window layer from making its plain tooltip.
rvbutton::Args WithoutTooltip(rvbutton::Args args) {
  args.tooltip.clear();
  return args;
}

}  // namespace

rvbutton::rvbutton(ui::Container& parent, const Args& args)
    : ButtonBase(parent, WithoutTooltip(args)), own_(args), themes_available_(IsAppThemed()) {
  SetTooltip(args.tooltip);
  ApplyRegion();
  Redraw();
}

rvbutton::~rvbutton() = default;

void rvbutton::SetButtonStyle(Style style) {
  own_.style = style;
  own_.color_scheme = RowOf(style).scheme.value_or(own_.color_scheme);
  ApplyStyleColors();
  ApplyRegion();
}

void rvbutton::SetColorScheme(ColorScheme scheme) {
  own_.color_scheme = scheme;
  ApplyStyleColors();
}

void rvbutton::ApplyStyleColors() {
  const StyleRow& row = RowOf(own_.style);
  const auto scheme = static_cast<size_t>(own_.color_scheme);
  if (scheme < row.back_colors.size()) {
    back_color_ = draw::TranslateColor(row.back_colors[scheme], back_color_);
  }
  fore_color_ = GetSysColor(COLOR_BTNTEXT);
  show_focus_rect_ = row.show_focus_rect;
  if (own_.style == Style::kFlatFrame) own_.picture_push_on_hover = true;
  Redraw();
}

void rvbutton::SetBackColor(COLORREF color) {
  if (own_.style != Style::kFlatFrame) own_.color_scheme = ColorScheme::kCustom;
  ButtonBase::SetBackColor(color);
}

void rvbutton::SetMode(Mode mode) {
  if (mode == Mode::kPush) input_.state = ButtonState::kNormal;
  Set(own_.mode, mode);
}

void rvbutton::SetPictureNormal(const ButtonPicture& picture) {
  Set(own_.picture, picture);
  if (!own_.picture) own_.picture_hot = own_.picture_down = {};
}

void rvbutton::SetPictureHot(const ButtonPicture& picture) {
  Set(own_.picture ? own_.picture_hot : own_.picture, picture);
}

void rvbutton::SetPictureDown(const ButtonPicture& picture) {
  Set(own_.picture ? own_.picture_down : own_.picture, picture);
}

void rvbutton::OpenWebsite(std::wstring_view address) {
  static_cast<void>(win::OpenAddress(address));
}

void rvbutton::Settle() {
  if (checked() && RowOf(own_.style).checked_is_pressed) input_.state = ButtonState::kPressed;
  if (own_.style == Style::kSilver) {
    fore_color_ = state() == ButtonState::kPressed ? draw::kWhite : GetSysColor(COLOR_BTNTEXT);
  }
}

// The themed style learns its outline when it is painted.
void rvbutton::ApplyRegion() { SetCorners(RowOf(own_.style).corner); }

const ButtonPicture& rvbutton::CurrentPicture() const {
  const bool down = state() == ButtonState::kPressed || checked();
  if (down && own_.picture_down) return own_.picture_down;
  if ((down || state() == ButtonState::kHot) && own_.picture_hot) return own_.picture_hot;
  return own_.picture;
}

int rvbutton::PictureOpacity() const {
  constexpr int kFadedOpacity = 52;
  const bool has_alpha = faces::KindOf(CurrentPicture().get()) == faces::PictureKind::kAlpha;
  if (state() == ButtonState::kHot && (enabled() || !has_alpha)) {
    return own_.picture_opacity_on_over;
  }
  if (enabled()) return own_.picture_opacity;
  if (own_.disabled_picture_mode == DisabledPictureMode::kFaded) return kFadedOpacity;
  if (own_.disabled_picture_mode != DisabledPictureMode::kGrey) return 0;
  return draw::Nearest(own_.picture_opacity * 0.75);
}

Content rvbutton::ContentFor(std::wstring_view caption) const {
  const bool hot = state() == ButtonState::kHot;
  PictureInk picture_ink{
      .opacity = PictureOpacity(),
      .grey = !enabled() && own_.disabled_picture_mode == DisabledPictureMode::kGrey,
      .use_mask_color = use_mask_color_,
      .mask_color = mask_color_};
  if (hot) picture_ink.effect = own_.picture_effect_on_over;
  if (state() == ButtonState::kPressed) picture_ink.effect = own_.picture_effect_on_down;
  return {.style = own_.style,
          .caption = caption,
          .caption_align = caption_align_,
          .caption_effects = own_.caption_effects,
          .right_to_left = own_.right_to_left,
          .ink = Ink(fore_color_),
          .caption_ink = Ink(hot ? own_.color_hover : fore_color_),
          .picture = own_.picture ? CurrentPicture().get() : nullptr,
          .picture_align = picture_align_,
          .picture_ink = picture_ink,
          .picture_shadow = own_.picture_shadow,
          .picture_lifted = own_.picture_push_on_hover && hot,
          .drop_down_symbol = own_.drop_down_symbol,
          .drop_down_separator = own_.drop_down_separator};
}

void rvbutton::Paint(draw::Canvas& canvas, const ButtonLook& look) {
  const std::wstring caption = ShownCaption();
  const faces::Face face(canvas, look, [&] { DrawButtonContent(face, ContentFor(caption)); });
  DrawFace(face);
  face.MarkFocusByKey();
}

void rvbutton::DrawFace(const faces::Face& face) {
  face.Fill(GetSysColor(COLOR_BTNFACE));
  if (!themed()) return RowOf(own_.style).draw(face, own_.color_scheme);
  if (win::UniqueRegion outline = DrawThemed(face, hwnd())) {
    draw::SetWindowShape(hwnd(), std::move(outline));
  }
}

}  // namespace controls::current
