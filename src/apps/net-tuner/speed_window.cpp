/*
 * Leads the user from a mode to a connection type and then to writing the choices. `choices_` is
 * shared by these steps: a connection's preset changes it, the manual page edits it, and
 * `Optimize` writes it. `ShowPage` alone decides which parts are visible. `Apply` runs each write
 * and notes that a restart is due, which `OfferRestart` proposes as the window closes.
 */
#include "apps/net-tuner/speed_window.h"

#include <shlobj.h>

#include "common/processing_window.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "win/process.h"

namespace netlift {
namespace {

// Forced, so open programs cannot hold up the restart and may lose unsaved work; the dialog asks
// first.
constexpr DWORD kRestartFlags = EWX_REBOOT | EWX_FORCE;

// `why` is the first failure of a run, and other values may well have been written. The hint is
// left out for an elevated process, which it could not help.
std::wstring FailureText(win::Status why) {
  std::wstring text = L"Not all settings could be applied.\n\n" + why.Text();
  // Some keys are closed to administrators too.
  if (why.code() == ERROR_ACCESS_DENIED && !win::IsElevated()) {
    text += L"\n\nRun this program as an administrator.";
  }
  return text;
}

}  // namespace

controls::LinkLabel::Args RegVorlen_SpeedSystemForm::Link(ui::Box at, ui::Caption text) {
  return {.at = at,
          .text = std::move(text),
          .font = {.points = 9.75f},
          .color = ui::kAccent,
          .auto_size = true,
          .focus_ring = ui::kAccent};
}

RegVorlen_SpeedSystemForm::OlderButton::Args RegVorlen_SpeedSystemForm::FooterButton(
    ui::Box at, ui::Caption text) {
  return {.at = at,
          .text = std::move(text),
          .back = 0x00E3E3E3,
          .style = controls::older::Style::kBlueGlow,
          .show_focus_rect = true};
}

RegVorlen_SpeedSystemForm::OlderButton::Args RegVorlen_SpeedSystemForm::TitleButton(
    ui::Box at, ui::Caption text) {
  return {.at = at,
          .text = std::move(text),
          .font = ui::kBoldFont,
          .color = ui::kWhite,
          .back = ui::kAccentDark,
          .style = controls::older::Style::kFlat,
          .show_focus_rect = true};
}

RegVorlen_SpeedSystemForm::RegVorlen_SpeedSystemForm()
    : Form({.caption = L"PC Vorlen 2014 - netlift",
            .size = ui::Px(840, 484),
            .border = ui::Border::kNone,
            .opacity = 243}) {
  LinkLabel1_.Click = [this] { ChooseMode(Mode::kAutomatic); };
  LinkLabel2_.Click = [this] { ChooseMode(Mode::kManual); };
  LinkLabel3_.Click = [this] {
    if (ui::AskYesNo(this, L"Are you sure to reset your windows defaults setting?")) Reset();
  };
  AddConnectionLinks();
  back_.Click = [this] { ShowPage(Page::kChoice); };
  ResetCounterL_.Click = [this] { Reset(); };
  reset_stop_.Click = [this] { Reset(); };
  auto_apply_.Click = [this] { Apply([this] { return Optimize(choices_); }); };
  OptSystemCB_.Click = [this] { Apply([this] { return Optimize(choices_); }); };

  minimize_.Click = [this] { Minimize(); };
  end_.Click = [this] { Close(); };
  ok_.Click = [this] { RequestClose(); };
  Closing = [this] { OfferRestart(); };

  ui::DragByBackground(*this);
  ShowPage(Page::kChoice);
}

void RegVorlen_SpeedSystemForm::AddConnectionLinks() {
  const std::pair<Connection, ui::Caption> links[] = {
      {Connection::kDialUp, L"Dial Up / ISDN"},
      {Connection::kCable, L"Cable/DSL"},
      {Connection::kPppoe, L"DSL (PPPoE)"},
      {Connection::kWireless, Text::WirelessNetwork},
  };
  int top = 32;
  for (const auto& [connection, text] : links) {
    // A deque does not move its elements as it grows at the end, so this reference and the
    // control's own address stay good.
    controls::LinkLabel& link =
        connection_links_.emplace_back(connections_, Link(ui::Px(16, top, 400, 20), text));
    link.Click = [this, type = connection] { ChooseConnection(type); };
    top += 30;
  }
}

// One call sets every part that changes between pages, so no page depends on the one before.
// `options_` and `connections_` lie in `choice_page_`, which only the manual page hides.
void RegVorlen_SpeedSystemForm::ShowPage(Page page) {
  const bool ready = page == Page::kReady;
  const bool connecting = ready || page == Page::kConnection;
  const bool manual = page == Page::kManual;
  choice_page_.SetVisible(!manual);
  options_.SetVisible(page == Page::kChoice);
  connections_.SetVisible(connecting);
  manual_mark_.SetVisible(connecting && mode_ == Mode::kManual);
  back_.SetVisible(connecting);
  auto_apply_.SetVisible(ready);
  ready_mark_.SetVisible(ready);
  manual_page_.SetVisible(manual);
  ResetCounterL_.SetVisible(manual);
  reset_stop_.SetVisible(manual);
  OptSystemCB_.SetVisible(manual);
}

void RegVorlen_SpeedSystemForm::ChooseMode(Mode mode) {
  mode_ = mode;
  // After a reset, the automatic mode would otherwise write the defaults again.
  if (mode == Mode::kAutomatic) CheckRecommended(choices_);
  ShowPage(Page::kConnection);
}

void RegVorlen_SpeedSystemForm::ChooseConnection(Connection connection) {
  // The preset comes first, since `ShowChoices` copies what it left into the controls. It
  // overwrites the network choices each time a type is picked.
  ApplyPreset(connection, choices_);
  manual_page_.ShowChoices();
  ShowPage(mode_ == Mode::kManual ? Page::kManual : Page::kReady);
}

void RegVorlen_SpeedSystemForm::Reset() {
  const Choices defaults = DefaultChoices();
  for (int tweak = 0; tweak < kTweakCount; ++tweak) {
    // Only the check marks are taken over: a typed number stays and shows again when its box is
    // checked.
    choices_[tweak].checked = defaults[tweak].checked;
  }
  manual_page_.ShowChoices();
  Apply(ResetToDefaults);
}

void RegVorlen_SpeedSystemForm::Apply(const std::function<win::Status()>& write) {
  common::ShowProcessingWindow(hwnd(), common::kTunerFirstTickMs);
  // The application may have begun to quit while the processing window was up; then nothing is
  // written.
  if (ui::Quitting()) return;
  // Set before the write and whatever comes of it, because a failed run may still have changed
  // some values.
  applied_ = true;
  if (const win::Status written = write()) {
    ui::ShowWarning(this, Text::SettingsAppliedRestart);
  } else {
    ui::ShowError(this, FailureText(written));
  }
}

void RegVorlen_SpeedSystemForm::OfferRestart() {
  // The flag is cleared as it is read, so a second closing does not ask again.
  if (std::exchange(applied_, false)) RestartDialog(hwnd(), nullptr, kRestartFlags);
}

}  // namespace netlift
