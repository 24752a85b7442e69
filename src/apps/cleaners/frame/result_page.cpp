/*
 * Runs the removal of the findings on a page of its own and words the outcome for the user. Remove
 * gives the Remover a Progress handler, lets it work through the findings and says whether every
 * row had its turn; ReportLeftovers then turns the remover's counts into one message. The two free
 * functions make the questions that a Remover may be given to ask. The progress bar and the status
 * line share the bottom row with the owner's buttons, so their places are worked out from the
 * width kept for those.
 */
#include "apps/cleaners/frame/result_page.h"

#include <algorithm>

#include "apps/cleaners/frame/scan_page.h"
#include "common/language.h"
#include "common/not_recyclable.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/text.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kButtonHeight;
using ui::kGap;
using ui::Px;

// The owner's row and the bottom row lie under the list.
constexpr int kListBelow = 2 * (kButtonHeight + kGap);
constexpr int kBarWidth = 96;
// The owner's buttons take this much of the bottom row.
constexpr int kButtonsWidth = 264;

// One line for each reason. Files in use keep the line that users know.
std::wstring LeftoverLine(const Remover::Leftover& leftover) {
  // Each line starts with this count. Three files in use give "[ 3] Files not Removed may be in
  // use...".
  const std::wstring count = win::Format(L"[ {}] Files not Removed", leftover.files);
  switch (leftover.why.code()) {
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return count + L" may be in use...";
    case ERROR_CANCELLED:
      return count + L": kept at your request.";
    case win::kNotAsListed:
      return count +
             L": since the scan, another file has taken their place or a folder on their "
             L"path has become a link.";
    case win::kChangedSinceListed:
      return count + L": these have changed since they were found.";
    case win::kNotAFile:
      return count + L": they are named pipes or devices, not files.";
    case win::kMovedWhileErased:
      return count + L": their folder was moved or replaced while they were being removed.";
    case win::kTwinOnTheWay:
      return count +
             L": they, or a folder on their path, have a twin beside them whose name differs only "
             L"in case or in dots or blanks at its end.";
    case win::kShortFormElsewhere:
      return count + L": " + common::WhyNotRecyclable(leftover.why);
    case win::kTakenInStead: {
      // Named, since what went is a file of the user's that has the name.
      constexpr size_t kNamed = 10;
      std::wstring line = count +
                          L": another file of the same name went to the Recycle Bin in "
                          L"their stead; these stayed:";
      // The count above covers all files of this reason, the names at most ten. With 12 paths, ten
      // are listed and the last line says "... and 2 more."
      for (size_t i = 0; i < std::min(leftover.paths.size(), kNamed); ++i) {
        line += L"\r\n" + common::ShownPath(leftover.paths[i]);
      }
      if (leftover.paths.size() > kNamed) {
        line += win::Format(L"\r\n... and {} more.", leftover.paths.size() - kNamed);
      }
      return line;
    }
    // A reason without a line of its own is told in the status's own words.
    default:
      return count + L": " + leftover.why.Text();
  }
}

}  // namespace

// The returned function keeps a reference to the form, so the form must outlive it. The same holds
// for AskAboutEach.
std::function<bool(const Finding&, win::Status)> AskToDestroy(const ui::Form& owner) {
  return [&owner](const Finding& finding, win::Status why) {
    return common::AskToDestroy(owner, finding.path, why);
  };
}

std::function<Remover::Answer(const Finding&)> AskAboutEach(const ui::Form& owner) {
  return [&owner](const Finding& finding) {
    const int answer =
        ui::ShowMessage(&owner, L"Remove this file?\r\n\r\n" + common::ShownPath(finding.path),
                        MB_YESNOCANCEL | MB_ICONQUESTION, L"Confirm");
    // Only a plain Yes removes the file. Whatever is neither Yes nor No counts as a wish to stop
    // the whole removal.
    if (answer == IDYES) return Remover::Answer::kRemove;
    return answer == IDNO ? Remover::Answer::kKeep : Remover::Answer::kStop;
  };
}

