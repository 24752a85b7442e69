#include "controls/facet_button/facet_face.h"

#include "controls/draw/color.h"
#include "controls/facet_button/facet_themes.h"

namespace controls::facet {
namespace {

using draw::Rgb;

void DrawShapes(draw::Canvas& canvas, const Face& face, State state) {
  const SIZE size{canvas.width(), canvas.height()};
  for (const Shape& shape : ThemeShapes(face.theme)) {
    const Ink& ink = shape.inks[static_cast<int>(state)];
    if (!ink.drawn) continue;
    const auto& [a, b, c, d] = ink.colors;
    const RECT at{shape.at[0].In(size), shape.at[1].In(size), shape.at[2].In(size),
                  shape.at[3].In(size)};
    switch (shape.kind) {
      case Kind::kDown:
        canvas.SystemGradient(at, Rgb(a), Rgb(b), draw::Direction::kVertical);
        break;
      case Kind::kAcross:
        canvas.SystemGradient(at, Rgb(a), Rgb(b), draw::Direction::kHorizontal);
        break;
      case Kind::kBlock:
        canvas.FourColorGradient(draw::Box(at.left, at.top, at.right, at.bottom),
                                 {Rgb(a), Rgb(b), Rgb(c), Rgb(d)});
        break;
      case Kind::kOutline:
        canvas.RoundFrame(at, face.corner, Rgb(a));
        break;
      case Kind::kLine:
        canvas.Line(at.left, at.top, at.right, at.bottom, Rgb(a));
        break;
      case Kind::kPixel:
        canvas.Dot(at.left, at.top, Rgb(a));
        break;
    }
  }
}

void DrawFocusDots(draw::Canvas& canvas) {
  const int right = canvas.width() - 4;
  const int bottom = canvas.height() - 4;
  for (int x = 3; x < right; x += 2) {
    canvas.Dot(x, 2, draw::kBlack);
    canvas.Dot(x, bottom, draw::kBlack);
  }
  for (int y = 4; y <= bottom; y += 2) {
    canvas.Dot(2, y, draw::kBlack);
    canvas.Dot(right, y, draw::kBlack);
  }
}

}  // namespace

bool DrawFace(draw::Canvas& canvas, const Face& face) {
  if (ThemeShapes(face.theme).empty()) {
    if (face.hover && face.focus_dots) DrawFocusDots(canvas);
    return false;
  }
  if (!face.enabled) {
    DrawShapes(canvas, face, State::kDisabled);
    return true;
  }
  DrawShapes(canvas, face, State::kNormal);
  if (face.hover && !face.pressed) {
    DrawShapes(canvas, face, State::kHover);
  } else if (face.pressed || face.focused) {
    DrawShapes(canvas, face, face.pressed ? State::kPressed : State::kFocused);
    if (face.focused && face.focus_dots) DrawFocusDots(canvas);
  }
  return true;
}

}  // namespace controls::facet
