// The list in which the user ticks the drives and folders to search.
#pragma once

#include <string>
#include <vector>

#include "apps/file-tools/engine/locations.h"
#include "ui/image_list.h"
#include "ui/list_view.h"

namespace file_tools {

class LocationList : public ui::ListView {
 public:
  enum class Style {
    kNarrow,    // The user's folders and the drives, in two columns.
    kDetailed,  // The drives alone, with their type and file system.
  };

  struct Args {
    ui::Box at;
    Style style = Style::kNarrow;
    unsigned anchor = ui::kTopLeft;
  };

  LocationList(ui::Container& parent, const Args& args);

  // Both add a ticked row at the end.
  void AddFolder(const std::wstring& path);
  void BrowseForFolder(const ui::Caption& prompt);

  // In list order.
  std::vector<std::wstring> TickedPaths() const;

  ui::Event<> TicksChanged;

 private:
  // Widens the narrow list's columns to their widest text, heading included, the first at least
  // to the view's width: the list scrolls sideways rather than cut a name or a heading short.
  void FitColumns();

  Style style_;
  std::vector<Location> locations_;
  ui::ImageList icons_;
};

}  // namespace file_tools
