// The page of results, which also runs their removal and shows its progress. Its owner fills the
// two rows below the list.
#pragma once

#include <cstdint>

#include "apps/cleaners/frame/finding_list.h"
#include "apps/cleaners/frame/remover.h"
#include "controls/themed_progress/progress_bar.h"
#include "ui/container.h"
#include "ui/label.h"

namespace cleaners {

// For Remover::Confirm: asks the user about each file.
std::function<Remover::Answer(const Finding&)> AskAboutEach(const ui::Form& owner);
// For Remover::ConfirmDestroy: says why the file cannot be recycled, and asks.
std::function<bool(const Finding&, win::Status)> AskToDestroy(const ui::Form& owner);

class ResultPage : public ui::Panel {
 public:
  ResultPage(ui::Container& parent, ui::Box at, Findings& findings, const FindingList::Look& look);

  FindingList& list() { return list_; }
  // In the row between the list and the bottom row.
  ui::Box RowAt(int left, int width) const;
  // In the bottom row, `from_right` pixels from its end.
  ui::Box ButtonAt(int from_right, int width) const;

  // True when the removal has dealt with `total` rows. The progress line names `shown` of each.
  bool Remove(Remover& remover, uint64_t total, Field shown);
  bool removing() const { return removing_; }
  void ClearProgress();
  // Tells the user of files that had to stay, if any, and why.
  void ReportLeftovers(const Remover& remover);

  ui::Event<> RemovalProgress;

 private:
  ui::Box ProgressLine(int left, int width) const;

  Findings& findings_;
  FindingList list_;
  controls::ProgressBar bar_;
  ui::Label status_;
  bool removing_ = false;
};

}  // namespace cleaners
