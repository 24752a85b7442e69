#include "apps/registry-cleaner/windows/scan_panels.h"

#include <algorithm>

#include "art/registry-cleaner.h"
#include "ui/shape.h"
#include "win/format.h"

namespace registry_cleaner {
namespace {

namespace pictures = art::registry_cleaner;

constexpr COLORREF kRunning = RGB(19, 132, 181);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kDarkGray = RGB(64, 64, 64);
constexpr COLORREF kRust = RGB(192, 64, 0);
constexpr COLORREF kOrange = RGB(255, 128, 0);

constexpr int kColumns = 3;
constexpr int kLinesInColumn = 5;
constexpr int kLineHeight = 22;
constexpr int kInset = 12;
constexpr int kResultWidth = 40;

// From these numbers of problems on, the gauge is one step lower.
constexpr size_t kHealthLimits[] = {16, 51, 121, 181};
constexpr COLORREF kHealthColors[] = {ui::Rgb(0x2F9E44), ui::Rgb(0x82C91E), ui::Rgb(0xFAB005),
                                      ui::Rgb(0xF76707), ui::Rgb(0xE03131)};
constexpr int kHealthSteps = std::size(kHealthColors);

}  // namespace

CategoryPanel::Line::Line(CategoryPanel& panel, Category category)
    : icon(panel, {}),
      title(panel,
            {.text = CategoryTitle(category), .middle = true, .overflow = ui::Overflow::kEllipsis}),
      result(
          panel,
          {.font = ui::kBoldFont, .align = ui::Align::kRight, .middle = true, .name = L"result"}) {}

CategoryPanel::CategoryPanel(ui::Container& parent, const ui::Box& at, const Product& product)
    : Panel(parent, {.at = at, .border = ui::kRuleGray, .anchor = ui::kAlongTop}),
      waiting_title_(product.unattended ? kNavy : kDarkGray),
      waiting_result_(product.unattended ? kNavy : kRust) {
  for (size_t i = 0; i < kCategoryCount; ++i) lines_.emplace_back(*this, static_cast<Category>(i));
  Arrange();
  Resize = [this] { Arrange(); };
}

void CategoryPanel::Arrange() {
  const int width = client_size().cx / kColumns;
  for (int i = 0; i < std::ssize(lines_); ++i) {
    const int left = i / kLinesInColumn * width + kInset;
    const int top = i % kLinesInColumn * kLineHeight + kInset;
    const int result_left = left + width - 2 * kInset - kResultWidth;
    lines_[i].icon.SetBounds(Px(left, top, 16, 16));
    lines_[i].title.SetBounds(Px(left + 22, top, result_left - left - 22, 16));
    lines_[i].result.SetBounds(Px(result_left, top, kResultWidth, 16));
  }
  Invalidate();
}

void CategoryPanel::Show(const Scan& scan) {
  using State = CategoryProgress::State;
  for (size_t i = 0; i < kCategoryCount; ++i) {
    const CategoryProgress& progress = scan.progress(static_cast<Category>(i));
    Line& line = lines_[i];
    line.result.SetText(std::to_wstring(progress.problems));

    const bool ended = progress.state == State::kEnded;
    const bool running = progress.state == State::kRunning;
    ui::Asset icon = running ? pictures::kRunning : pictures::kWaiting;
    if (ended) icon = progress.problems ? pictures::kProblems : pictures::kClean;
    if (std::exchange(line.shown_icon, icon).data() == icon.data()) continue;
    const COLORREF verdict = progress.problems ? kRed : kGreen;
    line.icon.SetPicture(icon);
    line.title.SetColor(ended ? verdict : running ? kRunning : waiting_title_);
    line.result.SetColor(ended ? verdict : waiting_result_);
  }
}

HealthGauge::HealthGauge(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .anchor = ui::kTopRight}),
      heading_(*this, {.at = Px(0, 4, client_size().cx, 22),
                       .text = L"Registry Health",
                       .font = ui::kHeadingFont,
                       .color = ui::kAccent,
                       .align = ui::Align::kCenter}),
      gauge_(*this, {.at = Px(kInset, 30, client_size().cx - 2 * kInset, 14)}) {
  gauge_.Paint = [this](HDC dc, const RECT& area) { PaintGauge(dc, area); };
}

void HealthGauge::Show(size_t problems) {
  const size_t lost = std::ranges::upper_bound(kHealthLimits, problems) - kHealthLimits;
  if (std::exchange(lost_steps_, lost) != lost) gauge_.Invalidate();
}

void HealthGauge::PaintGauge(HDC dc, const RECT& area) const {
  constexpr int kSpace = 4;
  constexpr int kRadius = 3;
  const int width = (area.right - area.left + kSpace) / kHealthSteps;
  const size_t lost = std::min(lost_steps_, std::size(kHealthLimits));
  for (int step = 0; step < kHealthSteps; ++step) {
    const int left = area.left + step * width;
    const bool lit = step + lost < kHealthSteps;
    ui::PaintRounded(dc, {left, area.top, left + width - kSpace, area.bottom}, kRadius,
                     lit ? kHealthColors[lost] : ui::kRuleGray, ui::kTransparent);
  }
}

ProblemCount::ProblemCount(ui::Container& parent, const ui::Box& at, const Product& product)
    : Label(parent, {.at = at,
                     .font = {.points = product.unattended ? 24 : 9.75f, .bold = true},
                     .align = ui::Align::kCenter,
                     .middle = true,
                     .name = L"status"}),
      bare_count_(product.unattended) {}

void ProblemCount::Show(size_t problems, bool finished) {
  const std::wstring& found = TextOf(Text::Found);
  const std::wstring& errors = TextOf(Text::Errors);
  if (bare_count_) {
    SetText(std::to_wstring(problems));
  } else if (finished) {
    SetText(
        win::Format(L"{}:\r\n({}) {}\r\n{}", found, problems, errors, TextOf(Text::ScanFinished)));
  } else {
    SetText(problems ? win::Format(L"{}:  {}  {}", found, problems, errors) : found);
  }
  SetColor(finished ? kGreen : bare_count_ ? kRed : kOrange);
}

RiskLegend::RiskLegend(ui::Container& parent, const ui::Box& at) : Panel(parent, {.at = at}) {
  constexpr std::pair<Risk, Text> kLines[] = {{Risk::kHigh, Text::HighDamage},
                                              {Risk::kMedium, Text::MediumDamage},
                                              {Risk::kLow, Text::LowDamage}};
  int top = 0;
  for (const auto& [risk, caption] : kLines) {
    pictures_.emplace_back(
        *this, ui::Picture::Args{.at = Px(kInset, top, 16, 16), .picture = RiskPicture(risk)});
    labels_.emplace_back(
        *this, ui::Label::Args{.at = Px(kInset + 22, top, client_size().cx - kInset - 22, 16),
                               .text = caption,
                               .color = ui::kMutedInk,
                               .middle = true});
    top += 18;
  }
}

}  // namespace registry_cleaner
