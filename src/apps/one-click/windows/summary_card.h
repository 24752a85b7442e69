// The dark card beside the rows: severity, progress, totals, and the ways to order the fix.
#pragma once

#include <deque>

#include "apps/one-click/windows/style.h"
#include "controls/gif_player/gif_player.h"
#include "controls/ring/circle_progress_bar.h"
#include "ui/buttons.h"
#include "ui/container.h"
#include "ui/shape.h"

namespace quickaudit {

// Drops down from Fix Now, to fix only some categories.
class FixSelection : public ui::Panel {
 public:
  static constexpr int kWidth = 284;
  static constexpr int kHeight = 212;

  FixSelection(ui::Container& parent, const ui::Box& at);

  void Open(const Audit& audit);

  ui::Event<const Selection&> Fix;

 private:
  ui::Shape sheet_{*this,
                   {.at = Px(0, 0, kWidth, client_size().cy), .fill = ui::kWhite, .radius = 6}};
  ui::Label heading_{*this,
                     {.at = Px(12, 10, kWidth - 24, 24),
                      .text = Text::FixNow,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent,
                      .overflow = ui::Overflow::kShrink}};
  std::deque<ui::CheckBox> boxes_;  // By category.
  std::optional<Button> fix_;
};

// Its places are laid out for kHeight; a shorter card takes the difference from its lower half,
// whose ring and pictures shrink, and whose rows below them move up.
class SummaryCard : public ui::Panel {
 public:
  static constexpr int kWidth = 300;
  static constexpr int kHeight = 487;

  SummaryCard(ui::Container& parent, const ui::Box& at, const Audit& audit);

  void Update();
  void FocusFixNow() { fix_now_.Focus(); }
  // False when it was not open.
  bool CloseSelection();

  ui::Event<const Selection&> Fix;

 private:
  static constexpr COLORREF kNavy = ui::Rgb(0x0B2B3C);
  static constexpr ui::Box kFixNowPlace = Px(16, 423, 238, 48);
  static constexpr ui::Box kChoosePlace = Px(256, 423, 28, 48);
  static constexpr wchar_t kChooseName[] = L"Choose what to fix";

  void UpdateButtons();
  // Pixels that the card is shorter than kHeight.
  int Cut() const { return kHeight - client_size().cy; }
  ui::Box Lifted(ui::Box at) const {
    return {at.left, at.top - ui::ToTwips(Cut()), at.width, at.height};
  }
  // The ring, and the pictures in its middle.
  int RingSide() const { return 144 - Cut(); }
  ui::Box InRing(int side) const {
    return Px(150 - side / 2, 214 + (RingSide() - side) / 2, side, side);
  }

  const Audit& audit_;
  Severity shown_severity_ = Severity::kIdeal;

  ui::Picture back_{*this,
                    {.at = Px(0, 0, kWidth, client_size().cy),
                     .picture = pictures::kSummaryCard,
                     .fit = ui::Picture::Fit::kStretch}};
  // Apart from the stretched back, so that it stays under the severity: a pale blue at a fifth.
  ui::Shape rule_{*this, {.at = Px(24, 208, 252, 1), .fill = ui::Rgb(0x224D60)}};
  ui::Label heading_{*this,
                     {.at = Px(16, 12, 268, 24),
                      .text = Text::CleanupRequirement,
                      .font = ui::kHeadingFont,
                      .color = ui::kWhite,
                      .align = ui::Align::kCenter,
                      .middle = true,
                      .overflow = ui::Overflow::kShrink}};
  ui::Picture gauge_{*this, {.at = Px(40, 44, 220, 122), .picture = pictures::kGaugeIdeal}};
  ui::Label severity_{*this,
                      {.at = Px(16, 168, 268, 32),
                       .text = Text::IdealState,
                       .font = ui::kTitleFont,
                       .color = kGreen,
                       .align = ui::Align::kCenter,
                       .middle = true,
                       .overflow = ui::Overflow::kShrink,
                       .name = L"severity"}};
  ui::Picture clean_{*this, {.at = InRing(RingSide() - 24), .picture = pictures::kAllClean}};
  ui::Picture troubled_{*this, {.at = clean_.bounds(), .picture = pictures::kIssuesFound}};
  ui::Label total_{*this,
                   {.at = Lifted(Px(60, 362, 180, 54)),
                    .font = ui::TrebuchetBold(14.25f),
                    .align = ui::Align::kCenter,
                    .name = L"total"}};
  // It drops down from under the severity to just above Fix Now.
  FixSelection selection_{*this, Px(8, 203, FixSelection::kWidth, FixSelection::kHeight - Cut())};
  controls::Ring ring_{*this,
                       {.at = InRing(RingSide()),
                        .font = ui::TrebuchetBold(16),
                        .color = ui::kWhite,
                        .look = {.progress_color = RGB(30, 186, 238),
                                 .inactive_color = ui::Rgb(0x1C4A60),
                                 .outer_color = ui::Rgb(0x0F374B),
                                 .inner_color = kNavy,
                                 .back_color = kNavy,
                                 .thickness = 9},
                        .visible = false}};
  controls::GifPlayer busy_{*this, {.at = Lifted(Px(36, 373, 22, 22)), .back = kNavy}};
  Button fix_now_{*this,
                  {.at = Lifted(kFixNowPlace),
                   .text = Text::FixNow,
                   .font = ui::TrebuchetBold(14.25f),
                   .drop_down_symbol = controls::current::kArrowRight,
                   .drop_down_separator = true,
                   .cursor = IDC_HAND,
                   .visible = false}};
  Button choose_{*this,
                 {.at = Lifted(kChoosePlace),
                  .text = kChooseName,
                  .font = ui::TrebuchetBold(11.25f),
                  .drop_down_symbol = controls::current::kArrowDown,
                  .drop_down_separator = true,
                  .cursor = IDC_HAND,
                  .visible = false},
                 kChooseName};
};

}  // namespace quickaudit
