// A cleaner's end of the line to the one-click scan: it takes the commands.
#pragma once

#include "common/one_click.h"
#include "ui/form.h"
#include "ui/timer.h"

namespace cleaners {

class RemoteControl {
 public:
  struct Args {
    const common::one_click::Channel& channel;
    int poll_ms;
    int shown_opacity;
    // Closing the window then only hides it, and brings the one-click window back.
    bool hidden;
  };

  // Drops a "FIX" that an earlier run has left.
  RemoteControl(ui::Form& window, const Args& args);

  // Ends the program. It also ends by itself once the one-click scan that started it has gone.
  void Exit();

  // No command is taken while the handler runs.
  ui::Event<> Fix;

 private:
  void Poll();
  void Conceal();

  ui::Form& window_;
  Args args_;
  ui::Timer timer_;
};

}  // namespace cleaners
