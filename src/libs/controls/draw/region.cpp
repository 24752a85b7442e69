#include "controls/draw/region.h"

namespace controls::draw {

win::UniqueRegion RoundedRegion(const RECT& rect, int corner) {
  return win::UniqueRegion(
      corner > 0 ? CreateRoundRectRgn(rect.left, rect.top, rect.right, rect.bottom, corner, corner)
                 : CreateRectRgnIndirect(&rect));
}

void CutOut(HRGN region, const RECT& rect) {
  CombineRgn(region, region, RoundedRegion(rect, 0).get(), RGN_DIFF);
}

void SetWindowShape(HWND window, win::UniqueRegion shape) {
  const win::UniqueRegion current = RoundedRegion({}, 0);
  const bool has_shape = GetWindowRgn(window, current.get()) != ERROR;
  if (shape ? has_shape && EqualRgn(current.get(), shape.get()) : !has_shape) return;
  // The window owns the region once it has accepted it.
  if (SetWindowRgn(window, shape.get(), TRUE)) static_cast<void>(shape.release());
}

}  // namespace controls::draw
