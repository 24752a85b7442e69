#include "ui/background_drag.h"

namespace ui {
namespace {

void DragByAll(Element& element, Form& form) {
  const auto* container = dynamic_cast<Container*>(&element);
  if (container) {
    for (Element* child : container->children()) DragByAll(*child, form);
  }
  const bool background = container || dynamic_cast<Item*>(&element);
  if (background && !element.Click && !element.MouseDown) DragBy(element, form);
}

}  // namespace

void DragByBackground(Form& form) { DragByAll(form, form); }

void DragBy(Element& handle, Form& form) {
  handle.MouseDown = [&form](const Mouse& mouse) {
    if (mouse.button == kLeftButton) form.BeginDrag();
  };
}

}  // namespace ui
