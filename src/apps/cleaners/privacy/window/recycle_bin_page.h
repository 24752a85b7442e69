// What the recycle bins of all drives held at the time of the scan.
#pragma once

#include "controls/push_button.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "win/remove.h"

namespace privacy {

class RecycleBinPage : public ui::Panel {
 public:
  RecycleBinPage(ui::Container& parent, const ui::Box& at);

  void ShowContent(const win::RecycleBinContent& content);

 private:
  ui::Picture picture_;
  ui::Label texts_[4];
  ui::Label items_;
  ui::Label megabytes_;
  controls::PushButton explore_;
};

}  // namespace privacy
