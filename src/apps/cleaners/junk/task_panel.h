// The interactive junk cleaner's left panel: its two tasks, the spinner and the junk gauge.
#pragma once

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/scan.h"
#include "apps/cleaners/junk/summary_panel.h"
#include "controls/gif_player/gif_player.h"
#include "controls/themed_progress/progress_bar.h"

namespace cleaners {

class TaskPanel : public SummaryPanel {
 public:
  explicit TaskPanel(ui::Container& parent);

  void Update(const Scan& scan);
  void EnableTasks(bool enable);

  ui::Event<>& StartScan = start_.Click;
  ui::Event<>& Options = options_.Click;

 private:
  void ShowBusy(bool busy);
  void ShowGauge(uint64_t found);

  SkinButton start_;
  SkinButton options_;
  controls::GifPlayer spinner_;
  ui::Label wait_;
  controls::ProgressBar gauge_;
};

}  // namespace cleaners
