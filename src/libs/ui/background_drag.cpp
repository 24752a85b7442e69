#include "ui/background_drag.h"

namespace ui {
namespace {

void DragBy(Element& element, Form& form) {
  const auto* container = dynamic_cast<Container*>(&element);
  if (container) {
    for (Element* child : container->children()) DragBy(*child, form);
  }
  const bool background = container || dynamic_cast<Item*>(&element);
  if (!background || element.Click || element.MouseDown) return;
  element.MouseDown = [&form](const Mouse& mouse) {
    if (mouse.button == kLeftButton) form.BeginDrag();
  };
}

}  // namespace

void DragByBackground(Form& form) { DragBy(form, form); }

}  // namespace ui
