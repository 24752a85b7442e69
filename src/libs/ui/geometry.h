// Layouts are written in twips, and become pixels here and nowhere else.
#pragma once

#include <windows.h>

namespace ui {

inline constexpr int kTwipsPerPixel = 15;

// Twips.
struct Size {
  int width = 0;
  int height = 0;
};

// Twips, within the container.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr int right() const { return left + width; }
  constexpr int bottom() const { return top + height; }
  constexpr bool operator==(const Box&) const = default;
};

constexpr int ToPixels(int twips) {
  return (twips + (twips < 0 ? -kTwipsPerPixel : kTwipsPerPixel) / 2) / kTwipsPerPixel;
}
constexpr int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

constexpr RECT ToPixels(const Box& box) {
  const int left = ToPixels(box.left);
  const int top = ToPixels(box.top);
  return {left, top, left + ToPixels(box.width), top + ToPixels(box.height)};
}

// For layouts that are easier to think of in pixels: `.at = Px(16, 80, 200, 24)`.
constexpr Box Px(int left, int top, int width, int height) {
  return {ToTwips(left), ToTwips(top), ToTwips(width), ToTwips(height)};
}
constexpr Size Px(int width, int height) { return {ToTwips(width), ToTwips(height)}; }

// The edges of its container that an element keeps its distance to when the container is resized.
enum Anchor : unsigned {
  kLeft = 1,
  kTop = 2,
  kRight = 4,
  kBottom = 8,
  kTopLeft = kTop | kLeft,
  kTopRight = kTop | kRight,
  kBottomLeft = kBottom | kLeft,
  kBottomRight = kBottom | kRight,
  kAlongTop = kTopLeft | kRight,
  kAlongBottom = kBottomLeft | kRight,
  kAlongLeft = kTopLeft | kBottom,
  kAlongRight = kTopRight | kBottom,
  kAllEdges = kAlongTop | kBottom,
};

enum class Align { kLeft, kRight, kCenter };

}  // namespace ui
