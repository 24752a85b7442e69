// playlift's main window: the loading ring, then the games, and behind them the turbo panel.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "apps/booster/playlift/optimize_dialog.h"
#include "apps/booster/playlift/panels.h"
#include "apps/booster/playlift/process_window.h"
#include "apps/booster/turbo/turbo_window.h"
#include "ui/timer.h"

namespace booster {

class MainWindow : public ui::Form, private TurboWindow::Host {
 public:
  MainWindow();

 private:
  void OnListBuilt(int running_services) override;
  void OnTurboStarted() override { SetIndicator(true); }
  int HighMemoryCount() const override;
  void ShowHighMemoryPrograms() override;

  void Load();
  void AdvanceLoading();
  void SetCounter(Counter counter, int count);
  void SetIndicator(bool on);
  void ShowTurboPanelContent();
  void ShowDetails(Counter counter);

  // A fresh turbo window, or none while other work runs.
  TurboWindow* NewTurboWindow(TurboWindow::Opening opening);
  void ShowTurboForm();
  void ChooseMode(const Game& game);
  void OptimizeAllNow();
  void OptimizeAll(OptimizeDialog& dialog);
  void Play();
  void ReturnToNormalMode();

  WorkGuard work_;
  Game game_;  // The one chosen last.
  std::array<std::optional<int>, 3> counts_;
  bool counters_wanted_ = true;

  ui::HeaderBand header_;
  ProgressRing progress_{*this};

  ui::Panel turbo_panel_;
  ui::Label turbo_description_;
  ToolbarButton turbo_;
  CountersPanel turbo_counters_;
  ui::Panel loading_;
  controls::Ring loading_ring_;
  ui::Label loading_caption_;

  ui::Panel games_panel_;
  GamesBox games_;
  CountersPanel games_counters_;
  HardwareBox hardware_;
  ToolbarButton optimize_all_;

  // After the panels' controls in the Tab round, though it lies above them.
  controls::LinkLabel title_line_;
  LikeLink like_;
  ToolbarButton normal_mode_;
  ToolbarButton ok_;
  ui::Timer loading_timer_{*this, {.interval_ms = 50}};

  std::unique_ptr<TurboWindow> turbo_window_;
  std::unique_ptr<ProcessList> process_list_;
};

}  // namespace booster
