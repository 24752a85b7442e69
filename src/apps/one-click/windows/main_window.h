// The one-click window: a row for each category, the summary, and the commands of the run.
#pragma once

#include <deque>
#include <memory>

#include "apps/one-click/windows/banner.h"
#include "apps/one-click/windows/row_view.h"
#include "apps/one-click/windows/small_window.h"
#include "apps/one-click/windows/statistics_panel.h"
#include "apps/one-click/windows/summary_card.h"
#include "common/suite.h"
#include "ui/taskbar_progress.h"

namespace quickaudit {

class MainWindow : public ui::Form {
 public:
  explicit MainWindow(Audit& audit);

  // Leaves only the taskbar button, and shows the small progress window.
  void StepAside(ShowAs small_window);

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  static constexpr int kPageTop = 124;
  static constexpr int kRows = static_cast<int>(kCategories.size());
  static constexpr int kIdleWatchMs = 500;
  static constexpr int kEndWatchMs = 10;

  // The page between the banner and the footer takes what the frame leaves of the client; the
  // rows share it, and the summary card is as tall as they are.
  int Width() const { return client_size().cx; }
  int RowHeight() const;
  int PageHeight() const { return kRows * RowHeight() + (kRows - 1) * ui::kGap; }
  std::deque<RowView> MakeRows();
  void Poll();
  void Update();
  void AnnounceResults();
  void UseRow(Category category);
  void Fix(const Selection& chosen);
  void ShowStatistics();
  void BringBack();
  void WatchWindowState();
  bool aside() const { return small_window_ && !small_window_->closed(); }

  Audit& audit_;
  ui::ITaskBarList3 TaskBarList{hwnd()};
  std::unique_ptr<scan_Process> small_window_;
  bool came_back_by_itself_ = false;
  bool fixed_once_ = false;
  ULONGLONG next_report_ = 0;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kQuickaudit,
                          .title = common::kSuiteName,
                          .subtitle = Text::OneClickTitle,
                          .reserved = 48}};
  ui::Label minimize_{*this,
                      {.at = Px(Width() - 52, 18, 36, 36),
                       .text = L"-",
                       .font = ui::TrebuchetBold(24),
                       .color = ui::kWhite,
                       .align = ui::Align::kCenter,
                       .middle = true,
                       .cursor = IDC_HAND}};
  ui::Footer footer_{*this};
  Banner banner_{*this, Px(0, ui::kHeaderHeight, Width(), 40), audit_};
  std::deque<RowView> rows_ = MakeRows();
  StatisticsPanel statistics_{*this, Px(ui::kMargin, kPageTop, RowView::kWidth, PageHeight())};
  SummaryCard summary_{
      *this,
      Px(Width() - ui::kMargin - SummaryCard::kWidth, kPageTop, SummaryCard::kWidth, PageHeight()),
      audit_};
  ui::CheckBox auto_repair_{*this,
                            {.at = Px(ui::kMargin, client_size().cy - 37, 320, 22),
                             .text = Text::AutoRepairShutdown,
                             .font = ui::kLeadFont,
                             .tooltip = Text::AutoRepairShutdownTip}};
  Button stop_{*this, {.at = footer_.ButtonAt(0, 120)}};

  ui::Timer poll_{*this, {.interval_ms = kEndWatchMs, .running = true}};
  ui::Timer window_state_watch_{*this, {.interval_ms = kIdleWatchMs, .running = true}};
};

}  // namespace quickaudit
