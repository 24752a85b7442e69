// bulkfinder's window. It searches the Windows drive as soon as it is shown.
#pragma once

#include <optional>

#include "apps/file-tools/bulkfinder/minimum_size_window.h"
#include "apps/file-tools/engine/scan.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/history_box.h"
#include "apps/file-tools/widgets/location_list.h"
#include "apps/file-tools/widgets/result_list.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/timer.h"

namespace file_tools {

inline constexpr wchar_t kBulkfinderTitle[] = L"PC Vorlen 2014 - bulkfinder";

// The pattern, the locations and the way to the size options. It lies below the window's edge:
// only the keyboard reaches it.
class CriteriaPanel : public ui::Panel {
 public:
  explicit CriteriaPanel(ui::Container& parent);

  HistoryBox& pattern() { return pattern_; }
  const LocationList& locations() const { return locations_; }

  ui::Event<> SizeClick;

 private:
  ui::Label pattern_title_;
  HistoryBox pattern_;
  ui::Label locations_title_;
  LocationList locations_;
  FlatButton add_folder_;
  FlatButton size_;
};

class BigFilesWindow : public ui::Form {
 public:
  BigFilesWindow();

 private:
  void SearchOrStop();
  void Search();
  void ShowProgress();
  void ShowTotal();
  void ShowSizeOptions();
  void ShowFileMenu(const Finding& file, POINT at);
  void CopySelected();
  void MoveSelected();
  void RecycleSelected(const Finding& clicked);

  ScanProgress progress_;
  bool searching_ = false;
  bool stop_requested_ = false;
  std::optional<MinimumSizeWindow> size_options_;

  ui::HeaderBand header_;
  ui::Label title_;
  ui::Label message_;
  ResultList results_;
  ui::Panel bar_;
  ui::Label current_folder_;
  ui::Label files_searched_;
  ui::Label files_found_;
  ui::Label total_size_;
  FlatButton cancel_;
  FlatButton search_;
  CriteriaPanel criteria_;
  ui::Timer status_timer_;
};

}  // namespace file_tools
