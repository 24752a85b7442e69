// The one way to watch the pointer: turns a window's mouse messages into its elements' events.
#pragma once

#include <windows.h>

#include "ui/event.h"
#include "ui/timer.h"

namespace ui {

class Control;
class Element;

// The Modifier bits of the keys that are down.
int HeldModifiers();

class Pointer {
 public:
  explicit Pointer(Control& window);

  // A handler may destroy the window, and this object with it.
  void Route(UINT message, WPARAM wparam, LPARAM lparam);
  void Forget(const Element& element);

  Element* hovered() const { return hovered_; }

 private:
  Mouse MouseFor(const Element& target, int button, POINT at) const;
  // False when a handler has destroyed the window.
  bool Hover(Element* target);
  void Moved(POINT at, WPARAM keys);
  void Pressed(int button, POINT at, bool twice);
  void Released(int button, POINT at, WPARAM keys);
  void CaptureLost();
  // Ends the hover once the pointer is off the window, sooner than the leave notice may come.
  void WatchLeaving();

  Control& window_;
  Element* hovered_ = nullptr;
  Element* pressed_ = nullptr;
  bool tracking_ = false;
  // Runs only while something is hovered.
  Timer leave_watch_{{.interval_ms = 50}};
  // Where the pointer was at the last look, and for how many looks it has rested there.
  POINT watched_at_ = {};
  int resting_looks_ = 0;
};

}  // namespace ui
