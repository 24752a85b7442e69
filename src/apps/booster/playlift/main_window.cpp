#include "apps/booster/playlift/main_window.h"

#include "apps/booster/playlift/companions.h"
#include "apps/booster/services/turbo_mode.h"
#include "common/one_click.h"
#include "common/suite.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "win/text.h"

namespace booster {
namespace {

using ui::kMargin;
using Opening = TurboWindow::Opening;

// With the frame; the layout takes the client that the frame leaves.
constexpr ui::Size kSize = {12105, 8670};
constexpr int kPanelTop = 100;
constexpr int kBottomRow = 52;

int WidthOf(const ui::Form& form) { return form.client_size().cx; }
int ButtonsTop(const ui::Form& form) { return form.client_size().cy - kBottomRow + 12; }
ui::Box PanelArea(const ui::Form& form) {
  const SIZE client = form.client_size();
  return Px(0, kPanelTop, client.cx, client.cy - kBottomRow - kPanelTop);
}

constexpr COLORREF kOffGreen = 0xC000;
constexpr COLORREF kOnRed = 0xFF;
constexpr DWORD kDialogShownMs = 200;

// What the unattended booster counted; 0 when it left nothing that makes sense.
int StoredIssueCount() {
  const int64_t count = win::ParseInt(common::one_click::kBoosterCount.Read()).value_or(0);
  return std::in_range<int16_t>(count) ? count : 0;
}

}  // namespace

MainWindow::MainWindow()
    : Form({.caption = std::wstring(common::kSuiteName) + L" - " + TextOf(Text::PlayliftTitle),
            .size = kSize,
            .frame_included = true,
            .opacity = 248}),
      // The band holds the product alone; the tool's own line, a link, stands under it.
      header_(*this, {.title = common::kSuiteName}),
      turbo_panel_(*this, {.at = PanelArea(*this), .back = ui::kWhite}),
      turbo_description_(turbo_panel_, {.at = Px(332, 36, 388, 72),
                                        .text = Text::TurboModeDescription,
                                        .font = ui::kLeadFont,
                                        .middle = true}),
      turbo_(turbo_panel_, {.at = Px(80, 44, 228, 56),
                            .text = Text::GamingTurboMode,
                            .font = ui::kHeadingFont,
                            .primary = true}),
      turbo_counters_(turbo_panel_, Px(80, 140, 640, CountersPanel::kHeight), true),
      loading_(turbo_panel_, {.at = Px(0, 124, WidthOf(*this), 260), .back = ui::kWhite}),
      loading_ring_(loading_, RingAt(Px((WidthOf(*this) - 168) / 2, 16, 168, 168))),
      loading_caption_(loading_, {.at = Px(0, 200, WidthOf(*this), 20),
                                  .text = Text::TestingPerformance,
                                  .font = ui::kLeadFont,
                                  .align = ui::Align::kCenter}),
      games_panel_(*this, {.at = PanelArea(*this), .back = ui::kWhite, .visible = false}),
      games_(games_panel_, Px(kMargin, 8, 406, 224)),
      games_counters_(games_panel_, Px(kMargin, 240, 406, CountersPanel::kHeight), false),
      hardware_(games_panel_, Px(432, 8, 353, 324)),
      optimize_all_(games_panel_, {.at = Px(432, 340, 353, 56),
                                   .text = Text::AutoOptimizeAll,
                                   .font = ui::kHeadingFont,
                                   .primary = true}),
      title_line_(*this, {.at = Px(kMargin, ui::kHeaderHeight + 6, 400, 18),
                          .text = Text::PlayliftTitle,
                          .font = kLargeButtonFont,
                          .color = ui::kAccentDark,
                          .focus_ring = ui::kAccent,
                          .tooltip = Text::HighMemoryPrograms}),
      like_(*this, kMargin, ButtonsTop(*this) + 6),
      normal_mode_(*this, {.at = Px(WidthOf(*this) - kMargin - 96 - ui::kGap - 140,
                                    ButtonsTop(*this), 140, ui::kButtonHeight),
                           .text = Text::NormalMode,
                           .primary = true,
                           .visible = false}),
      ok_(*this, {.at = Px(WidthOf(*this) - kMargin - 96, ButtonsTop(*this), 96, ui::kButtonHeight),
                  .text = Text::Ok}) {
  work_.Protect(*this);
  title_line_.Click = [this] {
    if (process_list_) process_list_->Show();
  };
  turbo_.Click = [this] { ShowTurboForm(); };
  turbo_counters_.Details = [this](Counter counter) { ShowDetails(counter); };
  games_counters_.Details = [this](Counter counter) { ShowDetails(counter); };
  games_.Chosen = [this](const Game& game) { ChooseMode(game); };
  optimize_all_.Click = [this] { work_.Run([this] { OptimizeAllNow(); }); };
  normal_mode_.Click = [this] { work_.Run([this] { ReturnToNormalMode(); }); };
  ok_.Click = [this] { RequestClose(); };
  loading_timer_.Tick = [this] { AdvanceLoading(); };
  Shown = [this] { work_.Run([this] { Load(); }); };
  ui::DragByBackground(*this);

  StartScreenProbe();
  StartQuietBooster(kCountIssues);
  SetCounter(Counter::kSettings, StoredIssueCount());
  counters_wanted_ = !IsTurboOn();
  SetIndicator(!counters_wanted_);
  ShowTurboPanelContent();
}

void MainWindow::Load() {
  loading_timer_.Start();
  ServiceManager manager(ShowPlainMessage);
  OnListBuilt(TurboList::Build(manager).RunningCount());
  process_list_ = std::make_unique<ProcessList>();
  process_list_->Play = [this] { Play(); };
  SetCounter(Counter::kMemory, process_list_->count_at_load());
  CheckServicesCanBeListed(ShowPlainMessage);
}

void MainWindow::AdvanceLoading() {
  if (loading_ring_.value() < loading_ring_.max()) {
    return loading_ring_.SetValue(loading_ring_.value() + 1);
  }
  loading_timer_.Stop();
  games_.ShowGames();
  hardware_.Fill();
  games_panel_.SetVisible(true);
  turbo_panel_.SetVisible(false);
  loading_.SetVisible(false);
  normal_mode_.SetVisible(true);
  ShowTurboPanelContent();
}

// A rebuilt list counts from nothing, so the indicator follows also when the number comes out the
// same.
void MainWindow::OnListBuilt(int running_services) {
  SetCounter(Counter::kServices, 0);
  SetCounter(Counter::kServices, running_services);
}

void MainWindow::SetCounter(Counter counter, int count) {
  if (std::exchange(counts_[static_cast<int>(counter)], count) == count) return;
  games_counters_.SetCount(counter, count);
  turbo_counters_.SetCount(counter, count);
  games_counters_.EnableDetails(counter, count > 0);
  if (counter == Counter::kSettings) return;

  const auto [services, memory, settings] = counts_;
  const int to_end = services.value_or(0) + memory.value_or(0);
  turbo_counters_.EnableDetails(counter, count > 0);
  games_counters_.SetTotal(to_end + settings.value_or(0));
  turbo_counters_.SetTotal(to_end + settings.value_or(0));
  counters_wanted_ = to_end > 0;
  SetIndicator(!counters_wanted_);
  ShowTurboPanelContent();
}

void MainWindow::SetIndicator(bool on) {
  turbo_.SetBackColor(on ? kOnRed : kOffGreen);
  turbo_.SetTooltip(on ? Text::On : Text::Off);
}

void MainWindow::ShowTurboPanelContent() {
  turbo_counters_.SetVisible(counters_wanted_ && !loading_.visible());
}

int MainWindow::HighMemoryCount() const { return process_list_->count_at_load(); }

// Not from within the turbo window's handler: that window may be modal itself.
void MainWindow::ShowHighMemoryPrograms() {
  Defer([this] { process_list_->ShowModal(this); });
}

TurboWindow* MainWindow::NewTurboWindow(Opening opening) {
  TurboWindow* made = nullptr;
  work_.Run([&] {
    turbo_window_ =
        std::make_unique<TurboWindow>(work_, TurboWindow::Args{.host = this, .opening = opening});
    made = turbo_window_.get();
  });
  return made;
}

void MainWindow::ShowTurboForm() {
  if (TurboWindow* window = NewTurboWindow(Opening::kIntro)) {
    Minimize();
    window->Show();
  }
}

void MainWindow::ShowDetails(Counter counter) {
  if (counter == Counter::kSettings) return StartQuietBooster(kShowIssues);
  const bool memory = counter == Counter::kMemory;
  if (TurboWindow* window = NewTurboWindow(memory ? Opening::kHighMemory : Opening::kIntro)) {
    if (memory) process_list_->memoryPageOpened = true;
    window->ShowModal(this);
  }
}

void MainWindow::ChooseMode(const Game& game) {
  if (work_.busy()) return;
  game_ = game;
  OptimizeDialog dialog(game_);
  work_.Protect(dialog);
  dialog.Automatic = [&] { work_.Run([&] { OptimizeAll(dialog); }); };
  dialog.Manual = [&] {
    StartQuietBooster(kShowIssues);
    turbo_panel_.SetVisible(true);
    games_panel_.SetVisible(false);
    dialog.Close();
  };
  dialog.ShowModal(this);
}

void MainWindow::OptimizeAllNow() {
  OptimizeDialog dialog(game_);
  work_.Protect(dialog);
  dialog.SetOwner(this);
  dialog.Show();
  ui::Delay(kDialogShownMs);
  OptimizeAll(dialog);
}

void MainWindow::OptimizeAll(OptimizeDialog& dialog) {
  dialog.BeginProgress();
  // An open turbo window has the user's ticks.
  if (!turbo_window_ || turbo_window_->closed()) {
    turbo_window_ = std::make_unique<TurboWindow>(work_, TurboWindow::Args{.host = this});
  }
  turbo_window_->StartTurbo([&](int percent) { dialog.SetPercent(percent); });
  dialog.EndProgress();
  if (!turbo_window_->visible()) turbo_window_->Close();
  process_list_->EndAll();
  StartQuietBooster(kFixIssues);
  dialog.Close();
  Play();
}

void MainWindow::Play() {
  StartGame(game_);
  Minimize();
}

void MainWindow::ReturnToNormalMode() {
  ServiceManager manager;
  progress_.Begin();
  const Outcome outcome = EndTurbo(manager, win::ProgramFolder(),
                                   PaceOf([this](int percent) { progress_.SetPercent(percent); }));
  progress_.End();
  ShowOutcome(outcome);
  if (outcome.TookPlace()) Close();
}

}  // namespace booster
