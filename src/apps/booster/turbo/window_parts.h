// Small pieces that the windows of playlift and servicetamer share.
#pragma once

#include <deque>
#include <initializer_list>

#include "apps/booster/services/service_changes.h"
#include "common/language.h"
#include "common/share_window.h"
#include "controls/ring/circle_progress_bar.h"
#include "controls/rvbutton/older.h"
#include "ui/form.h"
#include "ui/list_view.h"
#include "ui/look.h"

namespace booster {

using common::Text;
using common::TextOf;
using ui::Px;

inline constexpr wchar_t kServicesCaption[] = L"PC Vorlen 2014 - servicetamer";
inline const ui::Font kLargeButtonFont = ui::TrebuchetBold(10.5f);

// A plain box over whichever window is active.
void ShowPlainMessage(const std::wstring& text);
// Says nothing when all went well.
void ShowOutcome(const Outcome& outcome);

// Keeps the windows alive during the pauses, and reports progress in percent.
Pace PaceOf(const std::function<void(int percent)>& show);

// The push button of these windows, the older rvbutton, in its toolbar style (8): the back colour
// lies flat at rest, and the face lights amber under the pointer, where a dark caption reads best.
class ToolbarButton : public controls::older::rvbutton {
 public:
  struct Args {
    ui::Box at;
    ui::Caption text;
    ui::Font font;
    // Teal, with a white caption that turns black under the pointer; otherwise pale.
    bool primary = false;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  ToolbarButton(ui::Container& parent, const Args& args);
};

// Flat buttons (the older rvbutton's style 1) in a row along a list's top edge as its column
// titles. The list shows no header of its own, so the buttons take the widths of its columns.
class ColumnTitles {
 public:
  static constexpr int kHeight = 22;  // Pixels.

  ColumnTitles(ui::Container& parent, const ui::ListView& list,
               std::initializer_list<ui::Caption> titles);

  // Again whenever the list's columns have changed their widths.
  void LayOut();

  ui::Event<int> Click;

 private:
  const ui::ListView& list_;
  std::deque<controls::older::rvbutton> buttons_;
};

// The "Like it" link and the picture beside it, at `left`, `top` (pixels).
class LikeLink : public common::LikeLink {
 public:
  LikeLink(ui::Form& form, int left, int top);
};

// A ring in the suite's colours.
controls::Ring::Args RingAt(const ui::Box& at);

// The ring `cbar`, hidden until work runs, then in the middle of its container. Make it before
// the controls that it is to cover.
class ProgressRing : public controls::Ring {
 public:
  explicit ProgressRing(ui::Container& parent);

  void Begin();
  void SetPercent(int percent) { SetValue(percent); }
  void End() { SetVisible(false); }
};

}  // namespace booster
