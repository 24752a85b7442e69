/*
 * Lays out the page of a running scan and refreshes it from the Scan it refers to. Update copies
 * the counts, the list, the status text and the main button's caption in one go. Nothing here
 * subscribes to the scan's events or to the button, so the page changes only when its owner calls
 * Update. ListArea serves the page of results too, which keeps both lists at the same height from
 * the top.
 */
#include "apps/cleaners/frame/scan_page.h"

#include "common/language.h"
#include "ui/look.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kButtonHeight;
using ui::kGap;
using ui::Px;

constexpr int kStripHeight = 60;
constexpr int kCounterWidth = 180;
// The list stands at the top of the page, and the counters between it and the buttons.
constexpr int kStripAbove = kStripHeight + kGap + kButtonHeight;

// In the order of Scan::State.
constexpr Text kMainButtonTexts[] = {Text::StartScan, Text::Pause, Text::Resume, Text::NewScan};

ui::Box CounterAt(SIZE page, int place) {
  // Centres the counters at one and three quarters of the width. On a page of 800 pixels the
  // centres are 200 and 600, so the left edges are 110 and 510. The 48 pixel height leaves 6
  // pixels of the strip free above and below.
  return Px(page.cx * (1 + 2 * place) / 4 - kCounterWidth / 2, page.cy - kStripAbove + 6,
            kCounterWidth, 48);
}

}  // namespace

// The number takes five eighths of the height and the caption the rest: 720 is split into 450 and
// 270. The caption's top is read from the finished number label, so count_ must stay declared
// before caption_.
Counter::Counter(ui::Container& parent, ui::Box at, const ui::Caption& caption, COLORREF color)
    : count_(parent, {.at = {at.left, at.top, at.width, at.height * 5 / 8},
                      .text = L"0",
                      .font = ui::kTitleFont,
                      .color = color,
                      .align = ui::Align::kCenter,
                      .middle = true}),
      caption_(parent, {.at = {at.left, count_.bounds().bottom(), at.width, at.height * 3 / 8},
                        .text = caption,
                        .color = ui::kMutedInk,
                        .align = ui::Align::kCenter,
                        .overflow = ui::Overflow::kEllipsis}) {}

void Counter::SetVisible(bool visible) {
  count_.SetVisible(visible);
  caption_.SetVisible(visible);
}

// Members are built in the order of their declaration, and the status line takes its place from
// the main button's bounds. The button must therefore be declared before it.
ScanPage::ScanPage(ui::Container& parent, ui::Box at, Scan& scan, const FindingList::Look& look,
                   const ui::Caption& found_caption, int more_buttons)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      scan_(scan),
      strip_(*this, {.at = StripArea(), .fill = ui::kAccentPale}),
      folders_(*this, CounterAt(client_size(), 0), Text::ScannedFolders, ui::kAccent),
      found_(*this, CounterAt(client_size(), 1), found_caption, ui::kWarningOrange),
      list_(*this, ListArea(*this, kStripAbove + kGap), scan.findings(), look,
            FindingList::Role::kLive),
      main_button_(*this,
                   [&] {
                     // The main button moves left by as many places as the owner asks for. With
                     // one more button it stands at place 1, and place 0 at the right edge is
                     // free.
                     OlderButton::Args main = OlderLook(ButtonAt(more_buttons), Text::StartScan);
                     main.font = ui::kBoldFont;
                     return main;
                   }()),
      status_(*this,
              {.at = {0, main_button_.bounds().top, main_button_.bounds().left - ui::ToTwips(kGap),
                      main_button_.bounds().height},
               .color = ui::kMutedInk,
               .middle = true,
               .overflow = ui::Overflow::kPathEllipsis}) {}

ui::Box ListArea(const ui::Panel& page, int below) {
  constexpr int kTop = 40;
  const SIZE size = page.client_size();
  // The box is in twips, the page and `below` in pixels. At 15 twips a pixel, a page 400 pixels
  // high with 100 below gives 300 * 15 - 40 = 4460, so the list ends at 4500.
  return {0, kTop, ui::ToTwips(size.cx), ui::ToTwips(size.cy - below) - kTop};
}

ui::Box ScanPage::StripArea() const {
  const SIZE page = client_size();
  return Px(0, page.cy - kStripAbove, page.cx, kStripHeight);
}

ui::Box ScanPage::ButtonAt(int place) const {
  const SIZE page = client_size();
  // Place 0 touches the right edge; each further place lies one button and one gap to the left.
  return Px(page.cx - kButtonWidth - place * (kButtonWidth + kGap), page.cy - kButtonHeight,
            kButtonWidth, kButtonHeight);
}

void ScanPage::Update() {
  folders_.Show(scan_.folders());
  found_.Show(scan_.found());
  // While walking, updates come a few times a second and the list may lag behind. In the other
  // states it is brought fully up to date, since no later update need follow.
  scan_.state() == Scan::State::kWalking ? list_.UpdateNowAndThen() : list_.Update();
  status_.SetText(ScanStatusText(scan_));
  // The label may shorten a long path with an ellipsis; the tooltip gives its text again.
  status_.SetTooltip(status_.text());
  // The state's number is the index, so a new Scan::State needs its caption at the same position
  // in the table.
  const std::wstring& action = TextOf(kMainButtonTexts[static_cast<int>(scan_.state())]);
  if (main_button_.text() != action) main_button_.SetText(action);
}

std::wstring ScanStatusText(const Scan& scan) {
  switch (scan.state()) {
    case Scan::State::kWalking:
      return TextOf(Text::ScanningLabel) + L" " + scan.current_folder();
    case Scan::State::kHeld:
      return L"Scan Paused ...";
    case Scan::State::kFinished:
      return L"Scan Completed ...";
    default:
      return {};
  }
}

}  // namespace cleaners
