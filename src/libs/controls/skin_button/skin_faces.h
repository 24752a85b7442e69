// Paints the fourteen looks of skinButton.
#pragma once

#include "controls/draw/canvas.h"
#include "controls/skin_button/skin_content.h"
#include "win/handle.h"

namespace controls::skin {

// For ButtonType::kTransparent the canvas must already hold what lies behind the button.
void DrawButton(draw::Canvas& canvas, const Scene& scene);

// The outline of the window; none when it is the whole rectangle.
win::UniqueRegion MakeRegion(ButtonType type, SIZE size);

}  // namespace controls::skin
