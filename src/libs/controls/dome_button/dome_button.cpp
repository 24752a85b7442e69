#include "controls/dome_button/dome_button.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "controls/button_focus.h"
#include "controls/dome_button/round_shape.h"
#include "controls/draw/color.h"
#include "controls/draw/region.h"
#include "ui/app.h"

namespace controls {
namespace {

using dome::State;

constexpr DomeButton::Colors kSchemes[] = {
    {RGB(32, 103, 208), RGB(80, 153, 233), RGB(16, 103, 160), RGB(176, 237, 255)},
    {RGB(96, 144, 208), RGB(0, 96, 224), RGB(80, 128, 169), RGB(250, 250, 255)},
    {RGB(0, 0, 128), RGB(0, 0, 160), RGB(0, 0, 240), RGB(0, 0, 255)},
    {RGB(128, 0, 0), RGB(160, 0, 0), RGB(240, 0, 0), RGB(255, 0, 0)},
    {RGB(0, 128, 0), RGB(0, 160, 0), RGB(0, 192, 0), RGB(0, 255, 0)},
    {RGB(128, 128, 0), RGB(160, 160, 0), RGB(192, 192, 0), RGB(255, 255, 0)},
};

COLORREF FaceColor(const DomeButton::Colors& colors, State state) {
  if (state == State::kHover) return colors.hover;
  return state == State::kPressed || state == State::kChecked ? colors.down : colors.up;
}

// The system's DrawState knows no alpha channel, so it would fill the picture's whole rectangle.
void DrawSilhouette(draw::Canvas& canvas, imaging::ConstPixelView picture, POINT at,
                    COLORREF color) {
  for (int row = 0; row < picture.height; ++row) {
    for (int column = 0; column < picture.width; ++column) {
      const imaging::Pixel pixel = imaging::Unpremultiplied(picture.Row(row)[column]);
      if (draw::Rgb(pixel) == draw::kWhite) continue;
      canvas.Overlay(at.x + column, at.y + row, color, static_cast<int>(imaging::AlphaOf(pixel)));
    }
  }
}

}  // namespace

DomeButton::DomeButton(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.shows_backdrop = true}), args_(args) {
  EnableWindow(hwnd(), TRUE);
  if (args.display_hand) SetCursor(LoadCursorW(nullptr, IDC_HAND));
  if (!args.picture.empty()) picture_ = imaging::AlphaDib::FromPng(args.picture);
  SetupShape();
  const auto handler = [this](MessageHook::Message& message) {
    ui::Guarded([&] { OnHookedMessage(message); });
  };
  if (!hook_.AttachHook(hwnd(), handler)) return;
  hook_.WatchMessage(hwnd(), WM_MOUSEMOVE, MessageHook::kAfter);
  hook_.WatchMessage(hwnd(), WM_MOUSELEAVE, MessageHook::kAfter);
}

void DomeButton::SetStyle(dome::Style style) {
  if (std::exchange(args_.style, style) != style) SetupShape();
}

void DomeButton::SetChecked(bool checked) {
  args_.checked = checked;
  Redraw(mouse_over_ ? State::kHover : State::kNormal);
}

void DomeButton::SetColors(const Colors& colors) {
  args_.colors = colors;
  SetColorScheme(ColorScheme::kCustom);
}

void DomeButton::SetColorScheme(ColorScheme scheme) {
  const int number = static_cast<int>(scheme);
  if (number >= 1 && number <= std::ssize(kSchemes)) args_.colors = kSchemes[number - 1];
  args_.color_scheme = scheme;
  Redraw();
}

void DomeButton::SetBorderBrightness(int brightness) {
  args_.border_brightness = std::clamp(brightness, -100, 100);
  Redraw();
}

void DomeButton::SetForeColor(COLORREF color) {
  args_.color = color;
  Redraw();
}

void DomeButton::SetPicture(imaging::AlphaDib picture) {
  picture_ = std::move(picture);
  Redraw();
}

void DomeButton::SetPictureAlignment(PictureAlignment alignment) {
  if (std::exchange(args_.picture_alignment, alignment) != alignment) Redraw();
}

void DomeButton::SetIconHighLite(bool on, COLORREF color) {
  args_.icon_high_lite = on;
  args_.icon_high_lite_color = color;
}

void DomeButton::SetCaptionHighLite(bool on, COLORREF color) {
  args_.caption_high_lite = on;
  args_.caption_high_lite_color = color;
}

void DomeButton::Activate() {
  if (enabled()) Click();
}

void DomeButton::Redraw(State state) {
  state_ = state;
  Invalidate();
}

void DomeButton::SetupShape() {
  const auto [width, height] = client_size();
  const int radius = dome::Roundness(args_.style, {width, height});
  win::UniqueRegion outline;
  inner_region_.reset();
  if (radius != 0) {
    roundness_ = radius;
    outline = dome::RoundRegion({0, 0, width, height, radius});
    inner_region_ = dome::RoundRegion({1, 1, width - 2, height - 2, radius});
  }
  draw::SetWindowShape(hwnd(), std::move(outline));
  Redraw();
}

void DomeButton::OnBoundsChanged(const ui::Box& old) {
  DrawnControl::OnBoundsChanged(old);
  SetupShape();
}

void DomeButton::OnPaint(HDC dc, SIZE size) {
  const win::Selected selected(dc, font().handle());
  draw::Canvas canvas(dc, size.cx, size.cy);
  dome::DrawFace(canvas, {.style = args_.style,
                          .state = state(),
                          .enabled = enabled(),
                          .color = ui::PlainColor(FaceColor(args_.colors, state())),
                          .bright = ui::PlainColor(args_.colors.bright),
                          .border_brightness = args_.border_brightness,
                          .inner = inner_region_.get()});
  DrawIconWCaption(canvas);
}

