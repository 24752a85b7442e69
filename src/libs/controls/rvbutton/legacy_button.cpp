#include "controls/rvbutton/legacy_button.h"

#include <utility>

#include "controls/rvbutton/style_row.h"

namespace controls {

using enum ButtonState;

void LegacyButton::SetCheckBoxMode(bool on) {
  if (!on) input_.state = kNormal;
  Set(check_box_mode_, on);
}

void LegacyButton::ShowStyle() {
  SetShowsBackdrop(style_row().see_through);
  ApplyRegion();
  Redraw();
}

void LegacyButton::ApplyStyleDefaults() {
  const faces::StyleRow& row = style_row();
  if (row.back_color) back_color_ = draw::TranslateColor(*row.back_color);
  fore_color_ = draw::TranslateColor(row.fore_color);
  show_focus_rect_ = row.show_focus_rect;
  ShowStyle();
}

std::optional<COLORREF> LegacyButton::mask() const {
  return use_mask_color_ ? std::optional(mask_color_) : std::nullopt;
}

void LegacyButton::Settle() {
  if (checked() && style_row().checked_is_pressed) input_.state = kPressed;
}

void LegacyButton::ApplyRegion() { SetCorners(style_row().corner, style_row().overhang); }

void LegacyButton::Paint(draw::Canvas& canvas, const ButtonLook& look) {
  const faces::StyleRow& row = style_row();
  const std::wstring caption = ShownCaption();
  const faces::ContentLayout at_rest = LayOut({
      .button = {canvas.width(), canvas.height()},
      .text = faces::MeasureText(canvas, caption, DT_NOPREFIX | (caption_format() & DT_SINGLELINE)),
      .picture = faces::SizeOf(picture_.get()),
      .has_picture = static_cast<bool>(picture_),
      .has_access_key = ui::AccessKeyOf(caption) != 0,
      .picture_align = picture_align_,
      .caption_align = caption_align_,
  });
  faces::Face face(canvas, look);
  face.caption_focus_rect = faces::CaptionFocusRect(at_rest.caption);
  row.draw(face);
  if (row.rings_focus) {
    face.RingFocusByKey();
  } else {
    face.MarkFocusByKey();
  }

  const faces::ContentLayout at = faces::Displaced(at_rest, row.motion, look.pressed());
  if (picture_) DrawPicture(canvas, at.picture);
  faces::DrawCaption(canvas, caption, at.caption, Ink(fore_color_), caption_format());
}

void LegacyButton::OnMouseDown(const ui::Mouse& mouse) {
  if (mouse.button != ui::kLeftButton) return;
  BeginMousePress();
  SetState(input_.mouse_over ? kPressed : input_.state);
  MouseDown(mouse);
}

void LegacyButton::OnDoubleClick(const ui::Mouse& mouse) {
  const auto alive = lifetime();
  if (mouse.button == ui::kLeftButton) input_.state = kPressed;
  OnMouseDown(mouse);
  if (!alive.expired() && mouse.button == ui::kLeftButton) DoubleClick();
}

void LegacyButton::OnMouseMove(const ui::Mouse& mouse) {
  if (!hovered()) {
    if (!Raise(MouseLeave)) return;
  } else if (input_.mouse_over) {
    SetState(input_.mouse_down ? kPressed : input_.space_down ? input_.state : kHot);
  }
  if (!Raise(MouseMove, mouse) || !hovered() || std::exchange(input_.mouse_over, true)) return;
  SetState(input_.space_down ? input_.state : kHot);
  MouseEnter();
}

void LegacyButton::OnMouseLeave() {
  input_.mouse_over = false;
  if (input_.space_down) return;
  SetState(kNormal);
  // During a drag, every move outside raises it.
  if (!input_.mouse_down) MouseLeave();
}

void LegacyButton::OnMouseUp(const ui::Mouse& mouse) {
  if (mouse.button == ui::kLeftButton && EndMousePress(mouse.at)) {
    Toggle();
    ShowInput();
    if (!RaiseClick()) return;
  }
  MouseUp(mouse);
}

void LegacyButton::PressSpace() {
  const bool repeated = std::exchange(input_.space_down, true);
  if (!toggles()) return SetState(kPressed);
  if (repeated) return;
  value_ = !value_;
  OnToggledBySpace();
}

void LegacyButton::OnKeyDown(ui::Key& key) {
  const auto alive = lifetime();
  if (key.code == VK_RETURN) {
    static_cast<void>(RaiseClick());
  } else if (key.code == VK_SPACE) {
    if (!input_.mouse_down && key.shift == ui::kAltKey) return;
    if (!input_.mouse_down) PressSpace();
    CaptureForSpace();
  } else {
    MoveFocusByArrow(key.code);
  }
  if (!alive.expired()) KeyDown(key);
}

void LegacyButton::OnKeyUp(ui::Key& key) {
  if (key.code != VK_SPACE) return;
  const bool held_by_mouse = input_.mouse_over && input_.mouse_down;
  const bool clicked = input_.space_down && !held_by_mouse;
  input_.space_down = input_.mouse_down = false;
  input_.state = held_by_mouse ? kPressed : input_.mouse_over ? kHot : kNormal;
  ReleaseSpaceCapture();
  Redraw();
  if (!clicked || RaiseClick()) KeyUp(key);
}

void LegacyButton::OnFocusChanged(bool focused) {
  if (focused && input_.mouse_over) input_.state = kHot;
  if (focused && !input_.mouse_over && !input_.mouse_down) input_.state = kNormal;
  ButtonBase::OnFocusChanged(focused);
}

}  // namespace controls
