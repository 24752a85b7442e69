// What the recycle bins of all drives held at the time of the scan.
#pragma once

#include "controls/rvbutton/current.h"
#include "ui/container.h"
#include "ui/label.h"
#include "win/remove.h"

namespace privacy {

class RecycleBinPage : public ui::Panel {
 public:
  RecycleBinPage(ui::Container& parent, const ui::Box& at);

  void ShowContent(const win::RecycleBinContent& content);

 private:
  ui::Label texts_[4];
  ui::Label items_;
  ui::Label megabytes_;
  controls::current::rvbutton explore_;
};

}  // namespace privacy
