// The programs that use much memory. The window lives, shown or not, for as long as playlift
// runs, and so does its automatic termination.
#pragma once

#include <functional>
#include <string>

#include "apps/booster/playlift/balloon.h"
#include "apps/booster/playlift/process_details.h"
#include "common/file_icons.h"
#include "ui/app.h"
#include "ui/list_view.h"
#include "ui/timer.h"

namespace booster {

class ProcessList : public ui::Form {
 public:
  // Scans once.
  ProcessList();

  int count_at_load() const { return count_at_load_; }

  // Asks first, in a box over the active window.
  void EndAll();

  // While set, OK only hides the window; otherwise it also raises Play.
  bool memoryPageOpened = false;
  ui::Event<> Play;

 private:
  void ConnectList();
  std::wstring Cell(int row, int column) const;
  void Rescan();
  void SortBy(int column);
  // Shows the rows as `change` leaves them, with the same program selected.
  void ChangeRows(const std::function<void()>& change);
  void ShowSelected();
  void EndSelected();
  void ShowTip(int row);
  void ShowRowMenu(POINT at);
  void Dismiss();

  ui::Pump pump_;
  HighMemoryList programs_;
  common::ShellIcons icons_;
  int count_at_load_ = 0;

  ui::HeaderBand header_;
  ui::Label explanation_;
  ui::Label list_caption_;
  ui::Label count_;
  ui::Panel wait_panel_;
  ui::Label wait_text_;
  ui::ListView list_;
  // Push buttons over the list's heading; only those of the name and the memory sort.
  ColumnTitles titles_;
  ui::Label details_caption_;
  ProcessDetails details_;
  ToolbarButton end_all_;
  ToolbarButton ok_;
  CTooltip tip_;
  int tip_row_ = -1;
  ui::Timer termination_{{.interval_ms = 9000}};
};

}  // namespace booster
