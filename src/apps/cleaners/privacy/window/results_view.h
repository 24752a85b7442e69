// What the scan found: the summary, a page for each kind of trace, and the bottom bar.
#pragma once

#include <deque>
#include <span>
#include <vector>

#include "apps/cleaners/privacy/engine/scan.h"
#include "apps/cleaners/privacy/window/recycle_bin_page.h"
#include "apps/cleaners/privacy/window/style.h"
#include "common/share_window.h"
#include "ui/list_view.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace privacy {

class ResultsView : public ui::Panel {
 public:
  ResultsView(ui::Container& parent, Mode mode, const Findings& findings);

  // Until this is called the view says that the scan is running.
  void ShowFindings();
  // Goes back to the list that was shown before the recycle bin.
  void LeaveRecycleBin() { OpenPage(list_page_); }
  void EnableCleaning(bool enable) { clean_.SetEnabled(enable); }

  ui::Event<> CleanClick;
  ui::Event<> OkClick;
  ui::Event<> LikeClick;

 private:
  std::deque<controls::current::rvbutton> MakePageButtons();
  void OpenPage(size_t page);
  void ShowSummary();

  const Findings& findings_;
  bool dark_buttons_;
  size_t list_page_ = 0;
  // A list shows its addresses first, and then its files.
  std::span<const std::wstring> address_rows_;
  std::vector<const Trace*> file_rows_;
  int bar_top_;
  ui::Box page_area_;

  ui::Shape column_;
  ui::Picture column_top_;
  ui::Picture column_bottom_;
  ui::Shape strip_;
  ui::Picture verdict_;
  ui::Label headline_;
  ui::Label count_;
  ui::Label found_;
  ui::Label total_;
  ui::Shape title_bar_;
  ui::Picture page_icon_;
  ui::Label page_title_;
  std::deque<controls::current::rvbutton> page_buttons_;
  ui::ListView list_;
  RecycleBinPage recycle_bin_;
  ui::Footer footer_;
  common::LikeLink like_;
  controls::current::rvbutton clean_;
  controls::current::rvbutton ok_;
};

}  // namespace privacy
