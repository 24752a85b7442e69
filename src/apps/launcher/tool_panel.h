// The rows of one tab. A click anywhere on a row starts its tool.
#pragma once

#include <deque>

#include "apps/launcher/tools.h"
#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "controls/picture/luc_picture.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace launcher {

class ToolPanel : public ui::Panel {
 public:
  // Starts hidden.
  ToolPanel(ui::Container& window, const Tab& tab);

 private:
  class Row {
   public:
    Row(ui::Container& panel, const Tool& tool, const RowStyle& style);

   private:
    ui::Picture icon_;
    ui::Shape outline_;
    ui::Label title_;
    controls::LinkLabel hot_area_;
    controls::LinkLabel description_;
    controls::KeyboardStop key_;
  };

  controls::lucPicture watermark_;
  std::deque<Row> rows_;
};

}  // namespace launcher
