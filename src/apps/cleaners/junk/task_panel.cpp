#include "apps/cleaners/junk/task_panel.h"

#include <algorithm>

#include "art/cleaners.h"
#include "common/language.h"
#include "ui/look.h"
#include "win/path.h"

namespace cleaners {
namespace {

using common::Text;

constexpr int kSpinnerSize = 32;

struct JunkLevel {
  uint64_t above;
  int theme;
  int percent;
  Text text;
};

constexpr JunkLevel kJunkLevels[] = {{400, 7, 100, Text::HighDamage},
                                     {250, 1, 65, Text::MediumDamage},
                                     {100, 2, 30, Text::LowDamage},
                                     {0, 3, 0, Text::LowDamage}};

}  // namespace

TaskPanel::TaskPanel(ui::Container& parent)
    : SummaryPanel(parent, Text::Tasks),
      start_(*this, {.at = Line(42, 36),
                     .text = Text::StartScan,
                     .look = SkinLook(),
                     .picture = art::cleaners::kStart}),
      options_(*this, {.at = Line(86, 36),
                       .text = Text::CleanerOption,
                       .look = SkinLook(),
                       .picture = art::cleaners::kOptions}),
      spinner_(*this, {.at = ui::Px((kWidth - kSpinnerSize) / 2, 134, kSpinnerSize, kSpinnerSize),
                       .visible = false}),
      wait_(*this, {.at = Line(170, 18),
                    .text = Text::PleaseWait,
                    .color = ui::kMutedInk,
                    .align = ui::Align::kCenter,
                    .visible = false}),
      gauge_(*this, {.at = Line(200, 22), .look = {.text_style = 3}, .value = 0}) {
  ShowGauge(0);
}

void TaskPanel::Update(const Scan& scan) {
  Show(scan);
  ShowBusy(scan.state() == Scan::State::kWalking);
  ShowGauge(scan.found());
  EnableTasks(!scan.running());
}

void TaskPanel::EnableTasks(bool enable) {
  start_.SetEnabled(enable);
  options_.SetEnabled(enable);
}

void TaskPanel::ShowBusy(bool busy) {
  if (busy == wait_.visible()) return;
  busy ? spinner_.LoadFile(win::InProgramFolder(L"loading.gif")) : spinner_.StopAnimate();
  spinner_.SetVisible(busy);
  wait_.SetVisible(busy);
}

void TaskPanel::ShowGauge(uint64_t found) {
  gauge_.SetVisible(found > 0);
  if (found == 0) return;
  const JunkLevel& level =
      *std::ranges::find_if(kJunkLevels, [&](const JunkLevel& row) { return found > row.above; });
  if (gauge_.look().theme == level.theme && !gauge_.text().empty()) return;
  gauge_.SetLook({.theme = level.theme, .text_style = 3});
  gauge_.SetValue(level.percent);
  gauge_.SetText(level.text);
}

}  // namespace cleaners
