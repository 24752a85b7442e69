// The final report of a fix or a restore: a title over rows of totals.
#pragma once

#include <deque>
#include <initializer_list>
#include <optional>

#include "apps/registry-cleaner/windows/style.h"
#include "ui/shape.h"

namespace registry_cleaner {

// Hidden at first.
class ReportPanel : public ui::Panel {
 public:
  enum class Mark { kItems, kProblems, kIgnored, kFailed, kDone, kOpen };
  struct Row {
    Mark mark;
    Text caption;
  };

  // The totals stand from `total_left` twips on, or else flush with the right edge.
  ReportPanel(ui::Container& parent, const ui::Box& at, std::initializer_list<Row> rows,
              std::optional<int> total_left = std::nullopt);

  // One for each row.
  void SetTotals(std::initializer_list<uint64_t> totals);

 private:
  ui::Label title_;
  ui::Shape rule_;
  std::deque<ui::Picture> marks_;
  std::deque<ui::Label> captions_;
  std::deque<ui::Label> totals_;
};

}  // namespace registry_cleaner