// The base panel is built first, since the places of the members are worked out from its client
// size. The status line starts one gap after the bar and ends one gap before the owner's buttons:
// on a page 700 pixels wide it gets 700 - 96 - 264 = 340 pixels, less two gaps.
ResultPage::ResultPage(ui::Container& parent, ui::Box at, Findings& findings,
                       const FindingList::Look& look)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      findings_(findings),
      list_(*this, ListArea(*this, kListBelow), findings, look, FindingList::Role::kResults),
      bar_(*this, {.at = ProgressLine(0, kBarWidth),
                   .look = {.text_style = 0},
                   .value = 0,
                   .visible = false}),
      status_(*this, {.at = ProgressLine(kBarWidth + kGap,
                                         client_size().cx - kBarWidth - 2 * kGap - kButtonsWidth),
                      .color = ui::kAccentDark,
                      .middle = true,
                      .overflow = ui::Overflow::kPathEllipsis}) {}

ui::Box ResultPage::ProgressLine(int left, int width) const {
  constexpr int kHeight = 16;
  // Centres the 16 pixel strip on the button row. Were the buttons 24 pixels high, its top would
  // lie 20 pixels above the page's bottom, with 4 pixels free above and below it.
  return Px(left, client_size().cy - (kButtonHeight + kHeight) / 2, width, kHeight);
}

ui::Box ResultPage::RowAt(int left, int width) const {
  // Starts one gap below the list and ends one gap above the bottom row, which is how kListBelow
  // comes to two heights and two gaps.
  return Px(left, client_size().cy - kListBelow + kGap, width, kButtonHeight);
}

ui::Box ResultPage::ButtonAt(int from_right, int width) const {
  const SIZE page = client_size();
  return Px(page.cx - from_right - width, page.cy - kButtonHeight, width, kButtonHeight);
}

bool ResultPage::Remove(Remover& remover, uint64_t total, Field shown) {
  ClearProgress();
  // With nothing to remove the remover is not run at all, and the caller hears that no removal was
  // completed.
  if (total == 0) return false;
  removing_ = true;
  // Messages are handled during the run, so a sort could be asked for halfway. The remover relies
  // on the rows keeping their order.
  list_.AllowSorting(false);
  // Undone on every way out, also by an exception, or the list would stay unsortable and
  // removing() true.
  const win::ScopeExit done([this] {
    removing_ = false;
    list_.AllowSorting(true);
  });

  bar_.SetMax(static_cast<int64_t>(total));
  remover.Progress = [&] {
    list_.Update();
    // Until a first row has been dealt with, current() has nothing to name, so the bar stays
    // hidden.
    if (remover.handled() == 0) return;
    bar_.SetValue(static_cast<int64_t>(remover.handled()));
    bar_.SetVisible(true);
    status_.SetText(TextOf(Text::RemovingLabel) + L" " + FieldText(remover.current(), shown));
    RemovalProgress();
  };
  remover.Run(findings_);
  // Falls short of the total when the user stopped the removal; the status line then keeps the
  // last file shown.
  const bool complete = remover.handled() >= total;
  // If any file stayed, the line is blanked rather than claiming success: with 5 of 5 handled and
  // 1 not removed, the result is still true but no completion text appears.
  if (complete) status_.SetText(remover.not_removed() ? L"" : TextOf(Text::RemovalComplete));
  return complete;
}

void ResultPage::ClearProgress() {
  bar_.SetVisible(false);
  bar_.SetValue(0);
  status_.SetText({});
}

void ResultPage::ReportLeftovers(const Remover& remover) {
  // Files that were already gone count as removed, yet they alone are enough for a message.
  if (remover.not_removed() == 0 && remover.gone() == 0) return;
  std::vector<std::wstring> lines;
  for (const Remover::Leftover& leftover : remover.leftovers()) {
    lines.push_back(LeftoverLine(leftover));
  }
  // Nothing is left of them, but the user did not see them go.
  if (remover.gone()) {
    lines.push_back(
        win::Format(L"[ {}] Files no longer there: they were removed or moved since the scan.",
                    remover.gone()));
  }
  ui::ShowInformation(form(), win::Join(lines, L"\r\n"));
}

}  // namespace cleaners
