#include "apps/cleaners/frame/finding_list.h"

#include <utility>

#include "common/language.h"
#include "ui/menu.h"
#include "win/launch.h"
#include "win/regional.h"

namespace cleaners {
namespace {

using common::Text;

constexpr int kIconSize = 16;

std::vector<ui::ListView::Column> ColumnsOf(const FindingList::Look& look) {
  std::vector<ui::ListView::Column> columns;
  for (const auto& [field, title, pixels] : look.columns) {
    // Windows does not align a list's first column.
    const bool right = field == Field::kSize && !columns.empty();
    columns.push_back({title, ui::ToTwips(pixels), right ? ui::Align::kRight : ui::Align::kLeft});
  }
  return columns;
}

void SortBy(Findings& findings, Field field, ui::SortOrder order) {
  const auto sort = [&](auto key) { ui::SortRows(findings, order, key); };
  switch (field) {
    case Field::kName:
      return sort(&Finding::name);
    case Field::kFolder:
      return sort(&Finding::folder);
    case Field::kSize:
      return sort(&Finding::size);
    case Field::kModified:
      return sort([](const Finding& finding) { return win::Ticks(finding.modified); });
    case Field::kTarget:
      return sort(&Finding::target);
  }
}

}  // namespace

std::wstring FieldText(const Finding& finding, Field field) {
  switch (field) {
    case Field::kName:
      return std::wstring(finding.name());
    case Field::kFolder:
      return std::wstring(finding.folder());
    case Field::kSize:
      return win::GroupedText(static_cast<int64_t>(finding.size));
    case Field::kModified: {
      const SYSTEMTIME time = win::ToLocalTime(finding.modified);
      return win::ShortDateText(time) + L"  " + win::TimeText(time);
    }
    case Field::kTarget:
      return finding.target;
  }
  return {};
}

FindingList::FindingList(ui::Container& parent, ui::Box at, Findings& findings, const Look& look,
                         Role role)
    : ListView(parent,
               {.at = at, .columns = ColumnsOf(look), .check_boxes = role == Role::kResults}),
      findings_(findings),
      fields_(look.columns),
      images_(kIconSize, {look.icon}) {
  SetImages(images_.get());
  RowImage = [](int) { return 0; };
  CellText = [this](int row, int column) {
    const Finding* finding = RowOrNull(row);
    return finding ? FieldText(*finding, fields_[column].field) : L"";
  };
  if (role == Role::kLive) return;
  RowChecked = [this](int row) { return RowOrNull(row) && RowOrNull(row)->ticked; };
  RowToggled = [this](int row) { Tick(row, !RowChecked(row)); };
  ColumnClick = [this](int column) { Sort(column); };
  ContextMenu = [this](POINT at) { ShowFileMenu(at); };
}

void FindingList::Update() {
  const int before = row_count();
  const bool follow_late = std::exchange(grown_unfollowed_, false);
  if (before == std::ssize(findings_) && !follow_late) return;
  SetRowCount(findings_.size());
  if (row_count() > before || (follow_late && row_count() > 0)) Select(row_count() - 1);
  if (findings_.empty()) sort_.Reset();
  Refresh();
}

void FindingList::UpdateNowAndThen() {
  // Growing the list repaints it, which costs a walk far more than its counters do.
  const ULONGLONG now = GetTickCount64();
  if (now < next_growth_) return;
  next_growth_ = now + kGrowthRestMs;
  // Selecting a row has the control look at every row before it, so a growing list only scrolls.
  updates_.Run([this] {
    if (row_count() >= std::ssize(findings_)) return Update();
    SetRowCount(findings_.size());
    EnsureVisible(row_count() - 1);
    grown_unfollowed_ = true;
    Refresh();
  });
}

void FindingList::TickAll(bool ticked) {
  cleaners::TickAll(findings_, ticked);
  Invalidate();
}

Finding* FindingList::RowOrNull(int row) const {
  return row >= 0 && row < std::ssize(findings_) ? &findings_[row] : nullptr;
}

void FindingList::Tick(int row, bool ticked) {
  if (Finding* finding = RowOrNull(row)) finding->ticked = ticked;
  InvalidateRow(row);
}

void FindingList::Sort(int column) {
  if (sorting_allowed_) SortBy(findings_, fields_[column].field, sort_.Choose(column));
}

void FindingList::ShowFileMenu(POINT at) {
  const int row = selected();
  const bool one = highlighted() != nullptr;
  const std::wstring path = one ? highlighted()->path : L"";
  ui::ShowMenu(
      *this,
      {{Text::Select, [&] { Tick(row, true); }, one},
       {Text::Unselect, [&] { Tick(row, false); }, one},
       ui::kSeparator,
       {Text::SelectAll, [&] { TickAll(true); }},
       {Text::UnselectAll, [&] { TickAll(false); }},
       ui::kSeparator,
       {Text::OpenFileLocation, [&] { win::ShowInExplorer(path).Ignore(); }, one},
       {Text::FileInformation, [&] { win::ShellOpen(path, L"properties").Ignore(); }, one}},
      at);
}

}  // namespace cleaners
