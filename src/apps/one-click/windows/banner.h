// The coloured line under the header, which says how things stand and what to do next.
#pragma once

#include "apps/one-click/windows/style.h"
#include "controls/rvbutton/current.h"
#include "ui/timer.h"

namespace quickaudit {

class Banner : public controls::current::rvbutton {
 public:
  Banner(ui::Container& parent, const ui::Box& at, const Audit& audit);

  void Update();

 private:
  struct Message {
    std::wstring text;
    COLORREF color = 0;
    bool warns = false;

    bool operator==(const Message&) const = default;
  };

  Message CurrentMessage() const;

  const Audit& audit_;
  Message shown_;
  // In a scan with many issues, their number shows on every beat but the first of four.
  int beat_ = 0;
  ui::Timer beat_timer_{*this, {.interval_ms = 1800, .running = true}};
};

}  // namespace quickaudit
