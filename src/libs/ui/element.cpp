#include "ui/element.h"

#include <utility>

#include "ui/form.h"

namespace ui {

Element::Element(Container* parent, const Basics& basics)
    : parent_(parent),
      bounds_(basics.at),
      font_(basics.font),
      tooltip_(basics.tooltip),
      cursor_(basics.cursor ? LoadCursorW(nullptr, basics.cursor) : nullptr),
      anchor_(basics.anchor),
      visible_(basics.visible),
      enabled_(basics.enabled) {
  if (parent_) parent_->children_.push_back(this);
}

Element::~Element() {
  if (parent_) parent_->Forget(*this);
}

Form* Element::form() {
  Element* root = this;
  while (root->parent_) root = root->parent_;
  return dynamic_cast<Form*>(root);
}

void Element::SetBounds(const Box& bounds) {
  if (bounds != bounds_) OnBoundsChanged(std::exchange(bounds_, bounds));
}

void Element::SetVisible(bool visible) {
  if (std::exchange(visible_, visible) != visible) OnVisibleChanged();
}

void Element::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) OnEnabledChanged();
}

void Element::SetFont(const Font& font) {
  if (std::exchange(font_, font) != font) OnFontChanged();
}

void Element::SetTooltip(const Caption& tooltip) {
  if (std::exchange(tooltip_, tooltip) != tooltip) OnTooltipChanged();
}

void Element::OnClick(const Mouse& mouse) {
  if (mouse.button == kLeftButton) Click();
}

void Element::OnDoubleClick(const Mouse& mouse) {
  if (DoubleClick && mouse.button == kLeftButton) return DoubleClick();
  click_pending_ = true;
  OnMouseDown(mouse);
}

Item::Item(Container& parent, const Basics& basics, std::wstring name)
    : Element(&parent, basics), text_(basics.text), name_(std::move(name)) {
  parent.items_.push_back(this);
  Item::Invalidate();
}

Item::~Item() {
  if (!parent()) return;
  Item::Invalidate();
  std::erase(parent()->items_, this);
}

void Item::SetText(const Caption& text) {
  if (text == text_) return;
  text_ = text;
  OnTextChanged();
}

void Item::Invalidate() {
  if (visible() && parent()) parent()->InvalidateArea(pixel_bounds());
}

void Item::BringToFront() {
  std::erase(parent()->items_, this);
  parent()->items_.push_back(this);
  Invalidate();
}

void Item::OnBoundsChanged(const Box& old) {
  if (visible()) parent()->InvalidateArea(ToPixels(old));
  Invalidate();
}

void Item::OnVisibleChanged() { parent()->InvalidateArea(pixel_bounds()); }

}  // namespace ui
