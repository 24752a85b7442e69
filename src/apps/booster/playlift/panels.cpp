#include "apps/booster/playlift/panels.h"

#include <algorithm>

#include "apps/booster/games/hardware_facts.h"
#include "common/file_icons.h"
#include "common/list_file.h"
#include "ui/dialogs.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/path.h"
#include "win/text.h"

namespace booster {
namespace {

constexpr int kCounterPitch = 38;
constexpr int kBandHeight = 28;

int WidthOf(const ui::Container& container) { return container.client_size().cx; }

// The games box keeps a row for its buttons below the list.
int ListHeight(const ui::Container& box) {
  return box.client_size().cy - ui::kGap - ui::kButtonHeight;
}

}  // namespace

CountersPanel::Row::Row(CountersPanel& panel, int top, Text text, bool enabled)
    : count(panel, {.at = Px(12, top, 44, 32),
                    .text = L"0",
                    .font = ui::kHeadingFont,
                    .color = ui::kAccent,
                    .align = ui::Align::kCenter,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}),
      caption(panel,
              {.at = Px(64, top, WidthOf(panel) - 64 - 108, 32), .text = text, .middle = true}),
      details(panel, {.at = Px(WidthOf(panel) - 100, top + 2, 88, ui::kButtonHeight),
                      .text = Text::Details,
                      .enabled = enabled}) {}

CountersPanel::CountersPanel(ui::Container& parent, const ui::Box& at, bool details_enabled)
    : Panel(parent, {.at = at, .back = ui::kWhite, .border = ui::kRuleGray}),
      total_(*this, {.at = Px(12, 8, WidthOf(*this) - 24, 20),
                     .text = Text::ServicesCanBeEnded,
                     .font = kLargeButtonFont,
                     .middle = true}) {
  for (const Text text :
       {Text::ServicesCanBeEnded, Text::HighMemoryProcesses, Text::SettingsCanBeOptimized}) {
    const auto counter = static_cast<Counter>(rows_.size());
    Row& row = rows_.emplace_back(*this, 34 + kCounterPitch * rows_.size(), text, details_enabled);
    row.details.Click = [this, counter] { Details(counter); };
  }
}

void CountersPanel::SetCount(Counter counter, int count) {
  rows_[static_cast<int>(counter)].count.SetText(std::to_wstring(count));
}

void CountersPanel::EnableDetails(Counter counter, bool enable) {
  rows_[static_cast<int>(counter)].details.SetEnabled(enable);
}

void CountersPanel::SetTotal(int total) {
  total_.SetText(win::Format(L"{} {}", TextOf(Text::IssuesLabel), total));
}

HardwareBox::HardwareBox(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .border = ui::kRuleGray}),
      band_(*this, {.at = Px(0, 0, WidthOf(*this), kBandHeight), .fill = ui::kAccent}),
      heading_(*this, {.at = Px(8, 0, WidthOf(*this) - 40, kBandHeight),
                       .text = Text::HardwareInformation,
                       .font = ui::kBoldFont,
                       .color = ui::kWhite,
                       .middle = true}),
      close_(*this, {.at = Px(WidthOf(*this) - 28, 7, 24, 16),
                     .text = L"X",
                     .font = ui::kBoldFont,
                     .color = ui::kWhite,
                     .align = ui::Align::kCenter,
                     .focus_ring = ui::kWhite}) {
  close_.Click = [this] { SetVisible(false); };
}

void HardwareBox::Fill() {
  // Each fact keeps its own line, also when the display program left it empty.
  const HardwareLines facts =
      QueryHardwareFacts(common::LoadListFile(win::InProgramFolder(L"dis.tmv")));
  const int pitch = (client_size().cy - kBandHeight - 1) / facts.size();
  for (const std::wstring& fact : facts) {
    const int top = kBandHeight + pitch * lines_.size();
    if (lines_.size() % 2) {
      stripes_.emplace_back(
          *this, ui::Shape::Args{.at = Px(1, top, WidthOf(*this) - 2, pitch), .fill = 0xE0E0E0});
    }
    lines_.emplace_back(*this, ui::Label::Args{.at = Px(8, top, WidthOf(*this) - 16, pitch),
                                               .text = fact,
                                               .middle = true,
                                               .overflow = ui::Overflow::kEllipsis,
                                               .tooltip = fact});
  }
}

GamesBox::GamesBox(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite}),
      games_(win::InProgramFolder(L"My_Games.gst")),
      frame_(*this, {.at = Px(0, 0, WidthOf(*this), ListHeight(*this)),
                     .fill = ui::kWhite,
                     .border = ui::kRuleGray}),
      icons_(*this, {.at = Px(1, 12, WidthOf(*this) - 2, ListHeight(*this) - 13),
                     .text = L"Games",
                     .color = 0,
                     .back = ui::kWhite}),
      add_(*this,
           {.at = Px(WidthOf(*this) - 184, ListHeight(*this) + ui::kGap, 88, ui::kButtonHeight),
            .text = Text::Add}),
      remove_(*this,
              {.at = Px(WidthOf(*this) - 88, ListHeight(*this) + ui::kGap, 88, ui::kButtonHeight),
               .text = Text::Remove}) {
  add_.Click = [this] { Add(); };
  remove_.Click = [this] { Remove(); };
  icons_.DblClick = [this] { Chosen(games_[icons_.ListIndex()]); };
}

// The list fills each column from the top before it starts the next.
void GamesBox::ShowGames() {
  icons_.Clear();
  for (size_t i = 0; i < games_.size(); ++i) {
    icons_.AddItem(common::ProgramIcon(games_[i].path).get(), games_[i].Caption());
  }
  icons_.SetListIndex(icons_.ListIndex());
}

void GamesBox::Add() {
  const ui::FileDialog dialog{.title = L"Select picture",
                              .filter = L"All Exes Files (Executable file)|*.exe"};
  while (const auto path = ui::ChooseFileToOpen(form(), dialog)) {
    if (win::Trim(*path).empty()) {
      ui::ShowWarning(form(), L"Please select a file.", L"Error");
    } else if (!win::IsFile(*path)) {
      ui::ShowWarning(form(), Text::ChosenFileMissing, Text::ErrorTitle);
    } else {
      Saved(games_.Add(*path));
      return ShowGames();
    }
  }
}

void GamesBox::Remove() {
  const int index = icons_.ListIndex();
  if (index < 0) return ui::ShowWarning(form(), Text::SelectGameFirst, Text::ErrorTitle);
  if (index >= icons_.count() || !Saved(games_.Remove(index))) return;
  ShowGames();
  icons_.SetListIndex(std::max(index - 1, 0));
}

bool GamesBox::Saved(win::Status status) {
  if (!status) {
    ui::ShowWarning(form(), L"The games list could not be saved.\n\n" + status.Text(),
                    Text::ErrorTitle);
  }
  return status.ok();
}

}  // namespace booster
