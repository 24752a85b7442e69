#include "apps/registry-cleaner/windows/report_panel.h"

#include "art/registry-cleaner.h"

namespace registry_cleaner {
namespace {

namespace pictures = art::registry_cleaner;

constexpr int kFirstRow = 40;
constexpr int kRowHeight = 32;
constexpr int kTotalWidth = 72;

// By Mark.
constexpr ui::Asset kMarks[] = {pictures::kItems,    pictures::kProblems, pictures::kIgnored,
                                pictures::kRiskHigh, pictures::kClean,    pictures::kRiskMedium};

}  // namespace

ReportPanel::ReportPanel(ui::Container& parent, const ui::Box& at, std::initializer_list<Row> rows,
                         std::optional<int> total_left_twips)
    : Panel(parent, {.at = at, .visible = false}),
      title_(*this, {.at = Px(0, 0, client_size().cx, 24),
                     .text = Text::FinalReport,
                     .font = ui::kHeadingFont,
                     .color = kGreen}),
      rule_(*this, {.at = Px(0, 27, client_size().cx, 1), .fill = kGreen}) {
  const int width = client_size().cx;
  const int total_left =
      total_left_twips ? *total_left_twips / ui::kTwipsPerPixel : width - kTotalWidth;
  int top = kFirstRow;
  for (const Row& row : rows) {
    marks_.emplace_back(*this, ui::Picture::Args{.at = Px(0, top, 16, 16),
                                                 .picture = kMarks[static_cast<int>(row.mark)]});
    captions_.emplace_back(*this, ui::Label::Args{.at = Px(24, top, total_left - 24, 16),
                                                  .text = row.caption,
                                                  .middle = true,
                                                  .overflow = ui::Overflow::kShrink});
    totals_.emplace_back(
        *this, ui::Label::Args{.at = Px(total_left, top, width - total_left, 16),
                               .text = L"0",
                               .font = ui::kBoldFont,
                               .color = kRed,
                               .align = total_left_twips ? ui::Align::kLeft : ui::Align::kRight,
                               .middle = true,
                               .name = L"total"});
    top += kRowHeight;
  }
}

void ReportPanel::SetTotals(std::initializer_list<uint64_t> totals) {
  auto label = totals_.begin();
  for (const uint64_t total : totals) label++->SetText(std::to_wstring(total));
}

}  // namespace registry_cleaner
