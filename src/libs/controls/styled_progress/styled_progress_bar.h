// A progress bar in one of ten looks. It keeps a whole percentage, which is also its window text.
#pragma once

#include <windows.h>

#include <cstdint>
#include <utility>

#include "controls/styled_progress/bar_looks.h"
#include "imaging/alpha_dib.h"
#include "ui/control.h"
#include "ui/paint.h"

namespace controls {

class StyledProgressBar : public ui::DrawnControl {
 public:
  struct Args {
    ui::Box at;
    ui::Font font;
    COLORREF color = ui::SystemColor(COLOR_HIGHLIGHT);
    BarLook scrolling = BarLook::kSegmented;
    bool vertical = false;  // The first three looks only.
    bool show_text = false;
    int brush_style = HS_CROSS;  // The hatch of BarLook::kHatched.
    ui::Asset image;             // The tile of BarLook::kPicture.
    int64_t max = 100;
    int64_t value = 0;
    ui::Caption tooltip;
    bool visible = true;
    unsigned anchor = ui::kTopLeft;
  };

  StyledProgressBar(ui::Container& parent, const Args& args);

  // The percentage scaled back by max(), so it may differ a little from what was set.
  int64_t value() const;
  // More than max() is 100 percent. While max() is 0 the percentage stays as it is.
  void SetValue(int64_t value);
  int percent() const { return bar_.percent; }

  // These take effect with the next value. The minimum is added to the percentage.
  int64_t max() const { return max_; }
  void SetMax(int64_t max) { max_ = max; }
  int min() const { return min_; }
  void SetMin(int min) { min_ = min; }

  COLORREF color() const { return bar_.color; }
  void SetColor(COLORREF color) { Store(bar_.color, ui::PlainColor(color)); }
  void SetScrolling(BarLook look) { Store(bar_.look, look); }
  void SetVertical(bool vertical) { Store(bar_.vertical, vertical); }
  void SetShowText(bool show) { Store(show_text_, show); }
  void SetBrushStyle(int hatch) { Store(bar_.hatch, hatch); }
  void SetImage(ui::Asset image);

  // Paints now, without waiting for the message loop.
  void DrawProgressBar();

 protected:
  void OnPaint(HDC dc, SIZE size) override;
  void OnTextChanged() override {}

 private:
  template <class T>
  void Store(T& property, T value) {
    if (std::exchange(property, value) != value) Invalidate();
  }

  styled_progress::Bar bar_;
  bool show_text_;
  int64_t max_;
  int min_ = 0;
  imaging::AlphaDib image_;
};

}  // namespace controls
