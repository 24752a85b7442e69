// The start page: the scan button, the ways to the backups and the ignore list, and the statistics.
#pragma once

#include <memory>

#include "apps/registry-cleaner/windows/hidden_buttons.h"
#include "apps/registry-cleaner/windows/scan_window.h"
#include "apps/registry-cleaner/windows/session.h"
#include "ui/shape.h"

namespace registry_cleaner {

// Closing it ends the program. The unattended build never shows it.
class MainWindow : public ui::Form {
 public:
  explicit MainWindow(Session& session);

  // Starts a scan once the present handler has returned, or brings the running one forward.
  void RegScan(ScanType type = ScanType::kQuick,
               ScanWindow::Trigger trigger = ScanWindow::Trigger::kUser);
  bool scanning() const { return starting_ || (scan_window_ && scan_window_->busy()); }
  // Takes the texts from the language table.
  void LangMainForm();
  void ShowFirstPage();
  HiddenButtons& hidden_buttons() { return hidden_; }

  ui::Event<> ScanProgressed;

 private:
  using Button = controls::FacetButton;

  struct Statistic {
    Statistic(MainWindow& window, int row, ui::Asset picture);

    ui::Picture icon;
    ui::Label caption;
    ui::Label value;
  };

  static Button::Args SideButton(int row, const wchar_t* picture_file);
  void ConnectHiddenButtons();
  ScanWindow& scan_window();
  void PutStatic();

  Session& session_;
  std::unique_ptr<ScanWindow> scan_window_;
  bool starting_ = false;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kHivescrub,
                          .title = kDisplayName,
                          .subtitle = Text::HivescrubDescription,
                          .reserved = LikeLink::kWidth}};
  ui::Shape side_bar_{*this, {.at = Px(0, 72, 192, 493), .fill = ui::kFooterGray}};
  ui::Shape side_rule_{*this, {.at = Px(192, 72, 1, 493), .fill = ui::kRuleGray}};
  ui::Label version_{*this, {.at = {120, 8025, 2520, 240}, .color = ui::kMutedInk}};

  ui::Picture hive_{*this, {.at = Px(395, 80, 220, 140), .picture = art::registry_cleaner::kHive}};
  Button scan_;
  // Under the scan button, 100 below it.
  ui::Label scan_note_{
      *this, {.at = {4440, 4555, 5730, 555}, .color = ui::kMutedInk, .align = ui::Align::kCenter}};
  Button restore_{*this, SideButton(0, L"Restore.png")};
  Button ignore_list_{*this, SideButton(1, L"Ignore.png")};

  ui::Label statistics_{
      *this, {.at = Px(225, 404, 400, 24), .font = ui::kHeadingFont, .color = ui::kAccent}};
  controls::LinkLabel reset_{*this,
                             {.at = Px(665, 410, 120, 16),
                              .font = kLinkFont,
                              .color = ui::kAccent,
                              .align = ui::Align::kRight,
                              .focus_ring = ui::kAccent}};
  ui::Shape statistics_rule_{*this, {.at = Px(225, 432, 560, 1), .fill = ui::kRuleGray}};
  Statistic last_scan_{*this, 0, art::registry_cleaner::kClock};
  Statistic last_errors_{*this, 1, art::registry_cleaner::kItems};
  Statistic total_errors_{*this, 2, art::registry_cleaner::kSum};
  HiddenButtons hidden_{*this};
  // Last in the Tab round: the first stop takes the focus when the window opens.
  LikeLink like_{*this, !session_.product.unattended};
};

}  // namespace registry_cleaner
