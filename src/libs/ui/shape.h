// Windowless rectangles, cards, discs and rules.
#pragma once

#include "ui/element.h"

namespace ui {

// The pointer passes through a shape unless it has a Click or mouse handler.
class Shape : public Item {
 public:
  struct Args {
    Box at;
    COLORREF fill = kTransparent;
    COLORREF border = kTransparent;  // One pixel wide.
    int radius = 0;                  // Of the corners, in pixels. Half the size makes a disc.
    std::wstring name;
    bool visible = true;
    unsigned anchor = kTopLeft;
  };

  Shape(Container& parent, const Args& args);

  void SetColors(COLORREF fill, COLORREF border = kTransparent);

 protected:
  void OnPaint(HDC dc, const RECT& area) override;
  bool HitTest(POINT) const override { return Click || MouseDown || MouseMove || MouseEnter; }

 private:
  COLORREF fill_;
  COLORREF border_;
  int radius_;
};

// Paints a rectangle with smooth round corners. Either colour may be kTransparent.
void PaintRounded(HDC dc, const RECT& area, int radius, COLORREF fill, COLORREF border);

}  // namespace ui
