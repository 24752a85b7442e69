#include "controls/skin_button/skin_button.h"

#include <utility>

#include "controls/button_focus.h"
#include "controls/draw/region.h"
#include "controls/skin_button/skin_faces.h"
#include "ui/container.h"

namespace controls {
namespace {

imaging::ConstPixelView PixelsOf(const imaging::AlphaDib& picture) {
  return picture ? picture.View() : imaging::ConstPixelView{};
}

COLORREF BackColorOf(const ui::Container* container) {
  while (container && container->back() == ui::kTransparent) container = container->parent();
  return container ? container->back() : ui::kWhite;
}

ui::Basics BasicsOf(const skinButton::Args& args) {
  ui::Basics basics = ui::Basics::Of(args);
  if (basics.text.empty()) basics.text = args.name;
  return basics;
}

}  // namespace

skinButton::skinButton(ui::Container& parent, const Args& args)
    : DrawnControl(parent, BasicsOf(args), {}),
      name_(args.name),
      toggles_(args.check_box_behaviour),
      value_(args.value) {
  if (!args.picture.empty()) picture_ = imaging::AlphaDib::FromPng(args.picture);
  if (!args.picture_over.empty()) picture_over_ = imaging::AlphaDib::FromPng(args.picture_over);
  SetLook(args.look);
}

void skinButton::SetLook(const skin::Look& look) {
  look_ = look;
  SetShowsBackdrop(look.type == skin::ButtonType::kTransparent);
  ApplyRegion();
}

void skinButton::SetPictureNormal(imaging::AlphaDib picture) {
  picture_ = std::move(picture);
  Invalidate();
}

void skinButton::SetPictureOver(imaging::AlphaDib picture) {
  picture_over_ = std::move(picture);
  Invalidate();
}

void skinButton::SetFontBold(bool bold) {
  ui::Font changed = font();
  changed.bold = bold;
  SetFont(changed);
}

void skinButton::SetCheckBoxBehaviour(bool toggles) {
  toggles_ = toggles;
  Invalidate();
}

void skinButton::SetValue(bool value) {
  if (std::exchange(value_, value) != value && toggles_) Invalidate();
}

void skinButton::Invalidate() {
  if (drawing_on_) DrawnControl::Invalidate();
}

void skinButton::Refresh() {
  drawing_on_ = true;
  Invalidate();
  DrawnControl::Refresh();
}

void skinButton::Activate() {
  if (!enabled()) return;
  if (toggles_) SetValue(!value_);
  SetDown(false);
  // The handler may take long, and the button must not look pressed meanwhile.
  DrawnControl::Refresh();
  Click();
}

void skinButton::SetDown(bool down) {
  if (!down) dragging_ = false;
  if (std::exchange(down_, down) != down) Invalidate();
}

void skinButton::EndHover() {
  SetDown(false);
  if (!std::exchange(hovering_, false)) return;
  Invalidate();
  MouseOut();
}

void skinButton::ApplyRegion() {
  draw::SetWindowShape(hwnd(), skin::MakeRegion(look_.type, client_size()));
}

std::optional<LRESULT> skinButton::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == BM_GETCHECK) return toggles_ && value_ ? BST_CHECKED : BST_UNCHECKED;
  return DrawnControl::OnMessage(message, wparam, lparam);
}

void skinButton::OnPaint(HDC dc, SIZE size) {
  using skin::State;
  const bool down = down_ || (toggles_ && value_);
  const bool hovering = hovering_ || dragging_;
  skin::Scene scene{.look = look_,
                    .colors = ComputeColors(look_, hovering, {BackColorOf(parent()), draw::kBlack}),
                    .state = enabled() ? (down ? State::kDown : State::kUp) : State::kDisabled,
                    .hovering = hovering,
                    .focused = has_focus_,
                    .is_default = ShownAsDefault(*this),
                    .caption = name_.empty() || text() != name_ ? text() : std::wstring(),
                    .picture = PixelsOf(picture_),
                    .picture_over = PixelsOf(picture_over_)};
  scene.look.show_focus_rect |= focus_by_key_;
  ui::Font shown = font();
  shown.bold |=
      scene.is_default && scene.state == State::kUp && look_.type == skin::ButtonType::kGradient;
  const win::Selected selected(dc, shown.handle());
  draw::Canvas canvas(dc, size.cx, size.cy);
  DrawButton(canvas, scene);
}

void skinButton::OnBoundsChanged(const ui::Box& old) {
  DrawnControl::OnBoundsChanged(old);
  ApplyRegion();
}

void skinButton::OnVisibleChanged() {
  drawing_on_ = true;
  DrawnControl::OnVisibleChanged();
}

void skinButton::OnEnabledChanged() {
  DrawnControl::OnEnabledChanged();
  EndHover();
}

void skinButton::OnFocusChanged(bool focused) {
  has_focus_ = focused;
  focus_by_key_ = focused && FocusCameByKey();
  // The release of a held Space goes elsewhere now, and a later one must not click.
  if (std::exchange(last_key_, 0) == VK_SPACE) SetDown(false);
  Invalidate();
  RepaintDefaultButton(*this);
  DrawnControl::OnFocusChanged(focused);
}

void skinButton::OnMouseDown(const ui::Mouse& mouse) {
  if (mouse.button != ui::kRightButton) SetDown(true);
  MouseDown(mouse);
}

void skinButton::OnMouseMove(const ui::Mouse& mouse) {
  const auto alive = lifetime();
  MouseMove(mouse);
  if (alive.expired() || !hovered()) return;
  if (mouse.button == ui::kLeftButton && GetCapture() == hwnd()) {
    dragging_ = true;
    SetDown(true);
  } else if (mouse.button == ui::kNoButton && !std::exchange(hovering_, true)) {
    Invalidate();
    MouseOver();
  }
}

void skinButton::OnMouseUp(const ui::Mouse& mouse) {
  if (mouse.button != ui::kRightButton) SetDown(false);
  MouseUp(mouse);
}

void skinButton::OnClick(const ui::Mouse& mouse) {
  if (mouse.button == ui::kLeftButton) Activate();
}

// The second press looks like one, but does not click.
void skinButton::OnDoubleClick(const ui::Mouse& mouse) {
  if (mouse.button == ui::kLeftButton) OnMouseDown({.button = ui::kLeftButton});
}

void skinButton::OnMouseLeave() {
  const auto alive = lifetime();
  MouseLeave();
  if (!alive.expired()) EndHover();
}

void skinButton::OnKeyDown(ui::Key& key) {
  const auto alive = lifetime();
  KeyDown(key);
  if (alive.expired() || key.handled) return;
  last_key_ = key.code;
  switch (key.code) {
    case VK_SPACE:
      return SetDown(true);
    case VK_RETURN:
      return Activate();
    case VK_LEFT:
    case VK_UP:
      return FocusNext(/*backwards=*/true);
    case VK_RIGHT:
    case VK_DOWN:
      return FocusNext();
  }
}

void skinButton::OnKeyUp(ui::Key& key) {
  const auto alive = lifetime();
  KeyUp(key);
  if (alive.expired() || key.handled || key.code != VK_SPACE) return;
  std::exchange(last_key_, 0) == VK_SPACE ? Activate() : SetDown(false);
}

}  // namespace controls
