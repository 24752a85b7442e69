#include "apps/uninstaller/details_panel.h"

#include "art/uninstaller.h"

namespace uninstaller {
namespace {

constexpr int kHotOpacity = 80;

constexpr std::wstring Details::*kValues[] = {
    &Details::display_name,  &Details::version, &Details::publisher, &Details::contact,
    &Details::registry_name, &Details::command, &Details::help_link, &Details::about};

std::wstring WithColon(Text text) { return TextOf(text) + L" :"; }

}  // namespace

ActionBar::ActionBar(ui::Container& parent, int top, Text text, ui::Asset icon,
                     std::function<void()> action)
    : bar_(parent, {.at = {8880, top, 4875, 555},
                    .picture = art::uninstaller::kBar,
                    .scale = controls::lcActualSize,
                    .opacity = 0,
                    .cursor = IDC_HAND}),
      icon_(parent, {.at = {8970, top + 30, 480, 480}, .picture = icon}),
      label_(parent, {.at = {9660, top, 3975, 555},
                      .text = text,
                      .font = ui::kLeadFont,
                      .middle = true,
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
        *this, Field::Args{.at = {1560, top, 6720, 315}, .label = label, .read_only = true});
    top += 360;
  }
  icon_.Click = [this] { IconClick(); };
}

void DetailsPanel::AddAction(Text text, ui::Asset icon, std::function<void()> action) {
  const int top = 660 + 600 * static_cast<int>(bars_.size());
  bars_.emplace_back(*this, top, text, icon, std::move(action));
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
