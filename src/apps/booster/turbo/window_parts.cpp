#include "apps/booster/turbo/window_parts.h"

#include <commctrl.h>

#include "art/booster.h"
#include "common/share_window.h"
#include "controls/hover_caption.h"
#include "ui/app.h"
#include "ui/dialogs.h"

namespace booster {
namespace {

constexpr int kRingSide = 128;
constexpr int kListBorder = 2;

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

ToolbarButton::ToolbarButton(ui::Container& parent, const Args& args)
    : rvbutton(parent, {.at = args.at,
                        .text = args.text,
                        .font = args.font,
                        .color = ui::kInk,
                        .back = args.primary ? ui::kAccent : ui::kAccentPale,
                        .style = controls::older::Style::kAmberToolbar,
                        .visible = args.visible,
                        .enabled = args.enabled,
                        .anchor = args.anchor}) {
  if (args.primary) controls::DarkenCaptionOnHover(*this);
}

ColumnTitles::ColumnTitles(ui::Container& parent, const ui::ListView& list,
                           std::initializer_list<ui::Caption> titles)
    : list_(list) {
  for (const ui::Caption& title : titles) {
    const int column = static_cast<int>(buttons_.size());
    auto& button = buttons_.emplace_back(
        parent,
        controls::older::rvbutton::Args{
            .text = title, .style = controls::older::Style::kFlat, .show_focus_rect = true});
    button.Click = [this, column] { Click(column); };
  }
  LayOut();
}

// The first and the last button reach the list's outer edges.
void ColumnTitles::LayOut() {
  const ui::Box at = list_.bounds();
  const int right = ui::ToPixels(at.left + at.width);
  int left = ui::ToPixels(at.left);
  int edge = left + kListBorder;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    edge += static_cast<int>(list_.Send(LVM_GETCOLUMNWIDTH, i));
    const int end = i + 1 == buttons_.size() ? right : edge;
    buttons_[i].SetBounds(Px(left, ui::ToPixels(at.top) - kHeight, end - left, kHeight));
    left = end;
  }
}

LikeLink::LikeLink(ui::Form& form, int left, int top)
    : common::LikeLink(form, {.picture_at = Px(left, top, 16, 16),
                              .text_at = Px(left + 22, top, 120, 16),
                              .picture = art::booster::kLike,
                              .anchor = ui::kBottomLeft}) {}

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

ProgressRing::ProgressRing(ui::Container& parent) : kq_circle_progressbar(parent, RingAt({})) {
  SetVisible(false);
}

void ProgressRing::Begin() {
  const SIZE area = parent()->client_size();
  SetBounds(Px((area.cx - kRingSide) / 2, (area.cy - kRingSide) / 2, kRingSide, kRingSide));
  SetPercent(0);
  SetVisible(true);
}

}  // namespace booster
