// Events, and what the mouse and keyboard events carry.
#pragma once

#include <windows.h>

#include <functional>
#include <type_traits>
#include <utility>

namespace ui {

// One handler, or none: `button.Click = [this] { Save(); };`. The handler may leave out the
// arguments, and may replace itself or destroy the event's owner while it runs.
template <class... Arguments>
class Event {
 public:
  template <class Handler>
  requires(!std::is_same_v<Handler, Event>) Event& operator=(Handler handler) {
    if constexpr (std::is_constructible_v<decltype(handler_), Handler>) {
      handler_ = std::move(handler);
    } else {
      handler_ = [handler = std::move(handler)](Arguments...) mutable { handler(); };
    }
    return *this;
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }

  void operator()(Arguments... arguments) const {
    if (const auto handler = handler_) handler(arguments...);
  }

 private:
  std::function<void(Arguments...)> handler_;
};

// Bits, so that a mouse move can name all the buttons that are held.
enum MouseButton : int { kNoButton = 0, kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum Modifier : int { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

struct Mouse {
  int button = kNoButton;  // The one that went down or up; for a move, those held.
  int shift = 0;           // Modifier bits.
  POINT at{};              // Pixels, from the element's top-left corner.
};

struct Key {
  UINT code = 0;         // A virtual key, or for KeyPress a character.
  int shift = 0;         // Modifier bits.
  bool handled = false;  // Set it to keep the key from the control.
};

}  // namespace ui
