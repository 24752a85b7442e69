#include "apps/file-tools/widgets/location_list.h"

#include <algorithm>

#include "art/file-tools.h"
#include "common/language.h"
#include "ui/dialogs.h"

namespace file_tools {
namespace {

using common::Text;

constexpr wchar_t kDriveHeading[] = L"drive";
constexpr wchar_t kVolumeHeading[] = L"Volume Name";

std::vector<ui::ListView::Column> ColumnsFor(LocationList::Style style) {
  // In a narrow list the names come first; the volume name is mostly the same text again.
  if (style == LocationList::Style::kNarrow) return {{kDriveHeading, 1500}, {kVolumeHeading}};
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
      style_(args.style),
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
  FitColumns();
}

void LocationList::FitColumns() {
  if (style_ != Style::kNarrow || locations_.empty()) return;
  // Room that a text needs beyond its own width, as the list and its heading draw it.
  constexpr int kPadding = 14;
  const auto width_of = [this](const std::wstring& text) {
    return static_cast<int>(Send(LVM_GETSTRINGWIDTHW, 0, text.c_str())) + kPadding;
  };
  // The tick box and the icon stand before a name.
  RECT row{.left = LVIR_BOUNDS};
  RECT label{.left = LVIR_LABEL};
  Send(LVM_GETITEMRECT, 0, &row);
  Send(LVM_GETITEMRECT, 0, &label);
  // Both columns never fit side by side: the names fill the view at least, so that no heading
  // shows cut at its edge, and the volume names lie beyond it.
  RECT view{};
  GetClientRect(hwnd(), &view);
  int names = std::max<int>(view.right, width_of(kDriveHeading));
  int volumes = width_of(kVolumeHeading);
  for (const Location& location : locations_) {
    names = std::max<int>(names, label.left - row.left + width_of(location.text));
    volumes = std::max(volumes, width_of(location.volume_name));
  }
  SetColumns({{kDriveHeading, ui::ToTwips(names)}, {kVolumeHeading, ui::ToTwips(volumes)}});
}

void LocationList::AddFolder(const std::wstring& path) {
  locations_.push_back({.text = path, .path = path, .ticked = true});
  SetRowCount(locations_.size());
  FitColumns();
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
