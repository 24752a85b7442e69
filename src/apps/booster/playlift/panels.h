// The parts of playlift's main window.
#pragma once

#include <deque>

#include "apps/booster/games/games_list.h"
#include "apps/booster/playlift/icon_list.h"
#include "apps/booster/turbo/window_parts.h"

namespace booster {

enum class Counter { kServices, kMemory, kSettings };

// The three counters with their "Details" buttons, and the total.
class CountersPanel : public ui::Panel {
 public:
  static constexpr int kHeight = 152;  // Pixels.

  CountersPanel(ui::Container& parent, const ui::Box& at, bool details_enabled);

  void SetCount(Counter counter, int count);
  void EnableDetails(Counter counter, bool enable);
  void SetTotal(int total);

  ui::Event<Counter> Details;

 private:
  struct Row {
    Row(CountersPanel& panel, int top, Text text, bool enabled);

    ui::Label count;
    ui::Label caption;
    ToolbarButton details;
  };

  std::deque<Row> rows_;
  ui::Label total_;
};

class HardwareBox : public ui::Panel {
 public:
  HardwareBox(ui::Container& parent, const ui::Box& at);

  void Fill();

 private:
  ui::Shape band_;
  ui::Label heading_;
  controls::LinkLabel close_;
  std::deque<ui::Shape> stripes_;
  std::deque<ui::Label> lines_;
};

// The games as icons, with the buttons that add and remove them.
class GamesBox : public ui::Panel {
 public:
  GamesBox(ui::Container& parent, const ui::Box& at);

  void ShowGames();

  ui::Event<const Game&> Chosen;

 private:
  void Add();
  void Remove();
  bool Saved(win::Status status);

  GamesList games_;
  ui::Shape frame_;
  Lv icons_;
  ToolbarButton add_;
  ToolbarButton remove_;
};

}  // namespace booster
