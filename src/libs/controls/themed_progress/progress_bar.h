// A glossy two-band progress bar with rounded corners, in one of ten colour themes.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/themed_progress/bar_themes.h"
#include "ui/control.h"

namespace controls {

class ProgressBar : public ui::DrawnControl {
 public:
  struct Look {
    int theme = 1;         // 1 to 9, or 10 for the custom colours
    int text_style = 1;    // 1 the value, 2 the percentage, 3 the window text; else none
    int orientations = 1;  // 1 from the left, 2 from the top
    int rounded_value = 5;
    int text_alignment = 5;  // 1 to 9, column by column from the top left
    int text_effect = 1;     // 1 plain, 2 raised, 3 sunken, 4 outlined, 5 shadow
    COLORREF text_fore_color = 0;
    COLORREF text_effect_color = RGB(200, 200, 200);
    COLORREF custom_color1 = 0;  // the fill
    COLORREF custom_color2 = 0;  // the background
  };

  struct Args {
    ui::Box at;
    ui::Caption text;
    ui::Font font;
    Look look;
    int64_t max = 100;
    int64_t min = 0;
    int64_t value = 50;
    ui::Caption tooltip;
    bool visible = true;
    bool enabled = true;  // A disabled bar is grey.
    unsigned anchor = ui::kTopLeft;
  };

  ProgressBar(ui::Container& parent, const Args& args);

  // 0 <= min() <= value() <= max(), and min() < max(). The fill is measured from 0, not from min().
  int64_t value() const { return value_; }
  int64_t max() const { return max_; }
  int64_t min() const { return min_; }
  void SetValue(int64_t value);
  void SetMax(int64_t max);
  void SetMin(int64_t min);

  const Look& look() const { return look_; }
  // A theme number that does not exist keeps the colours.
  void SetLook(const Look& look);

  std::wstring shown_text() const;

 protected:
  void OnPaint(HDC dc, SIZE size) override;
  void OnBoundsChanged(const ui::Box& old) override;

 private:
  double Percent() const;
  int FillLength() const;
  void SetProgress(int64_t value, int64_t max);
  void ApplyRegion();

  Look look_;
  themed_progress::Palette palette_;
  int64_t max_ = 1;
  int64_t min_ = 0;
  int64_t value_ = 0;
};

}  // namespace controls
