/*
 * Turns the audit's phase, severity and row stages into one message and shows it on a button that
 * serves as a coloured line. Both the beat timer and the main window call Update, which builds the
 * message afresh and touches the button only when it differs from the last one shown.
 */
#include "apps/one-click/windows/banner.h"

#include "win/format.h"

namespace quickaudit {
namespace {

constexpr int kBeats = 4;
constexpr COLORREF kBlue = RGB(26, 124, 234);

}  // namespace

Banner::Banner(ui::Container& parent, const ui::Box& at, const Audit& audit)
    : rvbutton(parent,
               Designed({.at = at,
                         .font = ui::TrebuchetBold(11.25f),
                         .style = controls::current::Style::kPlastic,
                         .picture_effect_on_over = controls::current::PictureEffect::kNone,
                         .picture_effect_on_down = controls::current::PictureEffect::kNone})),
      audit_(audit) {
  SetTabStop(false);
  beat_timer_.Tick = [this] {
    // Below high severity the beat stands still, so a scan that never gets there stays on beat 0
    // and its plain text.
    if (audit_.severity() == Severity::kHigh) beat_ = (beat_ + 1) % kBeats;
    Update();
  };
}

Banner::Message Banner::CurrentMessage() const {
  const COLORREF color = LookOf(audit_.severity()).color;
  const bool found = audit_.Issues() > 0;
  switch (audit_.phase()) {
    case Phase::kScanning:
      if (beat_ == 0) return {TextOf(Text::ScanInProgress), color, found};
      return {win::Format(L"{} {} {}", TextOf(Text::YourPcHas), audit_.Issues(),
                          TextOf(Text::IssuesSoFar)),
              color, found};
    case Phase::kAllSkipped:
      return {TextOf(Text::AllScansSkipped), kBlue};
    case Phase::kReady:
      return {TextOf(Text::ScanDonePressFixNow), color, found};
    case Phase::kFixing:
      return {TextOf(Text::FixingIssues), color, found};
    case Phase::kFixed:
      break;
  }
  // A single failed or partly fixed row is enough to rule out the success message.
  if (audit_.Has(Stage::kFailed) || audit_.Has(Stage::kPartlyFixed)) {
    return {TextOf(Text::NotAllIssuesFixed), kOrange, true};
  }
  return {TextOf(Text::IssuesHaveBeenFixed), kGreen};
}

void Banner::Update() {
  // The first update after the scan stops the beat.
  beat_timer_.SetRunning(audit_.phase() == Phase::kScanning);
  const Message message = CurrentMessage();
  // The exchange stores the new message and yields the old one, so shown_ is current even on the
  // early return.
  if (std::exchange(shown_, message) == message) return;
  const bool dark = message.color == kRed || message.color == kBlue;
  const ui::Asset warning = dark ? pictures::kWarningLight : pictures::kWarning;
  SetText(message.text);
  SetBackColor(message.color);
  SetForeColor(dark ? ui::kWhite : ui::kInk);
  SetForeColorHover(fore_color());
  SetPictureNormal(message.warns ? controls::ButtonPicture(warning) : controls::ButtonPicture());
}

}  // namespace quickaudit
