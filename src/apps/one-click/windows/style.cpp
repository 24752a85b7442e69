#include "apps/one-click/windows/style.h"

#include "win/format.h"

namespace quickaudit {

std::wstring CountText(const Audit& audit, Category category, std::wstring_view separator) {
  const Row& row = audit.row(category);
  if (row.stage == Stage::kFixed && category != kBooster) return TextOf(Text::RowFixed);
  if (row.stage == Stage::kFailed) {
    if (row.Left() == 0) return TextOf(Text::RowNotFixed);  // A count that never came.
    return win::Format(L"{}:{}{} {}", TextOf(Text::RowNotFixed), separator, row.Left(),
                       TextOf(Text::RowLeft));
  }
  if (row.stage == Stage::kPartlyFixed) {
    return win::Format(L"{}{}{} {}", TextOf(Text::RowPartlyFixed), separator, row.Left(),
                       TextOf(Text::RowLeft));
  }
  if (audit.phase() == Phase::kAllSkipped && category == audit.last_skipped() &&
      category != kRegistry) {
    return TextOf(Text::NotScanned);
  }
  if (!row.issues) return TextOf(Text::IssuesLabel);
  return win::Format(L"{} {}", TextOf(Text::IssuesLabel), *row.issues);
}

COLORREF CountColor(const Row& row) {
  if (row.stage == Stage::kFailed || row.stage == Stage::kPartlyFixed) return ui::kErrorRed;
  if (row.stage == Stage::kSkipped || !row.issues) return ui::kMutedInk;
  return row.stage == Stage::kFixed || row.issues == 0 ? ui::kGoodGreen : ui::kErrorRed;
}

std::wstring TotalText(const Audit& audit, std::wstring_view separator) {
  if (audit.phase() == Phase::kFixed && audit.LeftIssues() > 0) {
    return win::Format(L"{} {} {}{}({} )", TextOf(Text::IssuesLabel), audit.LeftIssues(),
                       TextOf(Text::RowLeft), separator, audit.LeftSizeText());
  }
  return win::Format(L"{} {}{}({} )", TextOf(Text::IssuesLabel), audit.TotalIssues(), separator,
                     audit.TotalSizeText());
}

}  // namespace quickaudit
