// The window in which a scan runs, its problems are fixed and the result is reported. In the
// unattended build it stays hidden, and answers to the one-click scan.
#pragma once

#include <memory>
#include <optional>

#include "apps/registry-cleaner/engine/fix.h"
#include "apps/registry-cleaner/engine/scan.h"
#include "apps/registry-cleaner/windows/problem_lists.h"
#include "apps/registry-cleaner/windows/report_panel.h"
#include "apps/registry-cleaner/windows/scan_panels.h"
#include "apps/registry-cleaner/windows/session.h"
#include "art/registry-cleaner.h"
#include "art/shared-windows.h"
#include "art/tools.h"
#include "controls/facet_button/facet_button.h"
#include "controls/gif_player/gif_player.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/buttons.h"
#include "ui/shape.h"
#include "ui/taskbar_progress.h"
#include "ui/throttle.h"
#include "ui/timer.h"

namespace registry_cleaner {

// Members are built in the order they are declared, and several initializers read earlier ones, so
// a member must not move above what it uses. The places below are worked out at compile time for
// the first size, and the anchors then keep edge-bound controls in step with the window.
class ScanWindow : public ui::Form {
 public:
  // Only a scheduled scan obeys the schedule's repair and shutdown options.
  enum class Trigger { kUser, kSchedule, kSwitch };

  // The session is kept by reference, so it must outlive the window.
  explicit ScanWindow(Session& session);

  // Counts, scans and applies the automatic options, handling messages all the while. Does nothing
  // while the window is busy.
  void RunScan(ScanType type, Trigger trigger);
  // Worth asking before RunScan, which returns without a scan or an error while this is true.
  bool busy() const { return busy_; }

  // The session's scan type or percentage has changed.
  ui::Event<> Progressed;

 private:
  using Button = controls::FacetButton;
  using Link = controls::LinkLabel;
  using Mark = ReportPanel::Mark;

  enum class Phase { kCounting, kScanning, kStopped, kFinished, kResults, kFixed, kReport };

  // The flow of a scan: scan_flow.cpp.
  bool CountAndScan(Trigger trigger);
  void BetweenItems();
  void StopScan();
  void ShowScanStopped();
  void FitReportArea(bool bars);
  void CompleteScan();
  void ApplyAutomaticOptions(Trigger trigger);
  void ShowResultsPage();
  void FixOnRequest();
  void FixCheckedProblems(const std::wstring& backup_path);
  void ShowFinalReport();
  void Leave(bool& refuse);
  void PollCommands();
  void EndUnattended();
  int ExitCode() const;
  void Publish(const std::wstring& current, const Tally& progress) const;

  // What is on the screen: scan_window.cpp.
  void ConnectCommands();
  void Enter(Phase phase);
  void ShowProgress();
  void ShowBars(const Tally& category, const Tally& overall);
  void SetTitle(const std::wstring& state);
  std::wstring CountsText(int percent) const;
  // Measures top from the lower side of the header, while left stays as given because the panel
  // begins at the window's left edge. InPanel(1010, 2100, 360, 360) therefore lands at left 1010,
  // top kPanelTop + 2100.
  static constexpr ui::Box InPanel(int left, int top, int width, int height) {
    return {left, kPanelTop + top, width, height};
  }
  ui::Shape::Args PanelRule(int top) const;
  // Next, Select All and Game are all given 6480, and Fix Errors and Finish both 7200, so at most
  // one button of each group can usefully be visible at a time.
  Button::Args PanelButton(int top, Text caption, Text tooltip) const;
  // The tooltip is a ui::Caption rather than a Text because one link passes a literal string and
  // the others pass a Text.
  Link::Args StripLink(int left, Text caption, const ui::Caption& tooltip) const;

  // Must stay first among the data members: unattended_, categories_ and status_ are initialized
  // from it.
  Session& session_;
  // Read once from the product at construction. It has to precede commands_ and like_, whose
  // initializers use it.
  const bool unattended_ = session_.product.unattended;
  // Null until a scan is created, so code that can run before that has to check it.
  std::unique_ptr<Scan> scan_;
  Phase phase_ = Phase::kCounting;
  ScanType last_type_ = ScanType::kQuick;
  FixResult fix_;
  // RunScan handles messages while it works, so a click or a timer tick can arrive in the middle
  // of a scan. This flag is what lets a second call be turned away.
  bool busy_ = false;
  bool leaving_ = false;  // Closes once the scan has stopped.
  ui::Pump pump_;
  ui::Throttle reports_{ui::Throttle::kShortestRestMs};
  // Set to tick ten times a second, but started at construction only in the unattended build.
  ui::Timer commands_{*this, {.interval_ms = 100, .running = unattended_}};
  std::optional<ui::TaskbarProgress> taskbar_;

