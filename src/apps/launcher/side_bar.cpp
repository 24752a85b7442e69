#include "apps/launcher/side_bar.h"

#include "apps/launcher/style.h"
#include "apps/launcher/summary.h"
#include "apps/launcher/tools.h"
#include "art/launcher.h"

namespace launcher {
namespace {

namespace art = art::launcher;

constexpr ui::Box kCircleCaption{1035, 4200, 1695, 975};
constexpr int kPressedShift = 50;

ui::Label::Args Centred(ui::Box at, ui::Caption text, float points, COLORREF color = ui::kWhite) {
  return {.at = at,
          .text = std::move(text),
          .font = TrebuchetBold(points),
          .color = color,
          .align = ui::Align::kCenter};
}

ui::Label::Args Clickable(ui::Label::Args label, const wchar_t* name) {
  label.name = name;
  label.cursor = IDC_HAND;
  return label;
}

}  // namespace

SideBar::SideBar(ui::Container& window, Glows& glows)
    : background_(window, {.at = {0, 1680, 3735, 7560}, .picture = art::kSideBar}),
      title_(window, Centred({120, 1680, 3495, 375}, Text::SideBarTitle, 12)),
      greeting_(window, Centred({120, 2160, 3495, 255}, Greeting(), 8.25f, 0x00C0C0C0)),
      circle_(window, {.at = {-1320, 1320, 6345, 6345},
                       .picture = art::kOneClickCircle,
                       .hit_test = controls::lcEnclosedRgn,
                       .name = L"one-click circle",
                       .cursor = IDC_HAND}),
      circle_caption_(window, Clickable(Centred(kCircleCaption, Text::OneClickMaintenance, 11.25f),
                                        L"circle caption")),
      booster_glow_(glows.Add({0, 6960, 3735, 2295}, art::kSmallGlow, L"booster glow")),
      booster_(window, {.at = {960, 7320, 1440, 1440},
                        .picture = art::kPlayliftButton,
                        .name = L"booster",
                        .cursor = IDC_HAND}),
      turbo_caption_(window, Clickable(Centred({0, 8760, 3735, 375}, Text::PlayliftTitle, 11.25f),
                                       L"turbo caption")),
      circle_key_(window, {.at = {120, 2760, 3495, 3495},
                           .text = Text::OneClickMaintenance,
                           .color = ui::kWhite,
                           .radius = 8}),
      booster_key_(window, {.at = {120, 7260, 3495, 1860},
                            .text = Text::PlayliftTitle,
                            .color = ui::kWhite,
                            .radius = 8}) {
  circle_key_.Click = [] { StartTool(kOneClickScan); };
  booster_key_.Click = [] { StartTool(kBooster); };
  background_.MouseMove = [this] { HoverEnded(); };
  title_.MouseMove = greeting_.MouseMove = background_.MouseMove;
  WireCircle();
  WireBooster();
}

void SideBar::ReleaseCircle(int brightness) {
  // Called at every move of the pointer, and redrawing the circle is not cheap.
  if (circle_caption_.bounds() == kCircleCaption) return circle_.SetIntensityOffset(brightness);
  ShowReleased(circle_, brightness);
  circle_caption_.SetBounds(kCircleCaption);
}

void SideBar::WireCircle() {
  circle_.MouseEnter = [this] { circle_.SetIntensityOffset(20); };
  circle_.MouseExit = [this] { circle_.SetIntensityOffset(0); };
  circle_caption_.MouseMove = [this](const ui::Mouse& mouse) {
    if (mouse.button == ui::kNoButton) circle_.SetIntensityOffset(20);
  };
  for (ui::Element* part : std::initializer_list<ui::Element*>{&circle_, &circle_caption_}) {
    part->MouseDown = [this] {
      ShowPressed(circle_);
      circle_caption_.Move(kCircleCaption.left + kPressedShift, kCircleCaption.top + kPressedShift);
    };
    part->MouseUp = [this] { ReleaseCircle(10); };
    part->Click = [] { StartTool(kOneClickScan); };
  }
}

void SideBar::WireBooster() {
  const auto press = [this] { ShowPressed(booster_); };
  const auto release = [this](const Start& start) {
    StartTool(start);
    ShowReleased(booster_);
  };
  booster_.MouseMove = [this] { booster_glow_.Light(); };
  booster_.MouseDown = press;
  booster_.MouseUp = [release] { release(kBooster); };
  booster_glow_.MouseDown = press;
  booster_glow_.MouseUp = [release] { release(kQuickBooster); };
  turbo_caption_.Click = [] { StartTool(kTurboMode); };
}

}  // namespace launcher
