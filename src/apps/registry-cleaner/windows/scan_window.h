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
#include "art/tools.h"
#include "controls/facet_button/facet_button.h"
#include "controls/gif_player/gif_player.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/buttons.h"
#include "ui/taskbar_progress.h"
#include "ui/throttle.h"
#include "ui/timer.h"

namespace registry_cleaner {

class ScanWindow : public ui::Form {
 public:
  // Only a scheduled scan obeys the schedule's repair and shutdown options.
  enum class Trigger { kUser, kSchedule, kSwitch };

  explicit ScanWindow(Session& session);

  // Counts, scans and applies the automatic options, handling messages all the while. Does nothing
  // while the window is busy.
  void RunScan(ScanType type, Trigger trigger);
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
  Button::Args FooterButton(int place, Text caption, Text tooltip) const;
  Link::Args FooterLink(int left, Text caption, const ui::Caption& tooltip) const;

  Session& session_;
  const bool unattended_ = session_.product.unattended;
  std::unique_ptr<Scan> scan_;
  Phase phase_ = Phase::kCounting;
  ScanType last_type_ = ScanType::kQuick;
  FixResult fix_;
  bool busy_ = false;
  bool leaving_ = false;  // Closes once the scan has stopped.
  ui::Pump pump_;
  ui::Throttle reports_{ui::Throttle::kShortestRestMs};
  ui::Timer commands_{*this, {.interval_ms = 100, .running = unattended_}};
  std::optional<ui::TaskbarProgress> taskbar_;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kHivescrub,
                          .title = Text::ScanRegistry,
                          .subtitle = Text::HivescrubDescription,
                          .reserved = LikeLink::kWidth}};
  Link logo_{*this, {.at = Px(16, 12, 48, 48), .name = L"logo", .cursor = IDC_ARROW}};
  CategoryPanel categories_{*this, Px(16, 88, 704, 128), session_.product};
  HealthPanel health_{*this, Px(728, 88, 196, 128), session_.product};

  controls::GifPlayer scanning_{*this, {.at = Px(26, 238, 24, 24)}};
  ui::Picture ended_{*this, {.at = Px(26, 238, 24, 24)}};
  ui::Label current_key_{*this,
                         {.at = Px(60, 224, 660, 52),
                          .middle = true,
                          .name = L"current key",
                          .anchor = ui::kAlongTop}};
  RiskLegend legend_{*this, Px(728, 224, 196, 52)};

  static constexpr ui::Box kListArea = Px(16, 284, 908, 232);
  ui::Panel empty_area_{*this, {.at = kListArea, .border = ui::kRuleGray, .anchor = ui::kAllEdges}};
  ui::Label notice_{empty_area_,
                    {.font = ui::kLeadFont, .color = ui::kMutedInk, .align = ui::Align::kCenter}};
  controls::GifPlayer counting_{empty_area_, {}};
  ProblemLists lists_{*this, kListArea};

  controls::StyledProgressBar category_bar_{*this,
                                            {.at = Px(16, 524, 908, 10),
                                             .color = ui::Rgb(0x74C0DA),
                                             .scrolling = controls::BarLook::kSmooth,
                                             .anchor = ui::kAlongBottom}};
  controls::StyledProgressBar overall_bar_{*this,
                                           {.at = Px(16, 538, 908, 14),
                                            .color = ui::kAccent,
                                            .scrolling = controls::BarLook::kSmooth,
                                            .anchor = ui::kAlongBottom}};
  ui::Label process_{*this, {.at = Px(16, 558, 600, 16), .anchor = ui::kBottomLeft}};
  ui::Label scanned_{
      *this, {.at = Px(624, 558, 300, 16), .align = ui::Align::kRight, .anchor = ui::kBottomRight}};

  ui::Picture report_art_{*this,
                          {.at = Px(120, 230, 220, 140), .picture = art::registry_cleaner::kHive}};
  ReportPanel report_{*this,
                      Px(400, 180, 400, 232),
                      {{Mark::kItems, Text::TotalScannedItems},
                       {Mark::kProblems, Text::TotalErrorsFound},
                       {Mark::kIgnored, Text::ErrorsIgnored},
                       {Mark::kFailed, Text::ErrorsFailed},
                       {Mark::kDone, Text::TotalErrorsFixed},
                       {Mark::kOpen, Text::TotalErrorsNotFixed}}};
  ui::Label not_fixed_note_{*this,
                            {.at = Px(400, 420, 400, 44),
                             .back = ui::Rgb(0xFFF4E0),
                             .align = ui::Align::kCenter,
                             .middle = true}};

  ui::Footer footer_{*this};
  ui::CheckBox shut_down_{*this,
                          {.at = Px(16, 596, 260, 20),
                           .text = Text::AutoRepairShutdown,
                           .tooltip = Text::AutoRepairShutdownTip,
                           .anchor = ui::kBottomLeft}};
  Link check_all_{*this, FooterLink(16, Text::CheckAll, L"Check all the errors in the list")};
  Link uncheck_all_{*this, FooterLink(128, Text::UncheckAll, Text::UncheckAllTip)};
  Link finish_link_{*this, FooterLink(16, Text::FinishLink, Text::FinishLinkTip)};
  Button stop_{*this, FooterButton(0, Text::StopScan, Text::StopScanTip)};
  Button next_{*this, FooterButton(0, Text::Next, Text::NextTip)};
  Button fix_button_{*this, FooterButton(0, Text::FixErrors, Text::FixErrorsTip)};
  Button finish_{*this, FooterButton(0, Text::Finish, Text::FinishTip)};
  Button select_all_{*this, FooterButton(1, Text::SelectAll, Text::CheckAll)};
  Button restart_{*this, FooterButton(2, Text::RestartScan, Text::RestartScanTip)};
  Button home_{*this, FooterButton(3, Text::Home, Text::HomeTip)};
  Button play_game_{*this, FooterButton(1, Text::Game, Text::Game)};
  // Last in the Tab round, after the buttons that the pages focus.
  LikeLink like_{*this, !unattended_};
};

}  // namespace registry_cleaner
