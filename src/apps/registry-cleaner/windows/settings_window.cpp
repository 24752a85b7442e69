/*
 * Builds a modal dialog that edits the main settings of the session. The check boxes are tied to
 * their flags by a table of member pointers, used in one direction to show settings and in the
 * other to collect them, while the two closing options are handled apart. OK replaces the
 * session's settings, saves them and brings the Run entry into line. Cancel discards what was
 * chosen in the dialog.
 */
#include "apps/registry-cleaner/windows/settings_window.h"

#include "apps/registry-cleaner/windows/style.h"
#include "controls/facet_button/facet_button.h"
#include "ui/buttons.h"

namespace registry_cleaner {
namespace {

ui::CheckBox::Args Line(int row, Text caption, Text tooltip, int width = 5895) {
  return {.at = {120, 240 + row * 360, width, 495}, .text = caption, .tooltip = tooltip};
}

// The three buttons differ only in left: Cancel at 120, Reset centred at 2393, and OK at 4680,
// ending at 6495 like the frames above.
controls::FacetButton::Args Command(int left, Text caption) {
  return {.at = {left, 6000, 1815, 495}, .text = caption, .theme = kButtonTheme};
}

class SettingsWindow : public ui::Form {
 public:
  explicit SettingsWindow(Session& session)
      : Form({.caption = session.product.application_name + (L" - " + TextOf(Text::Settings)),
              .size = {6600, 6585},
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen}) {
    // When the Run entry is gone, the setting is turned off before it is shown, so the box agrees
    // with the system. This changes the session at once, and Cancel does not bring the old value
    // back.
    if (!HasRunEntry()) {
      session.settings.run_at_startup = false;
      SetRunEntry(false);
    }
    ShowSettings(session.settings);
    auto_repair_.Click = [this] {
      if (!auto_repair_.checked()) shut_down_.SetChecked(false);
      shut_down_.SetEnabled(auto_repair_.checked());
    };
    SetDefault(ok_);
    // Only fills the controls with the defaults; they take effect with OK.
    reset_.Click = [this] { ShowSettings(kDefaultMainSettings); };
    cancel_.Click = [this] { Close(IDCANCEL); };
    // The session is updated first, because both the saving and the Run entry take their values
    // from it.
    ok_.Click = [this, &session] {
      session.settings = Chosen();
      SaveMainSettings(session.product, session.settings);
      SetRunEntry(session.settings.run_at_startup);
      Close();
    };
  }

 private:
  void ShowSettings(const MainSettings& settings) {
    for (const auto& [box, flag] : boxes_) box->SetChecked(settings.*flag);
    (settings.main_end_close ? end_application_ : send_to_tray_).SetChecked();
    // Only the enabling follows repair; the tick is shown as stored. A tick left without repair
    // has no effect, since Session::AutoShutDown asks for both flags.
    shut_down_.SetEnabled(settings.auto_repair);
  }

  // Starts from a new MainSettings, not from the session's. A member that has no control here
  // would return to its default on every OK, so a new setting needs a row in boxes_ or a line of
  // its own.
  MainSettings Chosen() const {
    MainSettings settings{.main_tray_close = send_to_tray_.checked(),
                          .main_end_close = end_application_.checked()};
    for (const auto& [box, flag] : boxes_) settings.*flag = box->checked();
    return settings;
  }

  ui::Frame start_up_{*this, {.at = {120, 120, 6375, 1215}, .text = Text::StartUpSettings}};
  ui::CheckBox auto_start_{start_up_, Line(0, Text::RunAtStartup, Text::RunAtStartupTip)};
  ui::CheckBox auto_monitor_{
      start_up_, Line(1, Text::AutoStartMonitoring, Text::AutoStartMonitoringTip, 5775)};

  ui::Frame main_window_{*this, {.at = {120, 1440, 6375, 2415}, .text = Text::MainWindowSettings}};
  ui::CheckBox add_tray_{main_window_,
                         Line(0, Text::AddTrayIconOnLoading, Text::AddTrayIconOnLoadingTip)};
  ui::CheckBox main_to_tray_{
      main_window_, Line(1, Text::SendToTrayOnMinimizing, Text::SendToTrayOnMinimizingTip)};
  ui::Frame on_closing_{main_window_, {.at = {360, 1080, 5655, 1095}, .text = Text::OnClosing}};
  ui::OptionButton send_to_tray_{
      on_closing_,
      {.at = {120, 240, 5295, 375}, .text = Text::SendToTray, .tooltip = Text::SendToTrayTip}};
  ui::OptionButton end_application_{on_closing_,
                                    {.at = {120, 600, 5295, 375},
                                     .text = Text::EndTheApplication,
                                     .tooltip = Text::EndTheApplicationTip}};

  ui::Frame scan_window_{*this, {.at = {120, 3960, 6375, 1935}, .text = Text::ScanWindowSettings}};
  ui::CheckBox close_to_tray_{scan_window_,
                              Line(0, Text::SendToTrayOnClosing, Text::SendToTrayOnClosingTip)};
  ui::CheckBox scan_to_tray_{
      scan_window_, Line(1, Text::SendToTrayOnMinimizing, Text::SendToTrayOnMinimizingTip)};
  ui::CheckBox auto_repair_{scan_window_, Line(2, Text::RepairAfterScan, Text::RepairAfterScanTip)};
  ui::CheckBox shut_down_{scan_window_,
                          Line(3, Text::ShutDownAfterRepair, Text::ShutDownAfterRepairTip)};

  controls::FacetButton ok_{*this, Command(4680, Text::Ok)};
  controls::FacetButton cancel_{*this, Command(120, Text::Cancel)};
  controls::FacetButton reset_{*this, Command(2393, Text::ResetDefaults)};

  // The size must match the number of rows: a missing row would leave null pointers that the loops
  // dereference. The two closing options are absent because they are option buttons.
  const std::pair<ui::CheckBox*, bool MainSettings::*> boxes_[8] = {
      {&auto_start_, &MainSettings::run_at_startup},
      {&auto_monitor_, &MainSettings::auto_start_monitor},
      {&add_tray_, &MainSettings::add_tray},
      {&main_to_tray_, &MainSettings::main_tray_min},
      {&close_to_tray_, &MainSettings::scan_tray_close},
      {&scan_to_tray_, &MainSettings::scan_tray_min},
      {&auto_repair_, &MainSettings::auto_repair},
      {&shut_down_, &MainSettings::shut_down},
  };
};

}  // namespace

// Returns once the dialog has closed; accepted changes are by then in the session.
void ShowSettings(const ui::Form& owner, Session& session) {
  SettingsWindow(session).ShowModal(&owner);
}

}  // namespace registry_cleaner
