// The vocabulary in which the push buttons' faces are written, and the faces that more than one
// generation of the button has. Internal to this folder.
#pragma once

#include <windows.h>

#include <functional>
#include <utility>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"
#include "controls/draw/rounding.h"
#include "controls/rvbutton/look.h"

namespace controls::faces {

using draw::kBlack;
using draw::kWhite;
using draw::MixColors;
using draw::Nearest;
using draw::Rgb;
using draw::ShiftColor;

// One repaint of one button. Boxes are given as x, y, width, height.
struct Face : ButtonLook {
  // A face calls `content` between its background and its frame. The generations that put
  // picture and caption on top of everything pass none.
  Face(draw::Canvas& canvas, const ButtonLook& look, std::function<void()> content = {})
      : ButtonLook(look), canvas(canvas), content(std::move(content)) {}

  COLORREF Shade(float factor) const { return ShiftColor(back_color, factor); }

  void Fill(COLORREF color) const { canvas.Fill(color); }
  void Fill(int x, int y, int width, int height, COLORREF color) const {
    canvas.Fill(draw::Box(x, y, width, height), color);
  }
  void Frame(int x, int y, int width, int height, COLORREF color) const {
    canvas.Frame(draw::Box(x, y, width, height), color);
  }
  void Outline(COLORREF color) const { Frame(0, 0, w, h, color); }
  void InnerOutline(COLORREF color) const { Frame(1, 1, w - 2, h - 2, color); }
  void Corners(COLORREF color) const { canvas.Corners(color); }
  // Lines stop short of their end.
  void Row(int y, int from, int to, COLORREF color) const { canvas.Line(from, y, to, y, color); }
  void Column(int x, int from, int to, COLORREF color) const { canvas.Line(x, from, x, to, color); }
  void Down(int x, int y, int width, int height, COLORREF top, COLORREF bottom) const {
    canvas.Gradient(draw::Box(x, y, width, height), top, bottom, draw::Direction::kVertical);
  }
  void Across(int x, int y, int width, int height, COLORREF left, COLORREF right) const {
    canvas.Gradient(draw::Box(x, y, width, height), left, right, draw::Direction::kHorizontal);
  }
  // A vertical gradient over the whole width.
  void Band(int y, int height, COLORREF top, COLORREF bottom) const {
    Down(0, y, w, height, top, bottom);
  }
  RECT Inset(int by) const { return {by, by, w - by, h - by}; }
  // The dotted rectangle, if the button asks for one and Enter would press it.
  void MarkFocus(const RECT& rect) const {
    if (!parent_active || !show_focus_rect || !takes_enter()) return;
    canvas.FocusRect(rect);
    focus_marked = true;
  }
  // After a face that may have no focus mark of its own.
  void MarkFocusByKey() const {
    if (focus_by_key && !focus_marked) MarkFocus(Inset(3));
  }
  // After a face that must not draw the dotted rectangle: a ring two pixels wide just inside the
  // edges, in a colour that stands out from the face under it.
  void RingFocusByKey() const;
  void Content() const {
    if (content) content();
  }

  draw::Canvas& canvas;
  const std::function<void()> content;
  const int w = canvas.width();
  const int h = canvas.height();
  const int half = Nearest(h / 2.0);
  RECT caption_focus_rect{};  // For the faces that mark the focus around the caption.
  mutable bool focus_marked = false;
};

enum class Classic { kStandard, kFlat, kStandardOnHover, kFlatOnHover };
void DrawClassic(const Face& f, Classic kind);

void DrawAmber(const Face& f);
void DrawBlueGlow(const Face& f);
void DrawDropShadow(const Face& f);
void DrawFlatToolbar(const Face& f);
void DrawGloss(const Face& f, const RECT& focus_rect);
void DrawSilver(const Face& f);
// The last colour of the pressed gradient differs between the generations.
void DrawBlueToolbar(const Face& f, COLORREF pressed_bottom);

// The face at rest is the caller's; this draws the others, and the content for all.
void DrawNavyFrame(const Face& f, void (*draw_at_rest)(const Face&));

// Shades of the back colour.
struct PlasticShades {
  float fill, top, body_top, body_bottom, outline;
};
// `base` is the colour of the top band.
void DrawPlastic(const Face& f, COLORREF base, const PlasticShades& shades, float corner_shade);

// The plastic of the two older generations, which differ in the corners.
void DrawOlderPlastic(const Face& f, float corner_shade);

// The blue-framed face, whole, and the parts of it that its newer variant uses.
void DrawBlueFrame(const Face& f);
void ShadeRaisedEdges(const Face& f);
void ShadeSunkenEdges(const Face& f, float bottom_shade);

// Two pixels of glow inside the frame.
struct Rim {
  COLORREF top_outer, top_inner, side_outer, side_inner, bottom_inner, bottom_outer;
};
inline constexpr Rim kHoverRim{Rgb(0xFFF0CF), Rgb(0xFDD889), Rgb(0xF9BD49),
                               Rgb(0xFCD27A), Rgb(0xF8B330), Rgb(0xE59700)};
inline constexpr Rim kFocusRim{Rgb(0xCEE7FF), Rgb(0xBCD4F6), Rgb(0x8EAFE6),
                               Rgb(0xB8D1F4), Rgb(0x89ADE4), Rgb(0x6982EE)};
inline constexpr COLORREF kFrameBlue = Rgb(0x003C74);
void DrawRim(const Face& f, const Rim& rim);

// The grey glass at rest and disabled, which the blue glow shares with its earlier variant.
void DrawGlassAtRest(const Face& f);
void DrawDisabledGlass(const Face& f, float fill_shade, float corner_shade);
inline constexpr COLORREF kGlassBlue = Rgb(0x3275A7);
inline constexpr COLORREF kGlassGray = Rgb(0x707070);

}  // namespace controls::faces
