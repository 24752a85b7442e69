// The shortcut cleaner's three steps: choose drives, scan, remove. The removal ends the program.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/cleaner_window.h"
#include "apps/cleaners/frame/drive_panel.h"
#include "apps/cleaners/frame/remote_control.h"
#include "apps/cleaners/frame/result_page.h"
#include "apps/cleaners/frame/scan_page.h"
#include "apps/cleaners/shortcuts/side_bar.h"

namespace cleaners {

class ShortcutWindow : public CleanerWindow {
 public:
  enum class Mode {
    kInteractive,
    kAutomatic,  // Scans the system drive and removes what it finds.
    kHidden,     // Scans every drive for the one-click scan, and waits for its commands.
  };

  explicit ShortcutWindow(Mode mode);

 private:
  // An ordered fix is the one-click scan's, which learns what it came to.
  enum class Attendance { kAttended, kUnattended, kOrdered };

  bool hidden() const { return mode_ == Mode::kHidden; }
  ui::Box DriveArea() const;
  void ShowPage(ui::Panel& page);
  void Open(SideBar::Place place);
  SidePages& side_pages();
  void Leave();

  void PrepareScan(std::vector<std::wstring> roots);
  void PressMainButton();
  void RunScan();
  void ShowProgress();
  void Publish(const std::wstring& current);
  void ShowResults();
  void RemoveAndExit(Attendance attendance);

  Mode mode_;
  ui::Form taskbar_owner_{{}};  // Never shown.
  OptionLists options_{Cleaner::kShortcuts};
  std::vector<std::wstring> roots_;
  bool full_scan_ = false;
  std::wstring published_;
  ui::Panel* page_ = &drives_;
  RemoteControl remote_;
  DrivePanel drives_;
  ScanPage scan_page_;
  ResultPage result_page_;
  OlderButton all_;
  ui::Label count_;
  OlderButton fix_;
  OlderButton exit_;
  OlderButton minimize_;
  OlderButton close_;
  SideBar side_bar_;
  std::optional<SidePages> side_pages_;  // Made when first needed.
};

}  // namespace cleaners
