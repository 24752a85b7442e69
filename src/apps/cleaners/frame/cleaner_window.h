// What the windows of the junk-file and the shortcut cleaner have in common: the banner, the
// footer and a scan. The close box ends the program, also in the middle of a scan.
#pragma once

#include "apps/cleaners/frame/scan.h"
#include "ui/form.h"
#include "ui/look.h"

namespace cleaners {

class CleanerWindow : public ui::Form {
 protected:
  static constexpr int kFooterHeight = 46;

  static constexpr wchar_t kConfirm[] = L"Confirm";

  struct Args {
    ui::Caption caption;
    ui::Size size;
    bool frame_included = false;
    ui::Asset icon;
    ui::Caption title;
    ui::Caption description;
    int opacity = 255;
    bool in_taskbar = true;
  };

  explicit CleanerWindow(const Args& args);

  // From the banner down to the footer, with the usual margin at the sides and bottom, and `left`
  // more pixels kept clear.
  ui::Box PageArea(int left = 0) const;

  // Asks whether to discard the scan that has ended, and does so.
  bool AskForNewScan();

  Scan scan_;
  ui::Footer footer_{*this, kFooterHeight};

 private:
  ui::HeaderBand header_;
  ui::Label title_;
};

}  // namespace cleaners
