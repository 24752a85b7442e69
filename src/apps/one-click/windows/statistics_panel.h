// Takes the rows' place after a fix: what became of each category, and the totals of all fixes.
#pragma once

#include <deque>

#include "apps/one-click/engine/statistics.h"
#include "apps/one-click/windows/style.h"
#include "ui/container.h"
#include "ui/shape.h"

namespace quickaudit {

class StatisticsPanel : public ui::Panel {
 public:
  StatisticsPanel(ui::Container& parent, const ui::Box& at);

  void Show(const Audit& audit, const Statistics& statistics);

 private:
  struct Outcome {
    Outcome(ui::Container& panel, Category category);

    ui::Shape frame;
    ui::Picture icon;
    ui::Label title;
    ui::Label result;
  };

  struct Line {
    Line(ui::Container& panel, int place, Text title);

    ui::Shape rule;
    ui::Label caption;
    ui::Label value;
  };

  std::deque<Outcome> outcomes_;  // By category.
  ui::Label heading_{*this,
                     {.at = Px(0, 168, 513, 32),
                      .text = Text::OneClickStatistics,
                      .font = ui::kTitleFont,
                      .color = ui::kAccent,
                      .middle = true}};
  Line first_scan_{*this, 0, Text::FirstScanPerformed};
  Line last_scan_{*this, 1, Text::LastScanPerformed};
  Line issues_{*this, 2, Text::TotalFixedIssues};
  Line size_{*this, 3, Text::TotalSavedSize};
  ui::Shape summary_back_{*this, {.at = Px(0, 399, 513, 88), .fill = ui::kAccentPale, .radius = 8}};
  ui::Label summary_{*this,
                     {.at = Px(24, 407, 465, 72),
                      .font = ui::TrebuchetBold(11.25f),
                      .color = ui::kAccentDark,
                      .align = ui::Align::kCenter,
                      .middle = true}};
};

}  // namespace quickaudit
