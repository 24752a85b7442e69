#include "apps/uninstaller/details_panel.h"

#include "art/uninstaller.h"

namespace uninstaller {
namespace {

constexpr int kHotOpacity = 80;

// The bars are not evenly spaced, and neither are their icons and texts on them.
constexpr ActionBar::Place kBarPlaces[] = {{495, 525, {10080, 600}},
                                           {1080, 1185, {10080, 1320}},
                                           {1680, 1845, {10080, 1920}},
                                           {2400, 2505, {10080, 2535}},
                                           {3120, 3180, {10125, 3240}}};
constexpr int kBarLeft = 9000, kBarWidth = 4875, kBarHeight = 550;

constexpr std::wstring Details::*kValues[] = {
    &Details::display_name,  &Details::version, &Details::publisher, &Details::contact,
    &Details::registry_name, &Details::command, &Details::help_link, &Details::about};

std::wstring WithColon(Text text) { return TextOf(text) + L" :"; }

}  // namespace

ActionBar::ActionBar(ui::Container& parent, const Place& place, Text text, ui::Asset icon,
                     std::function<void()> action)
    : bar_(parent, {.at = {kBarLeft, place.top, kBarWidth, kBarHeight},
                    .picture = art::uninstaller::kBar,
                    .scale = controls::lcActualSize,
                    .opacity = 0,
                    .cursor = IDC_HAND}),
      icon_(parent, {.at = {kBarLeft + 90, place.icon_top, 480, 480}, .picture = icon}),
      label_(parent, {.at = {place.text.x, place.text.y, kBarLeft + kBarWidth - place.text.x, 285},
                      .text = text,
                      .font = ui::kLeadFont,
                      .overflow = ui::Overflow::kEllipsis}) {
  bar_.MouseEnter = [this] { Highlight(true); };
  bar_.MouseExit = [this] { Highlight(false); };
  bar_.Click = std::move(action);
}

void ActionBar::Highlight(bool on) {
  bar_.FadeInOut(on ? kHotOpacity : 0);
  ui::Font font = label_.font();
  font.bold = on;
  label_.SetFont(font);
}

DetailsPanel::DetailsPanel(ui::Container& parent, const ui::Box& at,
                           const ui::Caption& idle_heading)
    : Panel(parent,
            {.at = at, .back = ui::kWhite, .border = ui::kRuleGray, .anchor = ui::kAlongBottom}),
      idle_heading_(idle_heading) {
  // In the order of kValues.
  const std::wstring labels[] = {WithColon(Text::DisplayName),    WithColon(Text::DisplayVersion),
                                 WithColon(Text::Publisher),      L"Contact :",
                                 TextOf(Text::RegistryNameLabel), WithColon(Text::UninstallString),
                                 WithColon(Text::HelpLink),       L"URL Info About :"};
  int top = 720;
  for (const std::wstring& label : labels) {
    fields_.emplace_back(
        *this, Field::Args{.at = {1560, top, 6560, 285}, .label = label, .read_only = true});
    top += 360;
  }
  icon_.Click = [this] { IconClick(); };
}

void DetailsPanel::AddAction(Text text, ui::Asset icon, std::function<void()> action) {
  bars_.emplace_back(*this, kBarPlaces[bars_.size()], text, icon, std::move(action));
}

void DetailsPanel::Show(const Details& details, HICON icon) {
  Fill(details);
  heading_.SetText(details.display_name);
  icon_.SetIcon(icon);
  icon_.SetVisible(true);
}

void DetailsPanel::Clear() {
  Fill({});
  heading_.SetText(idle_heading_);
  icon_.SetVisible(false);
}

void DetailsPanel::Fill(const Details& details) {
  for (size_t i = 0; i < fields_.size(); ++i) fields_[i].box.SetText(details.*kValues[i]);
}

}  // namespace uninstaller
