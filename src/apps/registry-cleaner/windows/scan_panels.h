// The parts of the scan window that only show how a scan stands.
#pragma once

#include <deque>

#include "apps/registry-cleaner/engine/product.h"
#include "apps/registry-cleaner/engine/scan.h"
#include "apps/registry-cleaner/windows/style.h"

namespace registry_cleaner {

// A line for each category, with its state and its number of problems.
class CategoryPanel : public ui::Panel {
 public:
  CategoryPanel(ui::Container& parent, const ui::Box& at, const Product& product);

  void Show(const Scan& scan);

 private:
  struct Line {
    Line(CategoryPanel& panel, Category category);

    ui::Picture icon;
    ui::Label title;
    ui::Label result;
    ui::Asset shown_icon;
  };

  void Arrange();

  COLORREF waiting_title_;
  COLORREF waiting_result_;
  std::deque<Line> lines_;
};

// The gauge of the registry's health, which drops a step as the problems grow.
class HealthGauge : public ui::Panel {
 public:
  HealthGauge(ui::Container& parent, const ui::Box& at);

  void Show(size_t problems);

 private:
  void PaintGauge(HDC dc, const RECT& area) const;

  size_t lost_steps_ = 0;
  ui::Label heading_;
  ui::Drawing gauge_;
};

// How many problems the scan has found so far, and whether it has finished.
class ProblemCount : public ui::Label {
 public:
  ProblemCount(ui::Container& parent, const ui::Box& at, const Product& product);

  void Show(size_t problems, bool finished);

 private:
  bool bare_count_;
};

// What the pictures of the problem lists mean.
class RiskLegend : public ui::Panel {
 public:
  RiskLegend(ui::Container& parent, const ui::Box& at);

 private:
  std::deque<ui::Picture> pictures_;
  std::deque<ui::Label> labels_;
};

}  // namespace registry_cleaner
