// twinseeker's main window: it scans and compares by itself, and then acts on the ticked files.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apps/file-tools/engine/scan.h"
#include "apps/file-tools/engine/ticked_files.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/result_list.h"
#include "apps/file-tools/widgets/tool_band.h"
#include "apps/file-tools/widgets/trim.h"
#include "controls/themed_progress/progress_bar.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/timer.h"
#include "win/text.h"

namespace file_tools {

class DuplicatesWindow : public ui::Form {
 public:
  DuplicatesWindow(std::vector<std::wstring> locations, Query query);

 private:
  using Disposal = std::function<Fate(const TickedFiles&, size_t row)>;

  void Search();
  std::vector<Finding> FindCandidates();
  void Compare(const std::vector<Finding>& candidates);
  void ShowStatus();
  void ShowCompareProgress(uint64_t seconds, size_t done, size_t total);
  void ShowFileMenu(const Finding& file, POINT at);

  void Next();
  void MoveTickedToFolder();
  void RecycleTicked();
  void DeleteTicked();
  // True when all ticked files are gone. Otherwise the user has been told how many are not.
  bool DisposeOfTicked(const Disposal& disposal, std::wstring_view participle);

  std::vector<std::wstring> locations_;
  Query query_;
  ScanProgress progress_;
  bool stop_requested_ = false;

  ToolBand band_;
  ui::Label explanation_;
  ui::Footer footer_;
  ResultList results_;
  NoticeStrip phase_;
  ui::Panel actions_;
  ui::Label actions_title_;
  FlatButton to_folder_;
  FlatButton to_recycle_bin_;
  FlatButton delete_;
  ui::Label files_searched_;
  ui::Label files_found_;
  ui::Label duplicate_count_;
  ui::Label current_folder_;
  ui::Label elapsed_;
  ui::Label remaining_;
  controls::ProgressBar bar_;
  FlatButton stop_;
  FlatButton cancel_;
  FlatButton next_;
  ui::Timer status_timer_;
  // What an action here has taken away: the rows stay, and are no news when ticked again.
  std::set<std::wstring, win::LessNoCase> taken_;
};

}  // namespace file_tools
