#include "apps/launcher/dashboard.h"

#include "apps/launcher/tools.h"
#include "art/launcher.h"
#include "common/shared_settings.h"

namespace launcher {
namespace {

namespace art = art::launcher;
using namespace common::settings;

constexpr COLORREF kBlack = 0;
constexpr COLORREF kDarkGray = 0x00404040;
constexpr COLORREF kNoValueRed = 0x000000FF;
constexpr COLORREF kValueGreen = 0x0012D621;

ui::Shape::Args Rule(int top) { return {.at = {4680, top, 8440, 15}, .fill = ui::kRuleGray}; }

}  // namespace

Dashboard::Statistic::Statistic(ui::Container& window, int top, ui::Asset bullet, Text caption,
                                const common::Setting& setting, const wchar_t* unit)
    : bullet_(window, {.at = {4680, top, 240, 240}, .picture = bullet}),
      caption_(window, {.at = {5160, top, 3375, 255},
                        .text = caption,
                        .font = TrebuchetBold(8.25f),
                        .color = 0x00808080,
                        .middle = true}),
      value_(window, {.at = {8880, top, 3135, 255},
                      .font = TrebuchetBold(8.25f),
                      .middle = true,
                      .name = std::wstring(setting.value)}) {
  const std::wstring value = setting.Read(TextOf(Text::Never));
  const bool known = value != TextOf(Text::Never);
  value_.SetText(known ? value + unit : value);
  value_.SetColor(known ? kValueGreen : kNoValueRed);
}

Dashboard::Dashboard(ui::Container& window, Glows& glows)
    : page_(window, {.at = {4560, 2280, 9375, 5775}}),
      light_area_(window,
                  {.at = {7920, 2160, 5655, 5655}, .picture = art::kDashboardMark, .opacity = 5}),
      note_icon_(window, {.at = {6840, 1800, 480, 480}, .picture = art::kMaintenanceNote}),
      note_(window, {.at = {7440, 1920, 5680, 300},
                     .text = Text::CheckMaintenanceStatus,
                     .font = {.points = 9.75f, .bold = true},
                     .color = kDarkGray}),
      title_(window, {.at = {4680, 2240, 2055, 390},
                      .text = Text::Statistics,
                      .font = TrebuchetBold(14.25f),
                      .color = kDarkGray}),
      rules_{{window, Rule(2640)}, {window, Rule(3720)}},
      statistics_{{window, 2760, art::kLastScan, Text::LastScanPerformed, kLastScan},
                  {window, 3060, art::kFixedIssues, Text::TotalFixedIssues, kIssuesFixed},
                  {window, 3360, art::kSavedSize, Text::TotalSavedSize, kMegabytesSaved, L" MB"}},
      glow_(glows.Add({7080, 4080, 3735, 2295}, art::kLargeGlow, L"one-click glow")),
      button_(window, {.at = {8160, 4080, 1920, 1920},
                       .picture = art::kOneClickCentre,
                       .name = L"one-click centre",
                       .cursor = IDC_HAND}),
      caption_(window, {.at = {7080, 5880, 3735, 375},
                        .text = Text::OneClickMaintenance,
                        .font = TrebuchetBold(11.25f),
                        .color = kBlack,
                        .align = ui::Align::kCenter,
                        .name = L"one-click caption",
                        .cursor = IDC_HAND}),
      strip_(window) {
  page_.MouseMove = [this] { HoverEnded(); };
  light_area_.MouseEnter = [this] {
    HoverEnded();
    LightCaption(false);
  };
  glow_.Hovered = [this](bool hovered) { LightCaption(hovered); };
  button_.MouseEnter = [this] { LightCaption(true); };
  button_.MouseExit = [this] { LightCaption(glow_.isMouseOver()); };
  button_.MouseMove = [this] { glow_.Light(); };
  for (ui::Element* part : std::initializer_list<ui::Element*>{&glow_, &button_, &caption_}) {
    part->MouseDown = [this] { ShowPressed(button_); };
    part->MouseUp = [this] {
      ShowReleased(button_);
      StartTool(kOneClickScan);
    };
  }
}

void Dashboard::SetVisible(bool visible) {
  strip_.SetVisible(visible);
  light_area_.SetVisible(visible);
}

void Dashboard::LightCaption(bool lit) { caption_.SetColor(lit ? ui::kWhite : kBlack); }

}  // namespace launcher
