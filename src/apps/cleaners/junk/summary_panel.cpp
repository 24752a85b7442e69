#include "apps/cleaners/junk/summary_panel.h"

#include "common/language.h"
#include "ui/look.h"
#include "win/format.h"
#include "win/regional.h"

namespace cleaners {
namespace {

using common::Text;

ui::Label::Args Strip(int top, const ui::Caption& text) {
  return {.at = ui::Px(1, top, SummaryPanel::kWidth - 2, 28),
          .text = text,
          .font = ui::kBoldFont,
          .color = ui::kAccentDark,
          .back = ui::kAccentPale,
          .align = ui::Align::kCenter,
          .middle = true,
          .overflow = ui::Overflow::kShrink};
}

std::wstring MegabytesText(uint64_t bytes) {
  return win::GroupedText(static_cast<double>(bytes) / (1024 * 1024), 2) + L" MB";
}

std::wstring CountText(Text caption, uint64_t count) {
  return win::Format(L"{} :  {}", TextOf(caption), count);
}

}  // namespace

SummaryPanel::SummaryPanel(ui::Container& parent, const ui::Caption& heading)
    : Panel(parent, {.at = kPlace, .back = ui::kWhite, .border = ui::kRuleGray}),
      heading_(*this, Strip(1, heading)),
      folders_(*this, {.at = Line(FromBottom(140), 18), .overflow = ui::Overflow::kShrink}),
      files_(*this, {.at = Line(FromBottom(118), 18), .overflow = ui::Overflow::kShrink}),
      space_heading_(*this, Strip(FromBottom(88), Text::DiskSpaceToSave)),
      space_(*this, {.at = Line(FromBottom(58), 54),
                     .text = MegabytesText(0),
                     .font = ui::kTitleFont,
                     .color = ui::kGoodGreen,
                     .align = ui::Align::kCenter,
                     .middle = true,
                     .overflow = ui::Overflow::kShrink}) {}

ui::Box SummaryPanel::Line(int top, int height) {
  return ui::Px(kInset, top, kWidth - 2 * kInset, height);
}

void SummaryPanel::Show(const Scan& scan) {
  folders_.SetText(CountText(Text::ScannedFolders, scan.folders()));
  files_.SetText(CountText(Text::JunkFiles, scan.found()));
  space_.SetText(MegabytesText(scan.bytes()));
}

void SummaryPanel::ClearCounts() {
  folders_.SetText({});
  files_.SetText({});
}

}  // namespace cleaners
