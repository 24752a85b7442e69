// The start-up manager: a snapshot of the current entries, or of the block list.
#pragma once

#include <string>
#include <vector>

#include "apps/monitor/engine/startup_watch.h"
#include "apps/monitor/windows/block_panel.h"
#include "apps/monitor/windows/details_pane.h"
#include "apps/monitor/windows/parts.h"
#include "art/tools.h"
#include "common/file_icons.h"
#include "common/suite.h"
#include "controls/rvbutton/earlier.h"
#include "ui/list_view.h"
#include "ui/shape.h"

namespace monitor {

// The view is fixed for the life of the window. Initialisers further down read shows_entries_,
// action_width_ and footer_, so those have to stay declared ahead of the controls that use them.
class ManagerWindow : public ui::Form {
 public:
  // Decides what the rows are, and with that the captions and widths of the buttons and what Add
  // and Delete do.
  enum class View { kBlockList, kEntries };

  ManagerWindow(StartupWatch& watch, View view);

  // Only reports the click; showing the block list is left to the handler.
  ui::Event<> BlockListWanted;
  // An alert that is open may be about that very entry.
  ui::Event<> EntryDeleted;
  // Before OK closes the window.
  ui::Event<> Confirmed;

 private:
  // Reads the rows anew and drops the selection; only the entries view then selects its first row.
  void Fill();
  std::wstring CellText(int row, int column) const;
  void ShowContextMenu(POINT at);
  void DeleteSelected();
  void DeleteEntryAt(int row);
  void UnblockAt(int row);
  void ShowBlockPanel(bool show);

  // Pixels.
  static constexpr int kHeadingHeight = 22;
  static constexpr int kListLeft = 16;
  static constexpr int kListBorder = 2;
  static constexpr int kNameWidth = 201;
  static constexpr int kCommandWidth = 489;
  static constexpr int kRootWidth = 96;
  static constexpr int kScrollBarWidth = 17;
  // The three columns whole, also beside the scroll bar that a long list brings.
  static constexpr int kListWidth =
      2 * kListBorder + kNameWidth + kCommandWidth + kRootWidth + kScrollBarWidth;
  // The list comes to 2 * 2 + 201 + 489 + 96 + 17 = 807 pixels, and with a margin on both sides
  // the window to 2 * 16 + 807 = 839.
  static constexpr int kWidth = 2 * kListLeft + kListWidth;
  static constexpr COLORREF kHeadingGray = RGB(241, 241, 241);
  // The headings share one top, directly above the list, so only place, width and text differ.
  static controls::earlier::rvbutton::Args HeadingArgs(int left, int width, Text text) {
    return {.at = Px(left, 110, width, kHeadingHeight),
            .text = text,
            .back = kHeadingGray,
            .style = controls::earlier::Style::kFlat,
            .caption_align = controls::CaptionAlign::kLeft,
            .show_focus_rect = true};
  }

  // Must outlive the window, whose handlers go on using it.
  StartupWatch& watch_;
  const bool shows_entries_;
  // The index here is the list's row number, so a change must go together with SetRowCount, as in
  // Fill.
  std::vector<Entry> rows_;
  std::vector<std::wstring> blocked_lines_;  // Of the rows, in the block-list view.
  common::ShellIcons icons_;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kBootwarden,
                          .title = TextOf(Text::StartupMonitor) + L"::",
                          .subtitle = Text::BootwardenDescription,
                          .reserved = 160}};
  // Ends at the list's right edge, in the 160 pixels that header_ reserves; the two numbers belong
  // together.
  ui::Label product_{*this,
                     {.at = Px(kListLeft + kListWidth - 160, 0, 160, ui::kHeaderHeight),
                      .text = common::kSuiteName,
                      .font = ui::kHeadingFont,
                      .color = ui::kWhite,
                      .align = ui::Align::kRight,
                      .middle = true}};
  ui::Label heading_{*this,
                     {.at = Px(kListLeft, 82, kListWidth, 22),
                      .text = Text::StartupMonitor,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  // Flat buttons that do nothing stand over the first two columns as their headings; the third
  // column has none.
  ui::ListView list_{*this,
                     {.at = Px(kListLeft, 110 + kHeadingHeight, kListWidth, 312 - kHeadingHeight),
                      .text = shows_entries_ ? Text::TrayStartupManager : Text::BlockListTitle,
                      .columns = {{L"", ui::ToTwips(kNameWidth)},
                                  {L"", ui::ToTwips(kCommandWidth)},
                                  {L"", ui::ToTwips(kRootWidth)}},
                      .header = false}};
  // Behind the heading buttons, and where they leave the row.
  ui::Shape heading_row_{
      *this, {.at = Px(kListLeft, 110, kListWidth, kHeadingHeight), .fill = kHeadingGray}};
  // Shifted by the list's border so that the headings stand exactly over their columns: this one
  // starts at 16 + 2 = 18 and the next at 18 + 201 = 219.
  controls::earlier::rvbutton name_heading_{
      *this, HeadingArgs(kListLeft + kListBorder, kNameWidth, Text::StartupEntryName)};
  controls::earlier::rvbutton command_heading_{
      *this, HeadingArgs(kListLeft + kListBorder + kNameWidth, kCommandWidth, Text::Command)};
  // The list ends at 110 + 312 = 422, so 8 pixels stay free above the pane, which ends at 430 +
  // 152 = 582.
  DetailsPane details_{*this, Px(kListLeft, 430, kListWidth, 152)};
  // Covers the headings, the list and the pane together, from 110 to 110 + 472 = 582.
  // ShowBlockPanel swaps them.
  BlockPanel block_panel_{*this, Px(kListLeft, 110, kListWidth, 472)};

  ui::Footer footer_{*this};
  // The block-list view gets wider buttons for its own captions.
  const int action_width_ = shows_entries_ ? 96 : 156;
  Button add_{*this,
              {.at = footer_.ButtonAt(kListWidth - action_width_, action_width_),
               .text = shows_entries_ ? Text::Add : Text::AddToBlockList}};
  // Sits 8 pixels from Add at either width: at 96 wide it takes 607 to 703 and Add 711 to 807; at
  // 156 it takes 487 to 643 and Add 651 to 807.
  Button delete_{*this,
                 {.at = footer_.ButtonAt(kListWidth - 8 - 2 * action_width_, action_width_),
                  .text = shows_entries_ ? Text::Delete : Text::RemoveFromBlockList}};
  Button block_list_{*this, {.at = footer_.ButtonAt(104), .text = Text::BlockList}};
  Button ok_{*this, {.at = footer_.ButtonAt(0), .text = Text::Ok}};
};

}  // namespace monitor