DomeButton::Places DomeButton::Place(SIZE size, SIZE caption) const {
  const int w = size.cx, h = size.cy, pw = picture_.Width(), ph = picture_.Height();
  const int th = caption.cy;
  const int margin = roundness_ ? roundness_ : 8;
  const int x = std::abs(w / 2 - caption.cx / 2);
  const int y = std::abs(h / 2 - th / 2);
  switch (args_.picture_alignment) {
    case PictureAlignment::kTop:
      return {{(w - pw) / 2 + 1, (h - ph - th) / 2 + 1}, {x, std::abs(h / 2 + ph / 2 - th / 2)}};
    case PictureAlignment::kBottom:
      return {{(w - pw) / 2, (h - ph + th) / 2 + 1}, {x, std::abs(h / 2 - (ph + th) / 2)}};
    case PictureAlignment::kLeft:
      return {{margin, (h - ph) / 2 + 1}, {x, y}};
    case PictureAlignment::kRight:
      return {{w - margin - pw, (h - ph) / 2 + 1}, {x, y}};
  }
  return {};
}

void DomeButton::DrawIconWCaption(draw::Canvas& canvas) {
  const std::wstring caption = text();
  // Measured as written, ampersands included, though they are drawn as underlines.
  const SIZE extent = caption.empty() ? SIZE{} : ui::MeasureText(caption, font(), DT_NOPREFIX);
  const Places at = Place({canvas.width(), canvas.height()}, extent);
  const int shift = state() == State::kPressed ? 1 : 0;
  if (!caption.empty()) {
    const bool lit = state() == State::kHover && args_.caption_high_lite;
    const HDC dc = canvas.dc();
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ui::PlainColor(lit ? args_.caption_high_lite_color : args_.color));
    DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(caption.c_str()), caption.size(),
               at.caption.x + shift, at.caption.y + shift, 0, 0,
               DST_PREFIXTEXT | (enabled() ? 0 : DSS_DISABLED));
  }
  if (picture_) DrawPicture(canvas, {at.picture.x + shift, at.picture.y + shift});
}

void DomeButton::DrawPicture(draw::Canvas& canvas, POINT at) {
  if (!enabled()) {
    DrawSilhouette(canvas, picture_.View(), {at.x + 1, at.y + 1}, GetSysColor(COLOR_3DHILIGHT));
    DrawSilhouette(canvas, picture_.View(), at, GetSysColor(COLOR_3DSHADOW));
  } else if (state() == State::kHover && args_.icon_high_lite) {
    DrawSilhouette(canvas, picture_.View(), at, ui::PlainColor(args_.icon_high_lite_color));
  } else {
    picture_.Render(canvas.dc(), {.x = at.x, .y = at.y});
  }
}

// The system's leave notice can come a few hundred milliseconds late. A drag out keeps its own
// rule.
void DomeButton::OnMouseLeave() {
  if (GetCapture() != hwnd()) Leave();
}

void DomeButton::Leave() {
  if (!std::exchange(leave_due_, false)) return;
  mouse_over_ = false;
  Redraw(has_focus_ ? State::kFocused : State::kNormal);
  MouseLeave();
}

void DomeButton::OnHookedMessage(const MessageHook::Message& message) {
  if (message.id == WM_MOUSELEAVE) return Leave();
  const SIZE size = client_size();
  const RECT inside{1, 1, size.cx, size.cy};
  const POINT at{GET_X_LPARAM(message.lparam), GET_Y_LPARAM(message.lparam)};
  if (message.wparam == MK_LBUTTON || mouse_over_ || !PtInRect(&inside, at)) return;
  mouse_over_ = true;
  leave_due_ = true;
  const auto alive = lifetime();
  MouseEnter();
  if (!alive.expired()) Redraw(State::kHover);
}

void DomeButton::OnFocusChanged(bool focused) {
  has_focus_ = focused;
  if (enabled() && !focused) Redraw();
  if (enabled() && focused && !mouse_over_) Redraw(State::kFocused);
  RepaintDefaultButton(*this);
  DrawnControl::OnFocusChanged(focused);
}

void DomeButton::OnMouseDown(const ui::Mouse& mouse) {
  if (!enabled()) return;
  has_focus_ = true;
  Redraw(State::kPressed);
  MouseDown(mouse);
}

void DomeButton::OnMouseMove(const ui::Mouse& mouse) {
  if (!enabled()) return;
  const auto alive = lifetime();
  MouseMove(mouse);
  if (alive.expired() || mouse.button != ui::kLeftButton) return;
  const SIZE size = client_size();
  if (mouse.at.x < 0 || mouse.at.x > size.cx || mouse.at.y < 0 || mouse.at.y > size.cy) {
    mouse_over_ = false;
    Redraw();
  }
}

void DomeButton::OnMouseUp(const ui::Mouse& mouse) {
  if (!enabled()) return;
  if (mouse_over_ || has_focus_) Redraw(mouse_over_ ? State::kHover : State::kFocused);
  MouseUp(mouse);
}

void DomeButton::OnClick(const ui::Mouse& mouse) {
  if (enabled()) DrawnControl::OnClick(mouse);
}

void DomeButton::OnDoubleClick(const ui::Mouse& /*mouse*/) {
  if (!enabled()) return;
  Redraw(State::kPressed);
  DoubleClick();
}

void DomeButton::OnKeyDown(ui::Key& key) {
  if (key.code == VK_RETURN) OnMouseDown({.button = ui::kLeftButton});
}

void DomeButton::OnKeyUp(ui::Key& key) {
  if (key.code == VK_RETURN) OnMouseUp({.button = ui::kLeftButton});
}

}  // namespace controls
