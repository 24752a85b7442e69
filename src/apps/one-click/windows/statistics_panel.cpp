#include "apps/one-click/windows/statistics_panel.h"

#include "common/suite.h"
#include "win/format.h"

namespace quickaudit {
namespace {

constexpr int kTileWidth = 122;
constexpr int kLineHeight = 46;
const ui::Font kTileFont = ui::TrebuchetBold(9.75f);

// A box inside the tile of a category.
constexpr ui::Box InTile(Category category, int inset, int top, int height) {
  return Px(category * (kTileWidth + ui::kGap) + inset, top, kTileWidth - 2 * inset, height);
}

constexpr ui::Box InLine(int place, int left, int width, int height = kLineHeight) {
  return Px(left, 206 + place * kLineHeight, width, height);
}

}  // namespace

StatisticsPanel::Outcome::Outcome(ui::Container& panel, Category category)
    : frame(panel, {.at = InTile(category, 0, 0, 148), .border = ui::kRuleGray, .radius = 8}),
      icon(panel, {.at = InTile(category, 8, 22, 48), .picture = kCategoryLooks[category].icon}),
      title(panel, {.at = InTile(category, 4, 78, 20),
                    .text = kCategoryLooks[category].title,
                    .font = kTileFont,
                    .align = ui::Align::kCenter,
                    .middle = true}),
      // On two lines where a count is left, so that six digits fit in the tile's one text size.
      result(panel, {.at = InTile(category, 4, 100, 42),
                     .font = kTileFont,
                     .align = ui::Align::kCenter,
                     .middle = true,
                     .name = L"outcome"}) {}

StatisticsPanel::Line::Line(ui::Container& panel, int place, Text title)
    : rule(panel, {.at = InLine(place, 0, 513, 1), .fill = ui::kRuleGray}),
      caption(panel, {.at = InLine(place, 4, 206),
                      .text = title,
                      .font = ui::kLeadFont,
                      .color = ui::kMutedInk,
                      .middle = true,
                      .overflow = ui::Overflow::kShrink}),
      value(panel, {.at = InLine(place, 218, 291),
                    .font = ui::TrebuchetBold(10.5f),
                    .align = ui::Align::kRight,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}) {}

StatisticsPanel::StatisticsPanel(ui::Container& parent, const ui::Box& at)
    : Panel(parent,
            {.at = at, .text = Text::OneClickStatistics, .back = ui::kWhite, .visible = false}) {
  for (const Category category : {kDisk, kRegistry, kShortcuts, kPrivacy}) {
    outcomes_.emplace_back(*this, category);
  }
}

void StatisticsPanel::Show(const Audit& audit, const Statistics& statistics) {
  for (const Category category : kCleaned) {
    const Row& row = audit.row(category);
    ui::Label& result = outcomes_[category].result;
    result.SetText(row.stage == Stage::kSkipped ? TextOf(Text::Skipped)
                                                : CountText(audit, category, L"\r\n"));
    result.SetColor(CountColor(row));
  }
  first_scan_.value.SetText(statistics.first_scan);
  last_scan_.value.SetText(statistics.last_scan);
  issues_.value.SetText(statistics.issues);
  size_.value.SetText(statistics.megabytes + L" MB");
  summary_.SetText(
      win::Format(L"{} {} {} {} {} {} MB\r\n{} {}", common::kSuiteName, TextOf(Text::SummaryFixed),
                  statistics.issues, TextOf(Text::SummaryIssues), TextOf(Text::SummaryAndSaved),
                  statistics.megabytes, TextOf(Text::SummarySince), statistics.first_scan));
  SetVisible(true);
}

}  // namespace quickaudit
