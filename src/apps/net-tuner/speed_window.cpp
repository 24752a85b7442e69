#include "apps/net-tuner/speed_window.h"

#include <shlobj.h>

#include "common/processing_window.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "win/process.h"

namespace netlift {
namespace {

constexpr DWORD kRestartFlags = EWX_REBOOT | EWX_FORCE;

std::wstring FailureText(win::Status why) {
  std::wstring text = L"Not all settings could be applied.\n\n" + why.Text();
  // Some keys are closed to administrators too.
  if (why.code() == ERROR_ACCESS_DENIED && !win::IsElevated()) {
    text += L"\n\nRun this program as an administrator.";
  }
  return text;
}

}  // namespace

RegVorlen_SpeedSystemForm::RegVorlen_SpeedSystemForm()
    : Form({.caption = L"PC Vorlen 2014 - netlift",
            .size = ui::Px(840, 484),
            .border = ui::Border::kNone,
            .opacity = 243}) {
  automatic_.Click = [this] { ChooseMode(Mode::kAutomatic); };
  manual_.Click = [this] { ChooseMode(Mode::kManual); };
  reset_.Click = [this] {
    if (ui::AskYesNo(this, L"Are you sure to reset your windows defaults setting?")) Reset();
  };
  AddConnectionCards();
  back_.Click = [this] { ShowPage(Page::kChoice); };
  ResetCounterL_.Click = [this] { Reset(); };
  reset_stop_.Click = [this] { Reset(); };
  OptSystemCB_.Click = [this] { Apply([this] { return Optimize(choices_); }); };

  minimize_.SetBackColor(ui::kAccentDark);
  minimize_.Click = [this] { Minimize(); };
  end_.SetBackColor(ui::kAccentDark);
  end_.Click = [this] { Close(); };
  ok_.Click = [this] { RequestClose(); };
  Closing = [this] { OfferRestart(); };

  ui::DragByBackground(*this);
  ShowPage(Page::kChoice);
}

void RegVorlen_SpeedSystemForm::AddConnectionCards() {
  namespace pictures = art::net_tuner;
  const std::pair<Connection, Card::Args> cards[] = {
      {Connection::kDialUp,
       {ui::Px(0, 26, 400, 92), pictures::kDialUp, L"Dial Up / ISDN",
        L"A modem on a telephone line"}},
      {Connection::kCable,
       {ui::Px(408, 26, 400, 92), pictures::kCable, L"Cable/DSL", L"Broadband that is always on"}},
      {Connection::kPppoe,
       {ui::Px(0, 126, 400, 92), pictures::kPppoe, L"DSL (PPPoE)",
        L"Broadband with a user name and password"}},
      {Connection::kWireless,
       {ui::Px(408, 126, 400, 92), pictures::kWireless, Text::WirelessNetwork,
        L"Wi-Fi at home or at work"}},
  };
  for (const auto& [connection, args] : cards) {
    Card& card = connection_cards_.emplace_back(connections_, args);
    card.Click = [this, type = connection, &card] { ChooseConnection(type, card); };
  }
}

void RegVorlen_SpeedSystemForm::ShowPage(Page page) {
  const bool ready = page == Page::kReady;
  const bool connecting = ready || page == Page::kConnection;
  const bool manual = page == Page::kManual;
  choice_page_.SetVisible(!manual);
  options_.SetVisible(page == Page::kChoice);
  connections_.SetVisible(connecting);
  back_.SetVisible(connecting);
  manual_page_.SetVisible(manual);
  ResetCounterL_.SetVisible(manual);
  reset_stop_.SetVisible(manual);
  OptSystemCB_.SetVisible(ready || manual);

  next_step_picture_.SetPicture(ready ? art::net_tuner::kReady : art::net_tuner::kEditing);
  next_step_picture_.SetVisible(ready || mode_ == Mode::kManual);
  next_step_.SetText(mode_ == Mode::kManual ? manual_.text() : automatic_.text());
  next_step_.SetVisible(next_step_picture_.visible());
  for (Card& card : connection_cards_) card.SetChosen(false);
}

void RegVorlen_SpeedSystemForm::ChooseMode(Mode mode) {
  mode_ = mode;
  // After a reset, the automatic mode would otherwise write the defaults again.
  if (mode == Mode::kAutomatic) CheckRecommended(choices_);
  ShowPage(Page::kConnection);
}

void RegVorlen_SpeedSystemForm::ChooseConnection(Connection connection, Card& card) {
  ApplyPreset(connection, choices_);
  manual_page_.ShowChoices();
  if (mode_ == Mode::kManual) return ShowPage(Page::kManual);
  ShowPage(Page::kReady);
  card.SetChosen(true);
  next_step_.SetText(automatic_.text() + L": " + card.text());
}

void RegVorlen_SpeedSystemForm::Reset() {
  const Choices defaults = DefaultChoices();
  for (int tweak = 0; tweak < kTweakCount; ++tweak) {
    choices_[tweak].checked = defaults[tweak].checked;
  }
  manual_page_.ShowChoices();
  Apply(ResetToDefaults);
}

void RegVorlen_SpeedSystemForm::Apply(const std::function<win::Status()>& write) {
  common::ShowProcessingWindow(hwnd(), common::kTunerFirstTickMs);
  if (ui::Quitting()) return;
  applied_ = true;
  if (const win::Status written = write()) {
    ui::ShowWarning(this, Text::SettingsAppliedRestart);
  } else {
    ui::ShowError(this, FailureText(written));
  }
}

void RegVorlen_SpeedSystemForm::OfferRestart() {
  if (std::exchange(applied_, false)) RestartDialog(hwnd(), nullptr, kRestartFlags);
}

}  // namespace netlift
