// The cleaner's window, which also runs the scan and the fix and obeys the one-click scan.
#pragma once

#include <functional>
#include <string_view>

#include "apps/cleaners/privacy/window/results_view.h"
#include "apps/cleaners/privacy/window/settings_view.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace privacy {

class frmPrincipal : public ui::Form {
 public:
  // The name is empty for a step that has none.
  using Progress = std::function<void(int percent, std::wstring_view name)>;

  explicit frmPrincipal(Mode mode);

  // Scans, publishes the figures and fills the pages. Does not show the window.
  void Load(const Progress& progress = [](int, std::wstring_view) {});

 private:
  bool quiet() const { return mode_ == Mode::kQuiet; }
  bool Alive() const;
  void ObeyCommand();
  void ShowSettings(bool show);
  void runfix();
  // False when the user has to close a browser first.
  bool ClearBrowsersAway();

  Mode mode_;
  Options options_ = Options::Load();
  Findings findings_;
  bool ready_to_fix_ = false;  // Neither scanning nor fixing.
  // The quiet build takes no command after its fix, yet goes on watching the one-click scan.
  bool obeying_ = true;

  ui::HeaderBand banner_;
  ui::Label title_;
  ui::Label subtitle_;
  ResultsView results_{*this, mode_, findings_};
  SettingsView settings_{*this, options_};
  controls::current::rvbutton settings_button_;
  ui::Timer command_poll_{*this, {.interval_ms = 100}};
};

}  // namespace privacy
