// The first thing that a cleaner shows: the hard disks, each with a tick.
#pragma once

#include <string>
#include <vector>

#include "controls/push_button.h"
#include "ui/container.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/look.h"
#include "win/drives.h"

namespace cleaners {

class DrivePanel : public ui::Panel {
 public:
  enum class Preset { kAllDrives, kSystemDrive };

  // `footer_height` pixels of its bottom are a footer of its own.
  DrivePanel(ui::Container& parent, ui::Box at, Preset preset, int footer_height = 0);

  // As "C:", in the order of the list.
  std::vector<std::wstring> TickedDrives() const;
  void Open();

  // Only ever with a drive ticked.
  ui::Event<>& Next = next_.Click;
  ui::Event<>& Cancel = cancel_.Click;

 private:
  struct Row {
    std::wstring drive;
    win::VolumeInfo volume;
    bool ticked;
  };

  std::wstring Cell(const Row& row, int column) const;

  std::vector<Row> rows_;
  ui::ImageList images_;
  ui::Footer footer_;
  ui::Label instruction_;
  ui::ListView list_;
  controls::PushButton cancel_;
  controls::PushButton next_;
};

}  // namespace cleaners
