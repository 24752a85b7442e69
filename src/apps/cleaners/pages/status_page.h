// A cleaner's home page, with the statistics.
#pragma once

#include "apps/cleaners/frame/buttons.h"
#include "controls/keyboard_stop.h"
#include "controls/picture/luc_picture.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/picture.h"

namespace cleaners {

class StatusPage : public ui::Panel {
 public:
  // Only a `full` page shows its title, a Start Scan and the statistics: the shortcut cleaner's
  // shows the description and the picture, and lays the statistics out of sight.
  StatusPage(ui::Container& parent, ui::Box at, const ui::Caption& title,
             const ui::Caption& description, bool full = true);

  void Update();

  ui::Event<>& StartScan = start_.Click;
  ui::Event<>& About = last_scan_.bullet.Click;

 private:
  struct Statistic {
    Statistic(ui::Container& frame, int line, ui::Asset picture, const ui::Caption& title);

    ui::Picture bullet;
    ui::Label caption;
    ui::Label value;
  };

  controls::lucPicture watermark_;
  ui::Label title_;
  ui::Label description_;
  SkinButton start_;
  // A heading over the frame, both with the same caption.
  ui::Label statistics_heading_;
  ui::Frame statistics_;
  Statistic last_scan_;
  controls::KeyboardStop about_stop_;  // Over the first bullet.
  Statistic objects_found_;
  Statistic total_scans_;
  SkinButton log_;
  SkinButton clear_;
};

}  // namespace cleaners