  // Places in twips, as the window is laid out for its first size; what lies along the right or
  // the bottom edge follows it.
  static constexpr int kWidth = 14100;
  static constexpr int kHeight = 10200;
  static constexpr int kReportLeft = 2400;
  // 14100 - 2400 - 50 = 11650, which leaves a margin of 50 at the right edge.
  static constexpr int kReportWidth = kWidth - kReportLeft - 50;
  // The header height is in pixels and everything here is in twips, hence the conversion; the 20
  // is a gap under the header.
  static constexpr int kPanelTop = ui::kHeaderHeight * ui::kTwipsPerPixel + 20;
  static constexpr int kPanelWidth = 2380;
  static constexpr int kStripHeight = 375;
  // The lower part is stacked upwards from the bottom: the strip starts at 10200 - 375 = 9825, the
  // overall bar at 9555 and the category bar at 9285, with no gaps between them. Changing one
  // height moves everything above it.
  static constexpr int kStripTop = kHeight - kStripHeight;
  static constexpr int kBarHeight = 270;
  static constexpr int kOverallBarTop = kStripTop - kBarHeight;
  static constexpr int kCategoryBarTop = kOverallBarTop - kBarHeight;
  static constexpr ui::Box kSearchBox{kReportLeft, 1200, kReportWidth, 855};
  // The upper part is stacked downwards: the search box ends at 1200 + 855 = 2055, this box starts
  // at 2075 and ends at 3950, and the report area begins at 4000.
  static constexpr ui::Box kCategoryBox{kReportLeft, kSearchBox.top + kSearchBox.height + 20,
                                        kReportWidth, 1875};
  static constexpr int kReportTop = kCategoryBox.top + kCategoryBox.height + 50;
  static constexpr int kReportGap = 20;  // Above the bars, or the strip once they have gone.
  // The height is for the state with both bars showing: 9285 - 20 - 4000 = 5265.
  static constexpr ui::Box kReportArea{kReportLeft, kReportTop, kReportWidth,
                                       kCategoryBarTop - kReportGap - kReportTop};
  static constexpr int kLogoSize = 960;

