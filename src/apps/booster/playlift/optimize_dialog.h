// Between choosing a game and playing it: optimize by hand, or all at once.
#pragma once

#include "apps/booster/games/games_list.h"
#include "apps/booster/turbo/window_parts.h"
#include "controls/picture/luc_picture.h"

namespace booster {

class OptimizeDialog : public ui::Form {
 public:
  explicit OptimizeDialog(const Game& game);

  // Swaps the descriptions of the two modes for the ring.
  void BeginProgress();
  void SetPercent(int percent) { ring_.SetValue(percent); }
  void EndProgress() { ring_.SetVisible(false); }

  ui::Event<> Automatic;
  ui::Event<> Manual;

 private:
  controls::lucPicture picture_;
  ui::Label title_;
  ui::Label question_;
  ui::Panel modes_;
  ui::Label automatic_title_;
  ui::Label automatic_text_;
  ui::Label manual_title_;
  ui::Label manual_text_;
  controls::Ring ring_;
  ToolbarButton manual_;
  ToolbarButton automatic_;
};

}  // namespace booster
