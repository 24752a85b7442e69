// The dark column at the left: greeting, the one-click circle and the booster's button.
#pragma once

#include "apps/launcher/glows.h"
#include "controls/keyboard_stop.h"
#include "ui/label.h"
#include "ui/picture.h"

namespace launcher {

// Its items lie directly on the window.
class SideBar {
 public:
  SideBar(ui::Container& window, Glows& glows);

  void ReleaseCircle(int brightness = 0);

  // The pointer is over the bar, but over nothing that lights up.
  ui::Event<> HoverEnded;

 private:
  void WireCircle();
  void WireBooster();

  ui::Picture background_;
  ui::Label title_;
  ui::Label greeting_;
  controls::lucPicture circle_;
  ui::Label circle_caption_;
  Glow& booster_glow_;
  controls::lucPicture booster_;
  ui::Label turbo_caption_;
  controls::KeyboardStop circle_key_;
  controls::KeyboardStop booster_key_;
};

}  // namespace launcher
