// A list view over a scan's findings.
#pragma once

#include <vector>

#include "apps/cleaners/frame/finding.h"
#include "ui/column_sort.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/throttle.h"

namespace cleaners {

enum class Field { kName, kFolder, kSize, kModified, kTarget };

std::wstring FieldText(const Finding& finding, Field field);

class FindingList : public ui::ListView {
 public:
  struct FieldColumn {
    Field field;
    ui::Caption title;
    int pixels = 0;  // Columns of 0 share what the others leave.
  };

  struct Look {
    std::vector<FieldColumn> columns;
    ui::Asset icon;
  };

  // Only the list of results has ticks, a menu and sorting.
  enum class Role { kLive, kResults };

  FindingList(ui::Container& parent, ui::Box at, Findings& findings, const Look& look, Role role);

  // Catches up with the findings, and follows new rows.
  void Update();
  // The same for a list that is still growing: it may wait for a later call.
  void UpdateNowAndThen();
  void TickAll(bool ticked);
  // A removal needs the rows to keep their order.
  void AllowSorting(bool allow) { sorting_allowed_ = allow; }
  const Finding* highlighted() const { return RowOrNull(selected()); }

 private:
  static constexpr ULONGLONG kGrowthRestMs = 500;

  Finding* RowOrNull(int row) const;
  void Tick(int row, bool ticked);
  void Sort(int column);
  void ShowFileMenu(POINT at);

  Findings& findings_;
  std::vector<FieldColumn> fields_;
  ui::ImageList images_;
  ui::ColumnSort sort_{*this};
  ui::Throttle updates_;
  ULONGLONG next_growth_ = 0;
  bool grown_unfollowed_ = false;  // The last rows are shown but not yet selected.
  bool sorting_allowed_ = true;
};

}  // namespace cleaners
