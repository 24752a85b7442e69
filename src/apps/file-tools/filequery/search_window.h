// filequery's window: what to look for and where on the left, the results on the right.
#pragma once

#include <optional>
#include <string>

#include "apps/file-tools/engine/scan.h"
#include "apps/file-tools/filequery/dialogs.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/history_box.h"
#include "apps/file-tools/widgets/location_list.h"
#include "apps/file-tools/widgets/result_list.h"
#include "apps/file-tools/widgets/trim.h"
#include "controls/keyboard_stop.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace file_tools {

inline constexpr wchar_t kFilequeryTitle[] = L"PC Vorlen 2014 - filequery";

class SearchWindow : public ui::Form {
 public:
  // A folder that is given becomes a ticked location.
  explicit SearchWindow(const std::wstring& folder);

 private:
  void Search();
  void ScanLocations(const std::wstring& text);
  void ShowSearching(bool searching);
  void ShowProgress();
  void ShowFileMenu(const Finding& file, POINT at);
  void TransferSelected(bool move);
  void RecycleSelected();
  // Makes the window the first time that it is wanted.
  template <class Window>
  void ShowOwned(std::optional<Window>& window) {
    if (!window) window.emplace(static_cast<const Form&>(*this));
    window->Show();
  }

  ScanProgress progress_;
  std::optional<SizeLimitsWindow> size_limits_;
  std::optional<SymbolsWindow> symbols_;

  ui::Shape strip_;
  ui::Label title_;
  ui::Panel side_;
  ui::Label pattern_title_;
  HistoryBox pattern_;
  ui::Picture help_;
  controls::KeyboardStop help_stop_;
  ui::Label locations_title_;
  LocationList locations_;
  FlatButton add_folder_;
  ui::Label options_title_;
  FlatButton size_;
  ResultList results_;
  ui::Panel bar_;
  ui::Label current_folder_;
  ui::Label files_searched_;
  ui::Label files_found_;
  FlatButton cancel_;
  FlatButton search_;
  NoticeStrip notice_;
  ui::Timer status_timer_;
};

}  // namespace file_tools
