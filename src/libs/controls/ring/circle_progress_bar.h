// A progress ring with its value in the middle. It is always as high as it is wide, and its window
// text is that value.
#pragma once

#include <windows.h>

#include "controls/ring/ring_face.h"
#include "ui/control.h"

namespace controls {

class kq_circle_progressbar : public ui::DrawnControl {
 public:
  struct Args {
    ui::Box at;
    ui::Font font;
    COLORREF color = ui::SystemColor(COLOR_BTNTEXT);  // of the caption
    ring::Look look;
    int max = 100;
    int value = 0;
    ui::Caption tooltip;
    bool visible = true;
    unsigned anchor = ui::kTopLeft;
  };

  kq_circle_progressbar(ui::Container& parent, const Args& args);

  int value() const { return value_; }
  // A value outside 0 to max() becomes 0.
  void SetValue(int value);
  int max() const { return max_; }
  // At least 10. Lowers the value to it.
  void SetMax(int max);

  const ring::Look& look() const { return look_; }
  // A thickness outside 1 to 50 becomes 10.
  void SetLook(const ring::Look& look);
  void SetForeColor(COLORREF color);

  // Paints now, without waiting for the message loop.
  void Update_Progressbar();

 protected:
  void OnPaint(HDC dc, SIZE size) override;
  void OnBoundsChanged(const ui::Box& old) override;
  void OnTextChanged() override;

 private:
  void ShowValue();

  ring::Look look_;
  COLORREF color_;
  int max_;
  int value_;
  int sweep_ = 0;
};

using Ring = kq_circle_progressbar;

}  // namespace controls
