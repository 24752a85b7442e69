// Small pieces that the windows of playlift and servicetamer share.
#pragma once

#include "apps/booster/services/service_changes.h"
#include "common/language.h"
#include "common/share_window.h"
#include "controls/push_button.h"
#include "controls/ring/circle_progress_bar.h"
#include "ui/form.h"
#include "ui/look.h"

namespace booster {

using common::Text;
using common::TextOf;
using controls::PushButton;
using ui::Px;

inline constexpr wchar_t kServicesCaption[] = L"PC Vorlen 2014 - servicetamer";
inline const ui::Font kLargeButtonFont = ui::TrebuchetBold(10.5f);

// A plain box over whichever window is active.
void ShowPlainMessage(const std::wstring& text);
// Says nothing when all went well.
void ShowOutcome(const Outcome& outcome);

// Keeps the windows alive during the pauses, and reports progress in percent.
Pace PaceOf(const std::function<void(int percent)>& show);

// The "Like it" link at the left of a form's footer.
class LikeLink : public common::LikeLink {
 public:
  explicit LikeLink(ui::Form& form);
};

// A ring in the suite's colours.
controls::Ring::Args RingAt(const ui::Box& at);

// A ring on a card in the middle of its container, hidden until work runs. Make it before the
// controls that it is to cover.
class ProgressCard : public ui::Panel {
 public:
  explicit ProgressCard(ui::Container& parent);

  void Begin();
  void SetPercent(int percent) { ring_.SetValue(percent); }
  void End() { SetVisible(false); }

 private:
  controls::Ring ring_;
  ui::Label caption_;
};

}  // namespace booster
