// A start-up screen that can be shown ahead of the junk cleaner's window. The program itself starts
// without it.
#pragma once

#include "ui/form.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace cleaners {

class SplashWindow : public ui::Form {
 public:
  SplashWindow();

  // The moment to show the main window. This one then closes.
  ui::Event<> Elapsed;

 private:
  void Advance();

  ui::Shape frame_;
  ui::HeaderBand header_;
  ui::Label status_;
  ui::Timer timer_;
  int ticks_ = 0;
};

}  // namespace cleaners
