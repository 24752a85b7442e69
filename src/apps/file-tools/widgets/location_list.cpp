#include "apps/file-tools/widgets/location_list.h"

#include "art/file-tools.h"
#include "common/language.h"
#include "ui/dialogs.h"

namespace file_tools {
namespace {

using common::Text;

std::vector<ui::ListView::Column> ColumnsFor(LocationList::Style style) {
  // In a narrow list the names come first; the volume name is mostly the same text again.
  if (style == LocationList::Style::kNarrow) return {{L"drive", 1500}, {L"Volume Name"}};
  return {{Text::Drive},
          {Text::VolumeName, 1950},
          {Text::DriveType, 1650},
          {Text::PartitionType, 1500}};
}

std::wstring DriveTypeText(Location::Kind kind) {
  if (kind == Location::Kind::kFixedDrive) return TextOf(Text::HardDisk);
  return kind == Location::Kind::kRemovableDrive ? L"Removable Drive" : L"";
}

}  // namespace

LocationList::LocationList(ui::Container& parent, const Args& args)
    : ListView(parent, {.at = args.at,
                        .text = L"Locations",
                        .columns = ColumnsFor(args.style),
                        .check_boxes = true,
                        .anchor = args.anchor}),
      // In the order of `Location::Kind`.
      icons_(16, {art::file_tools::kFixedDrive, art::file_tools::kRemovableDrive,
                  art::file_tools::kFolder}) {
  if (args.style == Style::kNarrow) locations_ = UserFolders();
  for (Location& drive : LocalDrives()) locations_.push_back(std::move(drive));

  CellText = [this](int row, int column) {
    const Location& location = locations_[row];
    const std::wstring cells[] = {location.text, location.volume_name, DriveTypeText(location.kind),
                                  location.file_system};
    return cells[column];
  };
  RowImage = [this](int row) { return static_cast<int>(locations_[row].kind); };
  RowChecked = [this](int row) { return locations_[row].ticked; };
  RowToggled = [this](int row) {
    locations_[row].ticked = !locations_[row].ticked;
    TicksChanged();
  };
  SetImages(icons_.get());
  SetRowCount(locations_.size());
}

void LocationList::AddFolder(const std::wstring& path) {
  locations_.push_back({.text = path, .path = path, .ticked = true});
  SetRowCount(locations_.size());
  EnsureVisible(row_count() - 1);
  TicksChanged();
}

void LocationList::BrowseForFolder(const ui::Caption& prompt) {
  if (const auto folder = ui::ChooseFolder(form(), prompt)) AddFolder(*folder);
}

std::vector<std::wstring> LocationList::TickedPaths() const {
  std::vector<std::wstring> paths;
  for (const Location& location : locations_) {
    if (location.ticked) paths.push_back(location.path);
  }
  return paths;
}

}  // namespace file_tools
