#include "common/transparency.h"

#include "controls/draw/region.h"
#include "ui/paint.h"

namespace common {
namespace {

// Joins the vertical runs of other colours than the key. A run that reaches the last row goes one
// past the height.
win::UniqueRegion RegionWithout(HDC picture, SIZE size, COLORREF key) {
  win::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  for (int x = 1; x < size.cx; ++x) {
    for (int y = 1; y < size.cy; ++y) {
      if (GetPixel(picture, x, y) == key) continue;
      const int top = y;
      while (y < size.cy && GetPixel(picture, x, y + 1) != key) ++y;
      const win::UniqueRegion run(CreateRectRgn(x, top, x + 1, y + 1));
      CombineRgn(region.get(), region.get(), run.get(), RGN_OR);
    }
  }
  return region;
}

}  // namespace

void clsTransparency::DoTransparency(ui::Form& form, COLORREF transColor) {
  RECT frame;
  GetWindowRect(form.hwnd(), &frame);
  const SIZE size = {frame.right - frame.left, frame.bottom - frame.top};
  const RECT area = {0, 0, size.cx, size.cy};

  const win::UniqueDC nowhere(CreateCompatibleDC(nullptr));
  const ui::BackBuffer picture(nowhere.get(), area, ui::BackBuffer::Kind::kPixels);
  form.PaintStack(picture.dc(), area);
  controls::draw::SetWindowShape(form.hwnd(), RegionWithout(picture.dc(), size, transColor));
}

}  // namespace common
