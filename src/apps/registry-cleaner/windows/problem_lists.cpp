#include "apps/registry-cleaner/windows/problem_lists.h"

#include <algorithm>

#include "ui/menu.h"
#include "win/format.h"

namespace registry_cleaner {
namespace {

struct OutcomeLook {
  Text text;
  COLORREF color;
};

OutcomeLook LookOf(const Problem& problem) {
  switch (problem.outcome) {
    case Problem::Outcome::kFixed:
      return {Text::OutcomeFixed, kGreen};
    case Problem::Outcome::kFailed:
      return {Text::OutcomeNotFixed, kRed};
    case Problem::Outcome::kSkipped:
      return {Text::OutcomeIgnored, kBlue};
    case Problem::Outcome::kOpen:
      break;
  }
  return {RiskText(problem.risk), CLR_DEFAULT};
}

}  // namespace

ProblemLists::ProblemLists(ui::Form& form, const ui::Box& at)
    : form_(form),
      progress_(form, {.at = at, .header = false, .visible = false, .anchor = ui::kAllEdges}),
      results_(form, {.at = at,
                      .columns = EntryColumns(),
                      .check_boxes = true,
                      .visible = false,
                      .anchor = ui::kAllEdges}) {
  for (ui::ListView* list : {&progress_, &results_}) {
    list->SetImages(images_.get());
    list->RowImage = [this](int row) { return static_cast<int>((*problems_)[row].risk); };
  }

  progress_.CellText = [this](int row, int) {
    const Problem& problem = (*problems_)[row];
    return win::Format(L"[ {} ] *** {}", TextOf(CategoryTitle(problem.category)),
                       problem.value.name);
  };
  progress_.RowClick = [this] {
    if (!browsable_) progress_.Select(-1);
  };
  progress_.ContextMenu = [this](POINT at) {
    if (!browsable_) return;
    ui::ShowMenu(form_, {{Text::JumpToRegistryEditor, [this] { Jump(progress_); }}}, at);
  };

  results_.CellText = [this](int row, int column) { return ResultText(row, column); };
  results_.CellLook = [this](int row, int column) {
    return ui::ListView::RowLook{column == 0 ? LookOf((*problems_)[row]).color : CLR_DEFAULT};
  };
  results_.RowChecked = [this](int row) { return IsChecked(row); };
  results_.RowToggled = [this](int row) { checked_[row].flip(); };
  results_.ContextMenu = [this](POINT at) { ShowOptions(at); };
}

void ProblemLists::Attach(const std::vector<Problem>& problems) {
  progress_.SetRowCount(0);
  results_.SetRowCount(0);
  checked_.clear();
  problems_ = &problems;
  Update();
}

void ProblemLists::Update() {
  if (checked_.size() == problems_->size()) return;
  checked_.resize(problems_->size());
  progress_.SetRowCount(checked_.size());
  results_.SetRowCount(checked_.size());
}

bool ProblemLists::AnyProblemChecked() const {
  return std::ranges::find(checked_, true) != checked_.end();
}

void ProblemLists::CheckAll(bool checked) {
  checked_.assign(checked_.size(), checked);
  results_.Invalidate();
}

std::wstring ProblemLists::ResultText(int row, int column) const {
  const Problem& problem = (*problems_)[row];
  switch (column) {
    case 0:
      return TextOf(LookOf(problem).text);
    case 1:
      return win::RootKeyName(problem.key.root);
    case 2:
      return problem.key.subkey;
    case 3:
      return problem.value.name;
    case 4:
      return DataText(problem.value);
    default:
      return TextOf(CategoryTitle(problem.category));
  }
}

void ProblemLists::CheckSelected(bool checked) {
  const int row = results_.selected();
  if (row < 0) return;
  checked_[row] = checked;
  results_.InvalidateRow(row);
}

void ProblemLists::Jump(const ui::ListView& list) const {
  if (const int row = list.selected(); row >= 0) {
    JumpToRegistryKey(form_, (*problems_)[row].key.Text());
  }
}

void ProblemLists::ShowOptions(POINT at) {
  if (checked_.empty()) return;
  ui::ShowMenu(form_,
               {{Text::CheckKey, [this] { CheckSelected(true); }},
                {Text::UncheckKey, [this] { CheckSelected(false); }},
                ui::kSeparator,
                {Text::CheckAllKeys, [this] { CheckAll(true); }},
                {Text::UncheckAllKeys, [this] { CheckAll(false); }},
                ui::kSeparator,
                {Text::JumpToRegistryEditor, [this] { Jump(results_); }}},
               at);
}

}  // namespace registry_cleaner
