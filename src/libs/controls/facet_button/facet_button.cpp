#include "controls/facet_button/facet_button.h"

#include <fmt/xchar.h>

#include <algorithm>

#include "controls/button_focus.h"
#include "controls/draw/effect_text.h"
#include "controls/draw/region.h"
#include "controls/draw/rounding.h"
#include "controls/facet_button/facet_face.h"
#include "ui/dialogs.h"
#include "win/file.h"
#include "win/path.h"
#include "win/regional.h"

namespace controls {
namespace {

constexpr size_t kShortestIconSource = 8;
constexpr int kIconMargin = 5;

COLORREF DisabledCaptionColor(int theme, COLORREF otherwise) {
  if (theme < 1 || theme > 9) return otherwise;
  if (theme == 3) return RGB(154, 182, 200);
  return theme <= 6 ? RGB(183, 182, 186) : RGB(201, 199, 186);
}

bool IsByteOffset(POINT at) { return at.x >= 0 && at.x <= 255 && at.y >= 0 && at.y <= 255; }

void ComplainOfIconSource(const ui::Form* owner, bool empty) {
  ui::ShowMessage(
      owner,
      fmt::format(
          L"{}\r\n\r\nPlaese Enter {} Source in IconSource.\r\nIcon Image Extention is: \r\n"
          L"*.bmp / *.gif / *.jpg / *.ico / *.png / *.wmf / *.emf / *.cur / *.jpeg\r\n\r\n"
          L"For Example:\r\nC:\\My Pic.bmp",
          empty ? L"Null Value!" : L"Incorrect Source!", empty ? L"Icon Image" : L"Correct"),
      MB_OK, L"Facet Button 2007 Ver." SUITE_VERSION ".");
}

}  // namespace

FacetButton::FacetButton(ui::Container& parent, const Args& args)
    : DrawnControl(parent, ui::Basics::Of(args), {.shows_backdrop = true}),
      args_(args),
      disable_color_(DisabledCaptionColor(args.theme, RGB(212, 212, 212))) {
  if (!args.icon.empty()) embedded_icon_ = imaging::AlphaDib::FromPng(args.icon);
  SetIcon(args.show_icon);
  SetRoundedValue(args.rounded_value);
  SetTransparencyICO(args.icon_opacity);
}

void FacetButton::SetTheme(int theme) {
  if (!enabled()) disable_color_ = DisabledCaptionColor(theme, disable_color_);
  Store(args_.theme, theme);
}

void FacetButton::SetRoundedValue(int pixels) {
  Store(args_.rounded_value, std::max(pixels, 1));
  ApplyRegion();
}

void FacetButton::SetCaptionAlignment(int alignment) {
  caption_offset_ = {};
  Store(args_.caption_alignment, alignment);
}

void FacetButton::SetIconSource(std::wstring path) {
  args_.icon_source = std::move(path);
  file_icon_time_ = 0;
  Invalidate();
}

void FacetButton::SetIcon(bool show) {
  const bool refused = show && args_.icon_source.size() < kShortestIconSource;
  Store(args_.show_icon, show && !refused);
  if (refused) ComplainOfIconSource(form(), args_.icon_source.empty());
}

void FacetButton::SetTransparencyICO(int percent) {
  const bool valid = percent >= 0 && percent <= 100;
  Store(args_.icon_opacity, valid ? percent : 100);
  if (valid) return;
  ui::ShowError(form(), L"Please Enter Between 0 TO 100 Value", win::FileStem(win::ProgramPath()));
}

void FacetButton::ApplyRegion() {
  const SIZE size = client_size();
  const int corner = std::max(args_.rounded_value - 1, 1);
  draw::SetWindowShape(hwnd(), draw::RoundedRegion({0, 0, size.cx, size.cy}, corner));
}

void FacetButton::OnPaint(HDC dc, SIZE size) {
  const win::Selected selected(dc, font().handle());
  draw::Canvas canvas(dc, size.cx, size.cy);
  if (!facet::DrawFace(canvas, {.theme = args_.theme,
                                .corner = args_.rounded_value,
                                .enabled = enabled(),
                                .hover = hovered(),
                                .focused = has_focus_,
                                .pressed = pressed_,
                                .focus_dots = args_.focus_dotted_rect})) {
    return;
  }
  DrawIcon(canvas);
  DrawCaption(canvas);
}

// A file that is replaced shows at the next repaint, but is not decoded anew for every one.
const imaging::AlphaDib& FacetButton::IconFromFile() {
  const win::FileInfo file = win::QueryFile(args_.icon_source).value_or({});
  if (win::Ticks(file.modified) != file_icon_time_ || file.size != file_icon_size_) {
    file_icon_time_ = win::Ticks(file.modified);
    file_icon_size_ = file.size;
    if (!file_icon_.LoadPicture_File(args_.icon_source, {.icon_width = 256, .icon_height = 256})) {
      file_icon_.DestroyDIB();
    }
  }
  return file_icon_;
}

void FacetButton::DrawIcon(draw::Canvas& canvas) {
  const imaging::AlphaDib& icon = args_.show_icon ? IconFromFile() : embedded_icon_;
  if (!icon) return;
  const bool right = args_.icon_alignment == 2;
  icon.Render(canvas.dc(), {.x = right ? canvas.width() - icon.Width() - kIconMargin : kIconMargin,
                            .y = draw::Nearest((canvas.height() - icon.Height()) / 2.0),
                            .opacity = args_.icon_opacity});
}

void FacetButton::DrawCaption(draw::Canvas& canvas) {
  constexpr int kPlain = 1, kShadow = 5;
  const int effect = enabled() ? args_.caption_effect : kPlain;
  const bool aligned = args_.caption_alignment >= 1 && args_.caption_alignment <= 9;
  if (aligned && !IsByteOffset(caption_offset_)) return;
  if (effect == kShadow && !IsByteOffset(args_.shadow_offset)) return;
  draw::DrawEffectText(canvas, text(),
                       {.alignment = args_.caption_alignment,
                        .offset = caption_offset_,
                        .effect = effect,
                        .color = ui::PlainColor(enabled() ? args_.color : disable_color_),
                        .effect_color = ui::PlainColor(args_.caption_effect_color),
                        .shadow = args_.shadow_offset});
}

void FacetButton::OnBoundsChanged(const ui::Box& old) {
  DrawnControl::OnBoundsChanged(old);
  ApplyRegion();
}

void FacetButton::OnEnabledChanged() {
  pressed_ = false;
  DrawnControl::OnEnabledChanged();
}

void FacetButton::OnFocusChanged(bool focused) {
  // The release of a held Space goes to whatever has the focus by then.
  if (!focused) pressed_ = false;
  Store(has_focus_, focused);
  RepaintDefaultButton(*this);
  DrawnControl::OnFocusChanged(focused);
}

void FacetButton::ShowHover(const ui::Event<>& plain, const ui::Event<POINT>& with_place) {
  Invalidate();
  POINT cursor{};
  GetCursorPos(&cursor);
  const auto alive = lifetime();
  if (enabled()) plain();
  if (!alive.expired() && enabled()) with_place(cursor);
}

void FacetButton::OnMouseDown(const ui::Mouse& mouse) {
  if (mouse.button == ui::kLeftButton) Store(pressed_, true);
  MouseDown(mouse);
}

void FacetButton::OnMouseUp(const ui::Mouse& mouse) {
  if (mouse.button == ui::kLeftButton) Store(pressed_, false);
  MouseUp(mouse);
}

void FacetButton::OnKeyDown(ui::Key& key) {
  const auto alive = lifetime();
  KeyDown(key);
  if (!alive.expired() && !key.handled && key.code == VK_SPACE) Store(pressed_, true);
}

void FacetButton::OnKeyUp(ui::Key& key) {
  const auto alive = lifetime();
  KeyUp(key);
  if (!alive.expired() && !key.handled && key.code == VK_SPACE) Store(pressed_, false);
}

void FacetButton::OnKeyPress(ui::Key& key) {
  const auto alive = lifetime();
  KeyPress(key);
  if (!alive.expired() && enabled() && !key.handled && key.code == L'\r') Click();
}

}  // namespace controls
