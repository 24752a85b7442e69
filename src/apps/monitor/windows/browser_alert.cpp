/*
 * Shows the old and the new value of a changed browser setting in a modal dialog and applies the
 * user's answer. ShowBrowserAlert plays the sound, picks the wording for the kind of value and
 * waits until the dialog closes. Both answers go through Finish, which closes the dialog only if
 * the change could be applied.
 */
#include "apps/monitor/windows/browser_alert.h"

#include "apps/monitor/windows/parts.h"
#include "common/alert_sound.h"
#include "common/shared_settings.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"

namespace monitor {
namespace {

// The texts that differ between the kinds of change; the layout is common to them.
struct Wording {
  Text title;
  Text explanation;
  Text before;
  Text after;
};

constexpr Wording kHomePage{Text::HomePageChangeDetected, Text::HomePageChangeExplanation,
                            Text::HomePageBefore, Text::HomePageAfter};
constexpr Wording kBrowser{Text::BrowserChangeDetected, Text::BrowserChangeExplanation,
                           Text::BrowserBefore, Text::BrowserAfter};

// Multiline, so that a long value wraps inside the box, and read-only, so that it can be copied
// but not edited.
ui::Edit::Args ValueBox(int top, const std::wstring& text, COLORREF color) {
  return {.at = Px(16, top, 563, 42),
          .text = text,
          .font = ui::kLeadFont,
          .color = color,
          .back = ui::kWhite,
          .multiline = true,
          .read_only = true};
}

class BrowserAlert : public ui::Form {
 public:
  BrowserAlert(const BrowserChange& change, const Wording& wording)
      : Form({.caption = TextOf(Text::BootwardenWindowTitle) + L" " + TextOf(wording.title),
              .size = {9015, 5940},
              .frame_included = true,
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen,
              .opacity = 235,
              .topmost = true,  // Nothing else leads back to a window without a taskbar button.
              .in_taskbar = false}),
        change_(change),
        wording_(wording) {
    // Written at the click, without waiting for Allow or Block, so it holds even if the dialog is
    // closed unanswered.
    notify_.Click = [this] {
      common::settings::kProtectHomePage.Write(notify_.checked() ? L"yes" : L"No");
    };
    allow_.Click = [this] { Finish(change_.Allow()); };
    block_.Click = [this] { Finish(change_.Block()); };
  }

 private:
  // On failure the dialog stays open after the error, and the user can try again or choose the
  // other answer.
  void Finish(win::Status applied) {
    applied ? Close() : ui::ShowError(this, applied.Text(), Text::ErrorTitle);
  }

  // Both references must outlive the dialog. They do, because ShowModal returns before the
  // caller's change can go away and the wordings are constants.
  const BrowserChange& change_;
  const Wording& wording_;

  ui::HeaderBand header_{*this, {.title = wording_.title}};
  ui::Label explanation_{
      *this, {.at = Px(16, 86, 563, 50), .text = wording_.explanation, .font = ui::kLeadFont}};
  ui::Label before_label_{
      *this, {.at = Px(16, 138, 563, 16), .text = wording_.before, .font = ui::kBoldFont}};
  ui::Edit before_{*this, ValueBox(156, change_.before, RGB(61, 118, 27))};
  ui::Label after_label_{
      *this, {.at = Px(16, 210, 563, 16), .text = wording_.after, .font = ui::kBoldFont}};
  ui::Edit after_{*this, ValueBox(228, change_.after, ui::kAccent)};
  ui::CheckBox notify_{
      *this, {.at = Px(16, 284, 563, 18), .text = Text::NotifyOnHomePageChange, .checked = true}};
  ui::Footer footer_{*this};
  Button allow_{*this, {.at = footer_.ButtonAt(128, 120), .text = Text::AllowChange}};
  Button block_{*this, {.at = footer_.ButtonAt(0, 120), .text = Text::BlockChange}};
};

}  // namespace

void ShowBrowserAlert(const BrowserChange& change, bool sound) {
  if (sound) common::PlayAlertSound();
  // Every kind but the home page gets the browser wording.
  const bool home_page = change.value.kind == WatchedValue::Kind::kHomePage;
  BrowserAlert(change, home_page ? kHomePage : kBrowser).ShowModal();
}

}  // namespace monitor