  // The reserved width keeps the title and subtitle clear of the space that like_ needs.
  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kHivescrub,
                          .title = Text::ScanRegistry,
                          .subtitle = Text::HivescrubDescription,
                          .reserved = LikeLink::kWidth}};
  // A link with the ordinary arrow as its cursor, so the pointer does not mark it as something to
  // click.
  Link logo_{*this, {.at = Px(16, 12, 48, 48), .name = L"logo", .cursor = IDC_ARROW}};

  ui::Shape search_box_{*this,
                        {.at = kSearchBox, .border = ui::kRuleGray, .anchor = ui::kAlongTop}};
  // The width is 14100 - 2520 - 4150 = 7430, so the text ends at 9950, 100 short of the gauge that
  // starts at 10050. A long key must not run under the gauge.
  ui::Label current_key_{*this,
                         {.at = {2520, kSearchBox.top + 50, kWidth - 2520 - 4150, 755},
                          .middle = true,
                          .name = L"current key",
                          .anchor = ui::kAlongTop}};
  HealthGauge health_{*this, {kWidth - 4050, kSearchBox.top + 50, 3900, 755}};
  CategoryPanel categories_{*this, kCategoryBox, session_.product};

  // Covers exactly the same area as lists_, so only one of the two can be seen at a time. The
  // notice and the counting animation are its children and must be declared after it.
  ui::Panel empty_area_{*this,
                        {.at = kReportArea, .border = ui::kRuleGray, .anchor = ui::kAllEdges}};
  ui::Label notice_{empty_area_,
                    {.font = ui::kLeadFont, .color = ui::kMutedInk, .align = ui::Align::kCenter}};
  controls::GifPlayer counting_{empty_area_, {}};
  ProblemLists lists_{*this, kReportArea};

  controls::StyledProgressBar category_bar_{
      *this,
      {.at = {kReportLeft, kCategoryBarTop, kReportWidth, kBarHeight},
       .color = ui::Rgb(0x74C0DA),
       .scrolling = controls::BarLook::kSmooth,
       .anchor = ui::kAlongBottom}};
  controls::StyledProgressBar overall_bar_{
      *this,
      {.at = {kReportLeft, kOverallBarTop, kReportWidth, kBarHeight},
       .color = ui::kAccent,
       .scrolling = controls::BarLook::kSmooth,
       .anchor = ui::kAlongBottom}};
  ui::Shape strip_{*this,
                   {.at = {0, kStripTop, kWidth, kStripHeight},
                    .fill = ui::kFooterGray,
                    .anchor = ui::kAlongBottom}};
  // Both strip labels are 255 high and start 60 below its top, which centres them in 375. This one
  // ends at 2535 + 6700 = 9235, before the next begins at 9360.
  ui::Label process_{
      *this, {.at = {2535, kStripTop + 60, 6700, 255}, .middle = true, .anchor = ui::kBottomLeft}};
  ui::Label scanned_{
      *this, {.at = {9360, kStripTop + 60, 4500, 255}, .middle = true, .anchor = ui::kBottomLeft}};

  // Spans 2155 to 5635 and so lies over the category box and the upper part of the report area,
  // which cannot usefully be visible together with it.
  ReportPanel report_{*this,
                      {kReportLeft + 50, kSearchBox.top + kSearchBox.height + 100, 5415, 3480},
                      {{Mark::kItems, Text::TotalScannedItems},
                       {Mark::kProblems, Text::TotalErrorsFound},
                       {Mark::kIgnored, Text::ErrorsIgnored},
                       {Mark::kFailed, Text::ErrorsFailed},
                       {Mark::kDone, Text::TotalErrorsFixed},
                       {Mark::kOpen, Text::TotalErrorsNotFixed}}};
  // Its top is a plain number, 120 below the end of the report panel at 5635, and has to be
  // changed by hand if that panel moves or grows.
  ui::Label not_fixed_note_{*this,
                            {.at = {kReportLeft + 50, 5755, 5415, 660},
                             .back = ui::Rgb(0xFFF4E0),
                             .align = ui::Align::kCenter,
                             .middle = true}};

  // The left panel, whose commands keep their places from its top.
  ui::Shape panel_rule_{
      *this,
      {.at = {kPanelWidth, kPanelTop, ui::kTwipsPerPixel, kStripTop - 50 - kPanelTop},
       .fill = ui::kRuleGray,
       .anchor = ui::kAlongLeft}};
  // The unattended build has neither the rules nor the animations.
  ui::Shape rules_[4] = {{*this, PanelRule(1980)},
                         {*this, PanelRule(3420)},
                         {*this, PanelRule(4500)},
                         {*this, PanelRule(6300)}};
  // Centred in the panel: 1010 + 360 / 2 = 1190, half of 2380. It ends at 2460, which is 60 above
  // the problem count.
  controls::GifPlayer scanning_{*this, {.at = InPanel(1010, 2100, 360, 360)}};
  controls::GifPlayer lens_{*this, {.at = InPanel(170, 4665, 2040, 1470)}};
  // An ornament that the first scan sets going; the end of a scan leaves it playing.
  controls::GifPlayer shimmer_{
      *this,
      {.at = {395, kStripTop + 97, 1590, 180}, .back = ui::kFooterGray, .anchor = ui::kBottomLeft}};
  ProblemCount status_{*this, InPanel(120, 2520, 2140, 780), session_.product};
  RiskLegend legend_{*this, InPanel(120, 3570, 2140, 810)};
  // Stands 50 above the strip, with 380 free on either side: the width is 2380 - 760 = 1620.
  ui::Picture panel_logo_{*this,
                          {.at = {380, kStripTop - 50 - kLogoSize, kPanelWidth - 760, kLogoSize},
                           .picture = art::shared_windows::kLogo,
                           .anchor = ui::kBottomLeft}};

  Button home_{*this, PanelButton(480, Text::Home, Text::HomeTip)};
  Button restart_{*this, PanelButton(960, Text::RestartScan, Text::RestartScanTip)};
  Button stop_{*this, PanelButton(1440, Text::StopScan, Text::StopScanTip)};
  Button next_{*this, PanelButton(6480, Text::Next, Text::NextTip)};
  Button select_all_{*this, PanelButton(6480, Text::SelectAll, Text::CheckAll)};
  Button play_game_{*this, PanelButton(6480, Text::Game, Text::Game)};
  ui::CheckBox shut_down_{*this,
                          {.at = InPanel(240, 7000, kPanelWidth - 260, 300),
                           .text = Text::AutoRepairShutdown,
                           .tooltip = Text::AutoRepairShutdownTip}};
  Button fix_button_{*this, PanelButton(7200, Text::FixErrors, Text::FixErrorsTip)};
  Button finish_{*this, PanelButton(7200, Text::Finish, Text::FinishTip)};

  // This link and the next two share one left position, so the pages have to show them in turn.
  Link check_all_{*this, StripLink(2520, Text::CheckAll, L"Check all the errors in the list")};
  Link uncheck_all_{*this, StripLink(2520, Text::UncheckAll, Text::UncheckAllTip)};
  Link finish_link_{*this, StripLink(2520, Text::FinishLink, Text::FinishLinkTip)};
  // Last in the Tab round, after the buttons that the pages focus.
  LikeLink like_{*this, !unattended_, /*image_control=*/true};
};

}  // namespace registry_cleaner
