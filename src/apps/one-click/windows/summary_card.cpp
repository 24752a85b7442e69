/*
 * Shows an audit's severity, totals and progress on a card, and lets the user order a fix of every
 * category or of the checked ones. The card holds the Audit by reference and does not watch it, so
 * what it shows follows the audit only when Update is called, and the audit must outlive the card.
 * Both ways of ordering end in the card's own Fix event: the main button sends all of kCategories,
 * the drop-down panel its checked boxes.
 */
#include "apps/one-click/windows/summary_card.h"

#include <algorithm>

#include "win/format.h"
#include "win/path.h"

namespace quickaudit {
namespace {

constexpr COLORREF kNothingFoundGreen = RGB(0, 192, 0);
// Pure red is hard to read on the dark card.
constexpr COLORREF kLightRed = ui::Rgb(0xFF5A50);

}  // namespace

FixSelection::FixSelection(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .text = L"Fix selection", .visible = false}) {
  // Shorter than kHeight, the rows of boxes close up.
  const int height = client_size().cy;
  // The missing height is shared among the rows. With five categories, say, 20 pixels less give a
  // step of 21, and the boxes shrink from 22 to 21 so that they do not overlap.
  const int step = 25 - (kHeight - height) / static_cast<int>(kCategories.size());
  for (const Category category : kCategories) {
    boxes_.emplace_back(*this, ui::CheckBox::Args{.at = Px(12, 40 + step * category, kWidth - 20,
                                                           std::min(22, step)),
                                                  .checked = true});
  }
  fix_.emplace(*this, Button::Args{.at = Px(12, height - 42, kWidth - 24, 30),
                                   .text = Text::FixNow,
                                   .font = ui::kBoldFont});
  fix_->Click = [this] {
    Selection chosen;
    for (const Category category : kCategories) {
      if (boxes_[category].checked()) chosen.push_back(category);
    }
    SetVisible(false);
    Fix(chosen);
  };
}

void FixSelection::Open(const Audit& audit) {
  for (const Category category : kCategories) {
    ui::CheckBox& box = boxes_[category];
    box.SetText(win::Format(L"{} ( {} )", TextOf(kCategoryLooks[category].choice),
                            CountText(audit, category)));
    box.SetEnabled(audit.CanFix(category));
    // The click handler asks for checked() alone, so a category that cannot be fixed has to lose
    // its check here.
    if (!box.enabled()) box.SetChecked(false);
  }
  SetVisible(true);
  fix_->Focus();
}

SummaryCard::SummaryCard(ui::Container& parent, const ui::Box& at, const Audit& audit)
    : Panel(parent, {.at = at, .text = L"Summary", .back = ui::kWhite}), audit_(audit) {
  busy_.LoadFile(win::InProgramFolder(L"r.gif"));
  fix_now_.Click = [this] {
    CloseSelection();
    Fix({kCategories.begin(), kCategories.end()});
  };
  choose_.Click = [this] {
    if (!CloseSelection()) selection_.Open(audit_);
  };
  selection_.Fix = [this](const Selection& chosen) { Fix(chosen); };
}

bool SummaryCard::CloseSelection() {
  if (!selection_.visible()) return false;
  // The focus leaves the panel before it is hidden, so that it does not stay on a control nobody
  // can see.
  choose_.Focus();
  selection_.SetVisible(false);
  return true;
}

void SummaryCard::Update() {
  // The shown severity starts as kIdeal, which the gauge and label are built with, so they are set
  // only on a real change.
  if (std::exchange(shown_severity_, audit_.severity()) != audit_.severity()) {
    const SeverityLook look = LookOf(audit_.severity());
    gauge_.SetPicture(look.gauge);
    severity_.SetText(look.name);
    severity_.SetColor(look.color == kRed ? kLightRed : look.color);
  }

  const bool scanning = audit_.phase() == Phase::kScanning;
  const bool fixed = audit_.phase() == Phase::kFixed && !audit_.Has(Stage::kFailed) &&
                     !audit_.Has(Stage::kPartlyFixed) && audit_.LeftIssues() == 0;
  // Issues that were all fixed turn the total green; one left over, or a failed or partly fixed
  // stage, keeps it red.
  const bool troubled = audit_.Issues() > 0 && !fixed;
  total_.SetText(TotalText(audit_, L"\r\n"));
  total_.SetColor(troubled ? kLightRed : fixed ? kGreen : kNothingFoundGreen);
  troubled_.SetVisible(troubled);
  clean_.SetVisible(!troubled);

  const int percent = audit_.percent().value_or(0);
  if (percent != ring_.value()) ring_.SetValue(percent);
  ring_.SetVisible(scanning && audit_.percent() && audit_.row(kRegistry).stage != Stage::kSkipped);
  busy_.SetVisible(scanning);
  if (!scanning) busy_.StopAnimate();
  UpdateButtons();
}

// After a fix, the drop-down takes Fix Now's place for as long as there is anything left to choose.
void SummaryCard::UpdateButtons() {
  if (audit_.phase() != Phase::kFixed) {
    const bool offered = audit_.phase() == Phase::kReady || audit_.phase() == Phase::kFixing;
    fix_now_.SetVisible(offered);
    choose_.SetVisible(offered);
    return;
  }
  fix_now_.SetVisible(false);
  // The button grows from 28 pixels to 268, from 16 to 284. Its top is taken from fix_now_, which
  // is already lifted on a shorter card, while kChoosePlace is not.
  const ui::Box fix_now = fix_now_.bounds();
  choose_.SetBounds(
      {fix_now.left, fix_now.top, kChoosePlace.right() - fix_now.left, fix_now.height});
  choose_.SetText(TextOf(Text::FixNow) + L"...");
  choose_.SetVisible(std::ranges::any_of(kCategories, [this](Category each) {
    return audit_.CanFix(each) && audit_.HasDetails(each);
  }));
}

}  // namespace quickaudit
