#include "apps/cleaners/shortcuts/side_bar.h"

#include "art/tools.h"
#include "common/language.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kButtonHeight;
using ui::kGap;
using ui::Px;

// In the order of SideBar::Place.
constexpr const wchar_t* kPlaceNames[] = {L"Welcome",  L"&Status",   L"S&can",
                                          L"&Results", L"Se&ttings", L"Scan Type",
                                          L"&About",   L"&Help",     L"E&xit"};
constexpr int kPlaceWidth = 62;
constexpr int kPlacePitch = kPlaceWidth + 2;
constexpr int kButtonWidth = 96;

ui::Box BarPlace(const ui::Footer& footer) {
  return {ui::ToTwips(ui::kMargin), footer.ButtonAt(0).top,
          ui::ToTwips(kPlacePitch * static_cast<int>(std::size(kPlaceNames))),
          ui::ToTwips(kButtonHeight)};
}

}  // namespace

SideBar::SideBar(ui::Container& parent, const ui::Footer& footer)
    : Panel(parent, {.at = BarPlace(footer), .back = ui::kFooterGray, .visible = false}) {
  for (int i = 0; i < std::ssize(kPlaceNames); ++i) {
    const controls::PushButton::Args args = {
        .at = Px(i * kPlacePitch, 0, kPlaceWidth, kButtonHeight), .text = kPlaceNames[i]};
    buttons_.emplace_back(*this, args).Click = [this, i] { Chosen(static_cast<Place>(i)); };
  }
}

WelcomePage::WelcomePage(ui::Container& parent, ui::Box at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      heading_(*this, {.at = Px(16, 48, client_size().cx - 32, 32),
                       .text = Text::BrokenShortcutCleaner,
                       .font = ui::kTitleFont,
                       .color = ui::kAccent}),
      text_(*this, {.at = Px(16, 96, client_size().cx - 32, 72),
                    .text = Text::ShortcutCleanerWelcome,
                    .font = ui::kLeadFont}),
      exit_(*this, {.at = ButtonAt(1), .text = Text::CleanerCancel}),
      next_(*this, {.at = ButtonAt(0), .text = Text::CleanerNext, .look = SkinLook()}) {}

ui::Box WelcomePage::ButtonAt(int place) const {
  const SIZE page = client_size();
  return Px(page.cx - kButtonWidth - place * (kButtonWidth + kGap), page.cy - kButtonHeight,
            kButtonWidth, kButtonHeight);
}

SidePages::SidePages(ui::Container& parent, ui::Box at, OptionLists& options)
    : welcome(parent, at),
      status(parent, at, Text::BrokenShortcutCleaner, Text::ShortcutCleanerHeader, false),
      settings(parent, at, options),
      choice(parent, at),
      about(parent, at, art::tools::kLinkmender, Text::BrokenShortcutCleaner) {}

}  // namespace cleaners
