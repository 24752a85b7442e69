// The junk cleaner as the one-click scan drives it: it scans at once, publishes its totals, and
// shows its results or removes them for good when told to.
#pragma once

#include <cstdint>
#include <string>

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/cleaner_window.h"
#include "apps/cleaners/frame/remote_control.h"
#include "apps/cleaners/frame/result_page.h"
#include "apps/cleaners/junk/summary_panel.h"

namespace cleaners {

class HiddenJunkWindow : public CleanerWindow {
 public:
  HiddenJunkWindow();

 private:
  struct Detail {
    Detail(ui::Container& panel, int top, const ui::Caption& title);

    ui::Label caption;
    ui::Label value;
  };

  void RunScan();
  void ShowProgress();
  void PublishTotals();
  void ShowDetails();
  void RemoveAndExit();

  std::wstring published_folder_;
  uint64_t published_count_ = 0;
  RemoteControl remote_;
  SummaryPanel summary_;
  Detail name_;
  Detail created_;
  Detail size_;
  ResultPage result_page_;
  OlderButton all_;
  ui::Label status_;
  SkinButton ok_;
};

}  // namespace cleaners
