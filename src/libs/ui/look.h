// What makes the suite's windows one family: a teal header band, a white page, a grey footer.
//
// Content keeps kMargin from the window's edges and kGap from its neighbours. Buttons are
// kButtonHeight high and sit at the footer's right, the main one last.
#pragma once

#include "ui/label.h"
#include "ui/picture.h"

namespace ui {

// Pixels.
inline constexpr int kGap = 8;
inline constexpr int kMargin = 16;
inline constexpr int kHeaderHeight = 72;
inline constexpr int kFooterHeight = 52;
inline constexpr int kButtonHeight = 28;
inline constexpr int kEditHeight = 22;

inline Font Trebuchet(float points, bool bold = false) {
  return {.face = L"Trebuchet MS", .points = points, .bold = bold};
}
inline Font TrebuchetBold(float points) { return Trebuchet(points, true); }

inline const Font kTitleFont{.face = L"Trebuchet MS", .points = 15.75f, .bold = true};
inline const Font kHeadingFont{.face = L"Trebuchet MS", .points = 12, .bold = true};
inline const Font kLeadFont{.points = 9.75f};
inline const Font kBoldFont{.bold = true};

// Spans the top of its container. Make it before whatever lies on it.
class HeaderBand {
 public:
  struct Args {
    Asset icon;  // 48 pixels, from "art/tools.h".
    Caption title;
    Caption subtitle;
    int height = kHeaderHeight;
    int reserved = 0;  // Pixels at the right that the texts keep clear of.
  };

  HeaderBand(Container& parent, const Args& args);

  Label& title() { return title_; }
  Label& subtitle() { return subtitle_; }

 private:
  Drawing band_;
  Picture icon_;
  Label title_;
  Label subtitle_;
};

// Spans the bottom of its container. Make it before whatever lies on it.
class Footer : public Item {
 public:
  explicit Footer(Container& parent, int height = kFooterHeight);

  // The place of a button in the footer, `from_right` pixels left of the margin.
  Box ButtonAt(int from_right, int width = 96) const;

 protected:
  void OnPaint(HDC dc, const RECT& area) override;
  bool HitTest(POINT) const override { return false; }
};

}  // namespace ui
