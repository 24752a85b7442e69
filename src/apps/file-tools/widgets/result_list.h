// The result list of all three tools: a table of findings with shell icons, sorted by its headings.
#pragma once

#include <string>
#include <vector>

#include "apps/file-tools/engine/result_table.h"
#include "common/file_icons.h"
#include "ui/list_view.h"
#include "ui/throttle.h"

namespace file_tools {

class ResultList : public ui::ListView {
 public:
  struct Column {
    Field field;
    ui::ListView::Column heading;
  };

  struct Args {
    ui::Box at;
    ui::Font font;
    std::vector<Column> columns;
    bool duplicates = false;  // Rows have ticks, and copies stand out from the files that are kept.
    unsigned anchor = ui::kTopLeft;
  };

  ResultList(ui::Container& parent, const Args& args);

  const ResultTable& table() const { return table_; }
  ResultTable& table() { return table_; }
  // Cheap: the finding shows after the next `ShowNewRows`.
  void Add(Finding finding) { table_.Add(std::move(finding)); }
  void ShowNewRows();
  // For a search under way: does nothing when repainting the list again would slow it down.
  void ShowNewRowsNowAndThen();
  void Clear();
  void SortBy(SortOrder order);

  // In list order, each file once.
  std::vector<win::Listing> SelectedFiles() const;

  // A double click or Enter.
  ui::Event<const Finding&> FileActivated;
  // The menu is wanted for a selected row, at this point of the screen.
  ui::Event<const Finding&, POINT> FileMenu;

 protected:
  std::optional<LRESULT> OnNotify(NMHDR& header) override;

 private:
  void ShowDuplicates();
  void AskForMenu(POINT at);
  void Reorder(const std::function<void()>& change);

  std::vector<Field> fields_;
  ResultTable table_;
  common::ShellIcons icons_;
  ui::Throttle repaints_;
};

}  // namespace file_tools
