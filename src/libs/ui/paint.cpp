#include "ui/paint.h"

#include "ui/color.h"

namespace ui {
namespace {

HBITMAP MakeBitmap(HDC target, int width, int height, BackBuffer::Kind kind) {
  if (kind == BackBuffer::Kind::kCompatible) return CreateCompatibleBitmap(target, width, height);
  const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                      .biWidth = width,
                                      .biHeight = -height,
                                      .biPlanes = 1,
                                      .biBitCount = 32}};
  void* pixels = nullptr;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0);
}

TRIVERTEX Vertex(LONG x, LONG y, COLORREF color) {
  const COLORREF plain = PlainColor(color);
  const auto widen = [](BYTE channel) { return static_cast<COLOR16>(channel << 8); };
  return {x, y, widen(GetRValue(plain)), widen(GetGValue(plain)), widen(GetBValue(plain)), 0};
}

}  // namespace

BackBuffer::BackBuffer(HDC target, const RECT& area, Kind kind)
    : target_(target),
      area_(area),
      bitmap_(MakeBitmap(target, area.right - area.left, area.bottom - area.top, kind)),
      dc_(CreateCompatibleDC(target)) {
  SelectObject(dc(), bitmap_.get());
  SetWindowOrgEx(dc(), area.left, area.top, nullptr);
}

BackBuffer::~BackBuffer() {
  BitBlt(target_, area_.left, area_.top, area_.right - area_.left, area_.bottom - area_.top, dc(),
         area_.left, area_.top, SRCCOPY);
}

void FillArea(HDC dc, const RECT& area, COLORREF color) {
  if (color == kTransparent) return;
  SetDCBrushColor(dc, PlainColor(color));
  FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void FillGradient(HDC dc, const RECT& area, COLORREF from, COLORREF to, bool vertical) {
  TRIVERTEX corners[] = {Vertex(area.left, area.top, from), Vertex(area.right, area.bottom, to)};
  GRADIENT_RECT mesh{0, 1};
  GradientFill(dc, corners, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

void PaintText(HDC dc, RECT area, std::wstring_view text, const Font& font, COLORREF color,
               UINT flags) {
  const win::Selected selected(dc, font.handle());
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, PlainColor(color));
  DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, flags);
}

}  // namespace ui
