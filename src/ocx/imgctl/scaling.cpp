/*
 * Works out the drawn size of a picture from its own size, a box and a scale method. An upright
 * picture is fitted by its tighter side, a rotated one by its diagonal.
 */
#include "ocx/imgctl/scaling.h"

#include <algorithm>
#include <cmath>

#include "controls/draw/rounding.h"
#include "idl/imgctl.h"

namespace imgctl {
namespace {

using controls::draw::Nearest;

float Ratio(LONG part, LONG whole) { return static_cast<float>(static_cast<double>(part) / whole); }

SIZE Upright(SIZE picture, SIZE box, LONG method) {
  if (method == lcStretch) return box;
  // A picture of 400 by 200 in a box of 200 by 200 gets min(0.5, 1) and becomes 200 by 100.
  float ratio = std::min(Ratio(box.cx, picture.cx), Ratio(box.cy, picture.cy));
  if (method == lcScaleDownOnly) ratio = std::min(ratio, 1.0f);
  return {Nearest(ratio * picture.cx), Nearest(ratio * picture.cy)};
}

SIZE Rotated(SIZE picture, SIZE box, LONG method) {
  if (method != lcStretch) box.cx = box.cy = std::min(box.cx, box.cy);
  const int diagonal = Diagonal(picture);
  // The diagonal takes the place of the side: 300 by 400 in a square of 250 becomes 150 by 200,
  // whose diagonal is 250.
  const SIZE fitted{Nearest(Ratio(picture.cx, diagonal) * box.cx),
                    Nearest(Ratio(picture.cy, diagonal) * box.cy)};
  const bool enlarged = fitted.cx > picture.cx || fitted.cy > picture.cy;
  return method == lcScaleDownOnly && enlarged ? picture : fitted;
}

}  // namespace

int Diagonal(SIZE size) { return Nearest(std::hypot(size.cx, size.cy)); }

SIZE ScaledSize(SIZE picture, SIZE box, LONG method, bool rotated) {
  if (method == lcActualSize) return picture;
  return rotated ? Rotated(picture, box, method) : Upright(picture, box, method);
}

}  // namespace imgctl
