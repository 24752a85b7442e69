#include "apps/booster/turbo/window_parts.h"

#include "art/booster.h"
#include "common/share_window.h"
#include "ui/app.h"
#include "ui/dialogs.h"

namespace booster {
namespace {

constexpr int kCardWidth = 220;
constexpr int kCardHeight = 196;

ui::Box InFooter(const ui::Form& form, int left, int width) {
  constexpr int kHeight = 16;
  return Px(left, form.client_size().cy - (ui::kFooterHeight + kHeight) / 2, width, kHeight);
}

}  // namespace

void ShowPlainMessage(const std::wstring& text) { ui::ShowMessage(nullptr, text); }

void ShowOutcome(const Outcome& outcome) {
  if (const std::wstring text = outcome.Message(); !text.empty()) ui::ShowWarning(nullptr, text);
}

Pace PaceOf(const std::function<void(int percent)>& show) {
  return {.progress =
              [show](size_t done, size_t total) {
                show(static_cast<int>(100 * done / total));
                ui::RunPendingMessages();
              },
          .wait = ui::Delay};
}

LikeLink::LikeLink(ui::Form& form)
    : common::LikeLink(form, {.picture_at = InFooter(form, ui::kMargin, 16),
                              .text_at = InFooter(form, ui::kMargin + 22, 120),
                              .picture = art::booster::kLike}) {}

controls::Ring::Args RingAt(const ui::Box& at) {
  return {.at = at,
          .font = ui::kHeadingFont,
          .color = ui::kAccentDark,
          .look = {.progress_color = ui::kAccent,
                   .inactive_color = ui::kRuleGray,
                   .outer_color = ui::kAccentPale,
                   .inner_color = ui::kWhite,
                   .back_color = ui::kWhite}};
}

ProgressCard::ProgressCard(ui::Container& parent)
    : Panel(parent, {.at = Px(0, 0, kCardWidth, kCardHeight),
                     .back = ui::kWhite,
                     .border = ui::kAccent,
                     .visible = false}),
      ring_(*this, RingAt(Px(46, 20, 128, 128))),
      caption_(*this, {.at = Px(8, 162, kCardWidth - 16, 16),
                       .text = Text::PleaseWaitDots,
                       .align = ui::Align::kCenter}) {}

void ProgressCard::Begin() {
  const SIZE area = parent()->client_size();
  SetBounds(Px((area.cx - kCardWidth) / 2, (area.cy - kCardHeight) / 2, kCardWidth, kCardHeight));
  SetPercent(0);
  SetVisible(true);
}

}  // namespace booster
