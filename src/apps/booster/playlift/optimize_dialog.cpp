#include "apps/booster/playlift/optimize_dialog.h"

#include "apps/booster/playlift/panels.h"
#include "common/file_icons.h"

namespace booster {
namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 292;
constexpr int kButtonWidth = 160;

ui::Box ButtonAt(int from_right) {
  return Px(kWidth - ui::kMargin - from_right - kButtonWidth, kHeight - 40, kButtonWidth,
            ui::kButtonHeight);
}
constexpr int kTextWidth = kWidth - 2 * ui::kMargin;

ui::Label::Args ModeTitle(int top, Text text) {
  return {.at = Px(ui::kMargin, top, kTextWidth, 18),
          .text = text,
          .font = kLargeButtonFont,
          .color = ui::kAccent};
}

ui::Label::Args ModeText(int top, Text text) {
  return {.at = Px(ui::kMargin, top, kTextWidth, 48), .text = text};
}

}  // namespace

OptimizeDialog::OptimizeDialog(const Game& game)
    : Form({.caption = Text::SelectOptimizeMode,
            .size = Px(kWidth, kHeight),
            .border = ui::Border::kDialog,
            .position = ui::Position::kCenterScreen,
            .opacity = 248,
            .in_taskbar = false}),
      // Empty until a game has been chosen.
      picture_(*this,
               {.at = Px(ui::kMargin, ui::kMargin, 48, 48), .scale = controls::lcScaleDownOnly}),
      title_(*this, {.at = Px(76, 16, kWidth - 92, 26),
                     .text = game.path.empty() ? TextOf(Text::SelectOptimizeMode) : game.file_name,
                     .font = ui::kHeadingFont,
                     .middle = true,
                     .overflow = ui::Overflow::kEllipsis}),
      question_(*this, {.at = Px(76, 44, kWidth - 92, 16),
                        .text = Text::SelectOptimizeMode,
                        .color = ui::kMutedInk}),
      modes_(*this, {.at = Px(0, 80, kWidth, 156), .back = ui::kWhite}),
      automatic_title_(modes_, ModeTitle(4, Text::AutomaticMode)),
      automatic_text_(modes_, ModeText(26, Text::AutomaticModeDescription)),
      manual_title_(modes_, ModeTitle(76, Text::ManualOptimize)),
      manual_text_(modes_, ModeText(98, Text::ManualModeDescription)),
      ring_(*this, RingAt(Px((kWidth - 128) / 2, 88, 128, 128))),
      manual_(*this, {.at = ButtonAt(kButtonWidth + ui::kGap), .text = Text::ManualOptimize}),
      automatic_(*this, {.at = ButtonAt(0), .text = Text::AutomaticMode, .primary = true}) {
  ring_.SetVisible(false);
  if (!game.path.empty()) picture_.SetIcon(common::ProgramIcon(game.path).get());
  manual_.Click = [this] { Manual(); };
  automatic_.Click = [this] { Automatic(); };
  automatic_.Focus();
}

void OptimizeDialog::BeginProgress() {
  modes_.SetVisible(false);
  ring_.SetVisible(true);
  manual_.SetEnabled(false);
  automatic_.SetEnabled(false);
}

}  // namespace booster
