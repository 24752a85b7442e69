#include "apps/cleaners/frame/drive_panel.h"

#include "apps/cleaners/frame/scan_directories.h"
#include "art/cleaners.h"
#include "common/language.h"
#include "win/text.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kGap;
using ui::kMargin;
using ui::Px;

constexpr int kIconSize = 16;
constexpr int kListTop = 56;
constexpr int kButtonWidth = 96;

ui::Box ListPlace(SIZE panel, const ui::Footer& footer) {
  const int bottom = footer.pixel_bounds().top - (footer.visible() ? kMargin : 0);
  return Px(kMargin, kListTop, panel.cx - 2 * kMargin, bottom - kListTop);
}

}  // namespace

DrivePanel::DrivePanel(ui::Container& parent, ui::Box at, Preset preset, int footer_height)
    : Panel(parent, {.at = at, .back = ui::kWhite}),
      images_(kIconSize, {art::cleaners::kDrive}),
      footer_(*this, footer_height ? footer_height : ui::kFooterHeight),
      instruction_(*this, {.at = Px(kMargin, kGap, client_size().cx - 2 * kMargin, 40),
                           .text = Text::SelectDrivesInstruction,
                           .font = ui::kLeadFont,
                           .middle = true}),
      list_(*this, {.at = ListPlace(client_size(), footer_),
                    .font = ui::kLeadFont,
                    .columns = {{Text::Drive, ui::ToTwips(140)},
                                {Text::VolumeName},
                                {Text::DriveType, ui::ToTwips(160)},
                                {Text::PartitionType, ui::ToTwips(160)}},
                    .check_boxes = true}),
      cancel_(*this, {.at = footer_.ButtonAt(kButtonWidth + kGap), .text = Text::CleanerCancel}),
      next_(*this, {.at = footer_.ButtonAt(0), .text = Text::CleanerNext, .primary = true}) {
  if (footer_height == 0) {
    footer_.SetVisible(false);
    list_.SetBounds(ListPlace(client_size(), footer_));
  }
  for (const std::wstring& drive : DrivesOfType(kFixedDrives)) {
    rows_.push_back(
        {drive, win::QueryVolume(drive).value_or({}),
         preset == Preset::kAllDrives || win::StartsWithNoCase(win::WindowsDrive(), drive)});
  }
  list_.SetImages(images_.get());
  list_.RowImage = [](int) { return 0; };
  list_.CellText = [this](int row, int column) { return Cell(rows_[row], column); };
  list_.RowChecked = [this](int row) { return rows_[row].ticked; };
  list_.RowToggled = [this](int row) {
    rows_[row].ticked = !rows_[row].ticked;
    next_.SetEnabled(!TickedDrives().empty());
  };
  list_.SetRowCount(rows_.size());
  next_.SetEnabled(!TickedDrives().empty());
}

std::vector<std::wstring> DrivePanel::TickedDrives() const {
  std::vector<std::wstring> drives;
  for (const Row& row : rows_) {
    if (row.ticked) drives.push_back(row.drive);
  }
  return drives;
}

void DrivePanel::Open() {
  SetVisible(true);
  next_.Focus();
}

std::wstring DrivePanel::Cell(const Row& row, int column) const {
  const std::wstring cells[] = {row.drive, row.volume.label, TextOf(Text::HardDisk),
                                row.volume.file_system};
  return cells[column];
}

}  // namespace cleaners
