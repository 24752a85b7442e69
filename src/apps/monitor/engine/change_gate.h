// Says when places that seldom change are worth reading again, so that the monitor costs next to
// nothing at rest.
#pragma once

#include <utility>

#include "win/change_watch.h"

namespace monitor {

class ChangeGate {
 public:
  // Every `full_every`-th call is due whatever the notifications say, in case one went astray.
  ChangeGate(win::ChangeWatch watch, int full_every)
      : watch_(std::move(watch)), full_every_(full_every) {}

  // Call it once a tick, and read the places when it says so. True at the first call.
  bool Due() {
    notified_ = false;
    if (first_ || ++quiet_ >= full_every_) {
      first_ = false;
      quiet_ = 0;
      watch_.Renew();
      return true;
    }
    return notified_ = watch_.Changed();
  }
  // Whether the last `Due` was told of a change, rather than only due by the count.
  bool notified() const { return notified_; }

 private:
  win::ChangeWatch watch_;
  const int full_every_;
  int quiet_ = 0;
  bool first_ = true;
  bool notified_ = false;
};

}  // namespace monitor
