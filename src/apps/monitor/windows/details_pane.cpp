/*
 * Builds a grid of captions and read-only values from one table and refills the values whenever
 * another entry is described. The constructor adds the controls in the order of kFields, and
 * Describe relies on that order to match each box to its text by index.
 */
#include "apps/monitor/windows/details_pane.h"

#include "common/file_icons.h"
#include "common/file_version.h"

namespace monitor {
namespace {

using Version = common::FileVersionStrings;

// Pointing at a member of the version strings lets one loop fill the boxes, so a new text needs
// only a new row in the table.
struct Field {
  Text label;
  std::wstring Version::*text;  // Null for the program's path.
};

// Down the left column, then down the right one.
constexpr Field kFields[] = {
    {Text::ProductName, &Version::ProductName},
    {Text::CompanyName, &Version::CompanyName},
    {Text::FileDescription, &Version::FileDescription},
    {Text::FileVersion, &Version::FileVersion},
    {Text::VersionFileName, nullptr},
    {Text::LegalCopyright, &Version::LegalCopyright},
    {Text::OriginalFileName, &Version::OriginalFileName},
    {Text::InternalName, &Version::InternalName},
};
constexpr int kRows = 4;

}  // namespace

DetailsPane::DetailsPane(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kFooterGray, .border = ui::kRuleGray}) {
  constexpr int kLabelWidth = 108;
  for (int i = 0; i < std::ssize(kFields); ++i) {
    const bool on_left = i < kRows;
    const int left = on_left ? 12 : 344;
    // With i = 5 the field is in the right column at 54 + 5 % 4 * 23 = 77, the second row.
    const int top = 54 + i % kRows * 23;
    // A deque builds each control in place and does not move the earlier ones when it grows, as a
    // vector would.
    labels_.emplace_back(*this, ui::Label::Args{.at = Px(left, top, kLabelWidth, 16),
                                                .text = kFields[i].label,
                                                .color = ui::kMutedInk,
                                                .overflow = ui::Overflow::kEllipsis});
    fields_.emplace_back(*this,
                         ui::Edit::Args{.at = Px(left + kLabelWidth, top, on_left ? 212 : 304, 16),
                                        .color = ui::kAccentDark,
                                        .back = ui::kFooterGray,
                                        .read_only = true,
                                        .border = false});
    // Otherwise the Tab key would have to pass through every value.
    fields_.back().SetTabStop(false);
  }
}

void DetailsPane::Describe(const Entry* entry) {
  program_ = entry ? entry->ProgramPath() : L"";
  name_.SetText(entry ? OnOneLine(entry->name) : L"");
  icon_.SetVisible(entry != nullptr);
  if (entry) icon_.SetIcon(common::ProgramIcon(program_).get());
  // An empty path would give the previous file's texts.
  const Version version = program_.empty() ? Version{} : common::GetFileVersionStrings(program_);
  for (size_t i = 0; i < fields_.size(); ++i) {
    // The row without a member shows the path itself, which is empty when there is no entry.
    fields_[i].SetText(kFields[i].text ? version.*kFields[i].text : program_);
  }
}

}  // namespace monitor
