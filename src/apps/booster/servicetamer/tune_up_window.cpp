#include "apps/booster/servicetamer/tune_up_window.h"

#include "common/suite.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "win/exists.h"
#include "win/path.h"

namespace booster {
namespace {

using ui::kMargin;
using Opening = TurboWindow::Opening;

// With the frame; the layout takes the client that the frame leaves.
constexpr ui::Size kSize = {13020, 9465};
constexpr int kOptionsTop = 156;
constexpr int kBottomRow = 52;
constexpr int kRowHeight = 56;

constexpr int RowTop(int index) { return 48 + index * (kRowHeight + 28); }

int WidthOf(const ui::Container& container) { return container.client_size().cx; }
int InnerWidthOf(const ui::Form& form) { return WidthOf(form) - 2 * kMargin; }
int ButtonsTop(const ui::Form& form) { return form.client_size().cy - kBottomRow + 12; }
ui::Box OptionsArea(const ui::Form& form) {
  const SIZE client = form.client_size();
  return Px(0, kOptionsTop, client.cx, client.cy - kBottomRow - kOptionsTop);
}
// The name box stands 120 twips from the window's left edge.
ui::Box NameBoxArea(const ui::Form& form) {
  const ui::Box options = OptionsArea(form);
  return {120, options.top, options.width - 240, options.height};
}

// `left` is that of the container in the window.
ui::Label::Args Heading(const ui::Form& form, int left = 0) {
  return {.at = Px(kMargin - left, 6, InnerWidthOf(form), 24),
          .text = Text::ServiceProfile,
          .font = ui::kHeadingFont};
}

}  // namespace

OptionRow::OptionRow(ui::Container& parent, int index, Text button, Text description)
    : description_(parent, {.at = Px(276, RowTop(index), WidthOf(parent) - 276 - 40, kRowHeight),
                            .text = description,
                            .font = ui::kLeadFont,
                            .middle = true}),
      button_(parent, {.at = Px(40, RowTop(index) + 6, 212, 44),
                       .text = button,
                       .font = kLargeButtonFont,
                       .primary = true}) {}

ProfileNameBox::ProfileNameBox(ui::Form& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .text = Text::ServiceProfile, .back = ui::kWhite, .visible = false}),
      heading_(*this, Heading(parent, ui::ToPixels(at.left))),
      prompt_(*this,
              {.at = Px(32, 62, 420, 18), .text = Text::ServiceProfile, .font = ui::kLeadFont}),
      name_(*this, {.at = Px(32, 88, 420, 26), .font = ui::kLeadFont}),
      ok_(*this, {.at = Px(252, 130, 96, ui::kButtonHeight), .text = Text::Ok, .primary = true}),
      cancel_(*this, {.at = Px(356, 130, 96, ui::kButtonHeight), .text = Text::Cancel}) {
  parent.SetDefault(ok_);
  parent.SetCancel(cancel_);
  ok_.Click = [this] { Confirm(); };
  cancel_.Click = [this] { Cancelled(); };
}

void ProfileNameBox::Confirm() {
  const std::wstring name = name_.text();
  if (name.empty()) return ui::ShowError(form(), L"Please, enter the profile name.");
  if (!IsValidProfileName(name)) {
    return ui::ShowError(form(),
                         L"A profile name cannot contain any of \\ / : * ? \" < > | and cannot be "
                         L"the name of a device, such as CON or NUL.");
  }
  if (win::Exists(ProfilePath(win::ProgramFolder(), name)) &&
      !ui::AskYesNo(form(),
                    L"The profile with the same name already exists. Do you want to replace it?",
                    {}, MB_ICONERROR)) {
    return;
  }
  Accepted(name);
}

TuneUpWindow::TuneUpWindow()
    : Form({.caption = kServicesCaption, .size = kSize, .frame_included = true, .opacity = 240}),
      header_(*this, {.title = common::kSuiteName, .subtitle = L"servicetamer", .reserved = 160}),
      title_(*this, {.at = Px(kMargin, 88, InnerWidthOf(*this), 30),
                     .text = Text::ServicesTuneUpTitle,
                     .font = ui::kTitleFont,
                     .color = ui::kAccent}),
      description_(*this, {.at = Px(kMargin, 120, InnerWidthOf(*this), 34),
                           .text = Text::ServicesTuneUpDescription,
                           .font = ui::kLeadFont,
                           .color = ui::kMutedInk}),
      options_(*this, {.at = OptionsArea(*this), .back = ui::kWhite}),
      heading_(options_, Heading(*this)),
      turbo_(options_, 0, Text::GamingTurboMode, Text::TurboModeDescription),
      manual_(options_, 1, Text::ManualTuneUp, Text::ManualTuneUpDescription),
      profiles_(options_, 2, Text::UserProfiles, Text::UserProfilesDescription),
      name_box_(*this, NameBoxArea(*this)),
      rescue_(*this,
              {.at = Px(WidthOf(*this) - kMargin - 148, 20, 148, 32), .text = Text::RescueCenter}),
      like_(*this, kMargin, ButtonsTop(*this) + 6),
      ok_(*this, {.at = Px(WidthOf(*this) - kMargin - 96, ButtonsTop(*this), 96, ui::kButtonHeight),
                  .text = Text::Ok}) {
  turbo_.button().Click = [this] { ShowTurboForm(Opening::kServices); };
  manual_.button().Click = [this] { ShowNameBox(true); };
  profiles_.button().Click = [this] { ShowTurboForm(Opening::kProfiles); };
  rescue_.Click = [this] { ShowTurboForm(Opening::kSnapshots); };
  name_box_.Cancelled = [this] { ShowNameBox(false); };
  name_box_.Accepted = [this](const std::wstring& name) {
    ShowNameBox(false);
    ShowTurboForm(Opening::kQuestions, name);
  };
  ok_.Click = [this] { work_.WhenIdle([this] { Close(); }); };
  Closing = [this](bool& refuse) { OnClosing(refuse); };
  ui::DragByBackground(*this);
  Shown = [] { CheckServicesCanBeListed(ShowPlainMessage); };
}

void TuneUpWindow::ShowTurboForm(Opening opening, const std::wstring& profile_name) {
  work_.Run([&] {
    turbo_window_ = std::make_unique<TurboWindow>(
        work_, TurboWindow::Args{.opening = opening, .profile_name = profile_name});
    turbo_window_->Closed = [this] {
      if (!visible()) Close();
    };
    turbo_window_->Show();
  });
}

void TuneUpWindow::ShowNameBox(bool show) {
  name_box_.SetVisible(show);
  options_.SetVisible(!show);
  show ? name_box_.FocusName() : manual_.button().Focus();
}

// The program lives on for as long as the turbo window is open.
void TuneUpWindow::OnClosing(bool& refuse) {
  refuse = turbo_window_ && !turbo_window_->closed();
  if (refuse) Hide();
}

}  // namespace booster
