// The two views of a scan's problems: the list that grows during the scan, and the one in which
// the user checks what to fix.
#pragma once

#include <vector>

#include "apps/registry-cleaner/engine/problem.h"
#include "apps/registry-cleaner/windows/style.h"

namespace registry_cleaner {

class ProblemLists {
 public:
  ProblemLists(ui::Form& form, const ui::Box& at);

  ui::ListView& progress() { return progress_; }
  ui::ListView& results() { return results_; }

  // Shows these problems, which may only grow until the next call of Attach. None is checked.
  void Attach(const std::vector<Problem>& problems);
  // Takes in the problems that have been added.
  void Update();
  // While the scan runs, its list takes no selection and has no menu.
  void SetBrowsable(bool browsable) { browsable_ = browsable; }

  bool IsChecked(size_t row) const { return checked_[row]; }
  bool AnyProblemChecked() const;
  void CheckAll(bool checked);

 private:
  std::wstring ResultText(int row, int column) const;
  void CheckSelected(bool checked);
  void Jump(const ui::ListView& list) const;
  void ShowOptions(POINT at);

  ui::Form& form_;
  const std::vector<Problem>* problems_ = nullptr;
  std::vector<bool> checked_;
  bool browsable_ = false;
  ui::ImageList images_ = RiskImages();
  ui::ListView progress_;
  ui::ListView results_;
};

}  // namespace registry_cleaner
