// The interactive junk cleaner: which page shows, and the way from a scan to a removal.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/cleaners/frame/cleaner_window.h"
#include "apps/cleaners/frame/drive_panel.h"
#include "apps/cleaners/frame/option_lists.h"
#include "apps/cleaners/frame/result_page.h"
#include "apps/cleaners/frame/scan_page.h"
#include "apps/cleaners/junk/task_panel.h"
#include "apps/cleaners/pages/settings_page.h"
#include "apps/cleaners/pages/side_pages.h"
#include "apps/cleaners/pages/status_page.h"
#include "common/share_window.h"
#include "controls/keyboard_stop.h"

namespace cleaners {

class JunkWindow : public CleanerWindow {
 public:
  // An automatic run scans every hard disk, removes all it finds unasked, and ends.
  explicit JunkWindow(bool automatic);

 private:
  using Roots = std::vector<std::wstring>;

  void ConnectNavigation();
  void ConnectScanning();
  // None for the drive panel, which covers everything.
  void ShowPage(ui::Panel* page);

  // Without roots, the ticked drives are scanned.
  void PrepareScan(std::optional<Roots> roots);
  void ScanTickedDrives();
  void PressMainButton();
  void RunScan();
  void ShowProgress();
  void ShowResults();
  void RemoveTicked();
  void DiscardResults();
  void Finish();

  bool automatic_;
  OptionLists options_{Cleaner::kJunk};
  std::optional<Roots> chosen_roots_;  // For the next scan only.
  bool full_scan_ = false;
  ui::Panel* page_ = nullptr;

  DrivePanel drives_;
  TaskPanel tasks_;
  StatusPage status_page_;
  ScanPage scan_page_;
  ui::Picture help_;
  controls::KeyboardStop help_stop_;
  SkinButton next_;
  ResultPage result_page_;
  ui::CheckBox all_;
  OlderButton delete_;
  SkinButton finish_;
  SettingsPage settings_page_;
  ScanChoicePage choice_page_;
  AboutPage about_page_;
  common::LikeLink like_;
};

}  // namespace cleaners
