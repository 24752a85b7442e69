/*
 * Supplies the buttons, close marks, outline and corner placement that the monitor's windows are
 * put together from. The controls take their place from the form's size while they are
 * constructed, so the form must have its final size by then.
 */
#include "apps/monitor/windows/parts.h"

#include <algorithm>

#include "controls/hover_caption.h"
#include "ui/shape.h"
#include "win/launch.h"

namespace monitor {

// A button without text hands its name to the base as the text. The name itself is set separately
// in either case.
Button::Button(ui::Container& parent, const Args& args)
    : rvbutton(parent, {.at = args.at,
                        .text = args.text.empty() ? args.name : args.text,
                        .color = args.colors.text,
                        .back = args.colors.back,
                        .style = controls::earlier::Style::kBlueGlow,
                        .picture = args.picture,
                        .tooltip = args.tooltip,
                        .visible = args.visible}) {
  SetName(args.name);
  controls::DarkenCaptionOnHover(*this, args.colors.text);
}

CloseMark::CloseMark(ui::Form& form, int side, ui::Asset picture)
    : Picture(form, {.at = Px(form.client_size().cx - side, 0, side, side),
                     .picture = picture,
                     .name = L"X",
                     .cursor = IDC_HAND}) {
  // Keeps a reference to the form, so the mark must not outlive it. Being a member of that form is
  // enough.
  Click = [&form] { form.RequestClose(); };
}

CloseLabel::CloseLabel(ui::Form& form, int side, COLORREF color)
    : Label(form, {.at = Px(form.client_size().cx - side, 0, side, side),
                   .text = L"X",
                   .font = kBandFont,
                   .color = color,
                   .align = ui::Align::kCenter,
                   .middle = true,
                   .cursor = IDC_HAND}) {
  Click = [&form] { form.RequestClose(); };
}

Outline::Outline(ui::Form& form, COLORREF color)
    : Item(form, {.at = {0, 0, form.bounds().width, form.bounds().height}}), color_(color) {}

// The transparent fill leaves the controls underneath visible, and HitTest lets the mouse through
// to them.
void Outline::OnPaint(HDC dc, const RECT& area) {
  ui::PaintRounded(dc, area, 0, ui::kTransparent, color_);
}

// The margin counts from the screen's edge, not from the work area. On a 1920 x 1080 screen at 96
// dpi with a 40-pixel taskbar below, a height margin of 200 gives min(16200 - 200, 15600) = 15600,
// so the window sits right on the taskbar. A width margin of 300 gives min(28800 - 300, 28800) =
// 28500.
ui::Box CornerPlace(const ui::Form& form, ui::Size margin) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const auto edge = [](int screen_metric, int distance, int work_edge) {
    return std::min(ui::ToTwips(GetSystemMetrics(screen_metric)) - distance,
                    ui::ToTwips(work_edge));
  };
  ui::Box place = form.bounds();
  place.left = edge(SM_CXSCREEN, margin.width, work.right) - place.width;
  place.top = edge(SM_CYSCREEN, margin.height, work.bottom) - place.height;
  return place;
}

void MoveToCorner(ui::Form& form, ui::Size margin) {
  form.SetPosition(ui::Position::kManual);
  form.SetBounds(CornerPlace(form, margin));
}

void ShowFileProperties(std::wstring_view path) { win::ShellOpen(path, L"properties").Ignore(); }

}  // namespace monitor
