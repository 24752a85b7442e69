#include "apps/one-click/windows/small_window.h"

#include "common/suite.h"
#include "win/listings.h"

namespace quickaudit {
namespace {

constexpr int kSmallOpacity = 240;
constexpr int kSpinnerSteps = 7;
constexpr int kDegreesPerStep = 54;
// Twips from the corner of the work area.
constexpr ui::Size kInset = {300, 200};

}  // namespace

scan_Process::scan_Process()
    : Form({.caption = common::kSuiteName,
            .size = Px(kWidth, kHeight),
            .border = ui::Border::kNone,
            .back = RGB(249, 248, 247),
            .opacity = kSmallOpacity,
            .in_taskbar = false}),
      programs_(win::RunningPrograms()) {
  SetPosition(ui::Position::kBottomRight);
  Move(bounds().left - kInset.width, bounds().top - kInset.height);

  restore_.Click = details_.Click = [this] { BringBack(); };
  Closing = [this](bool&) { BringBack(); };
  warm_up_.Tick = [this] {
    warm_up_.Stop();
    spin_.Start();
    leaf_.Start();
  };
  spin_.Tick = [this] {
    spinner_step_ = spinner_step_ % kSpinnerSteps + 1;
    spinner_.SetRotation(spinner_step_ * kDegreesPerStep);
  };
  leaf_.Tick = [this] { ShowNextProgram(); };
}

void scan_Process::Update(const Audit& audit) {
  total_.SetText(TotalText(audit, L" "));
  if (audit.phase() == Phase::kScanning) {
    bar_.SetValue(audit.percent().value_or(0));
    for (const Category category : {kDisk, kRegistry}) {
      const Row& row = audit.row(category);
      if (row.stage != Stage::kScanning || row.current == mirrored_[category]) continue;
      ShowStatus(mirrored_[category] = row.current);
    }
    return;
  }
  for (ui::Timer* timer : {&warm_up_, &spin_, &leaf_}) timer->Stop();
  bar_.SetValue(bar_.max());
  status_.SetText(audit.phase() == Phase::kAllSkipped ? Text::AllScansSkipped
                  : audit.phase() == Phase::kReady    ? Text::ScanDonePressFixNow
                                                      : Text::Done);
}

void scan_Process::ShowStatus(const std::wstring& text) {
  status_.SetText(text.empty() ? TextOf(Text::ScanInProgress) : text);
}

void scan_Process::ShowNextProgram() {
  ShowStatus(next_program_ < programs_.size() ? programs_[next_program_++] : L"");
}

}  // namespace quickaudit
