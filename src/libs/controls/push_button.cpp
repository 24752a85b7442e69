/*
 * Gives rvbutton a flat look with a plate, an outline and a focus ring of its own. ButtonArgs()
 * translates the arguments before the base is constructed, and turns off the base's hover and
 * press effects on caption and picture. At each paint DrawFace() asks PlateOf() for the colours,
 * lays the ring over the plate and leaves caption and picture to Content().
 */
#include "controls/push_button.h"

#include "controls/rvbutton/face.h"
#include "ui/shape.h"

namespace controls {
namespace {

using draw::Rgb;

constexpr int kRadius = 4;

struct Plate {
  COLORREF fill, outline;
};

// The order of the tests ranks the states: disabled, then pressed, then hot, then at rest.
Plate PlateOf(const faces::Face& f, bool primary) {
  if (!f.enabled) return {Rgb(0xF0F1F2), Rgb(0xDDE0E2)};
  if (primary) {
    const COLORREF fill = f.pressed() ? draw::BlendColors(f.back_color, draw::kBlack, 205)
                          : f.hot()   ? f.Shade(0.07f)
                                      : f.back_color;
    // The outline equals the fill, so a primary button shows no border. Its shades derive from
    // back_color and follow SetBackColor().
    return {fill, fill};
  }
  if (f.pressed()) return {Rgb(0xCDE5EE), ui::kAccentDark};
  if (f.hot()) return {ui::kAccentPale, ui::kAccent};
  // At rest, the accent outline marks the button that takes Enter while its window is active.
  return {f.back_color, f.parent_active && f.takes_enter() ? ui::kAccent : Rgb(0xBEC6CB)};
}

current::rvbutton::Args ButtonArgs(const PushButton::Args& args) {
  const COLORREF ink = args.primary ? ui::kWhite : ui::kInk;
  return {.at = args.at,
          .text = args.text.empty() ? args.name : args.text,
          .font = args.font,
          .color = ink,
          .back = args.primary ? ui::kAccent : ui::kWhite,
          .style = current::Style::kFlatFrame,
          .color_hover = ink,
          .mode = args.mode,
          .value = args.value,
          .picture = args.picture,
          .picture_effect_on_over = current::PictureEffect::kNone,
          .picture_effect_on_down = current::PictureEffect::kNone,
          .disabled_picture_mode = current::DisabledPictureMode::kGrey,
          .arrows_move_focus = args.arrows_move_focus,
          .tooltip_back = 0,
          .tooltip = args.tooltip,
          .cursor = args.cursor,
          .visible = args.visible,
          .enabled = args.enabled,
          .anchor = args.anchor};
}

}  // namespace

PushButton::PushButton(ui::Container& parent, const Args& args)
    : rvbutton(parent, ButtonArgs(args)), primary_(args.primary) {
  SetName(args.name);
  SetShowsBackdrop(true);
}

void PushButton::DrawFace(const faces::Face& f) {
  const auto [fill, outline] = PlateOf(f, primary_);
  ui::PaintRounded(f.canvas.dc(), f.Inset(0), kRadius, fill, outline);
  // The ring disappears while the button is pressed, unless it is checked.
  if (f.enabled && f.has_focus && (f.checked || !f.pressed())) {
    // A white face takes the full accent, which also shows where its outline meets a teal band.
    // On a teal face a full white ring would read as a toggle that is down.
    const COLORREF ink = primary_ ? draw::kWhite : ui::kAccent;
    const COLORREF ring = f.checked || !primary_ ? ink : draw::BlendColors(ink, fill, 110);
    // The radius shrinks with the inset, to 4 - 2 = 2 or 4 - 1 = 3, so the ring runs parallel to
    // the plate's corners.
    const int inset = primary_ ? 2 : 1;
    ui::PaintRounded(f.canvas.dc(), f.Inset(inset), kRadius - inset, ui::kTransparent, ring);
  }
  // Set before Content() runs, and also when no ring was drawn.
  f.focus_marked = true;
  f.Content();
}

}  // namespace controls
