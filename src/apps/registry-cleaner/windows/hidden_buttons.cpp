#include "apps/registry-cleaner/windows/hidden_buttons.h"

#include <optional>

#include "win/path.h"

namespace registry_cleaner {
namespace {

constexpr size_t kHelp = static_cast<size_t>(HiddenButtons::Id::kHelp);

constexpr ui::Box Side(int top) { return {135, top, 2295, 495}; }
constexpr ui::Box Big(int top) { return {3960, top, 6375, 855}; }
constexpr ui::Box Below(int left) { return {left, 20000, 1815, 495}; }
// Where Help shows while it has the focus: under the statistics, at its own left.
constexpr int kHelpInSight = 7890;

// By Id.
constexpr struct {
  ui::Box at;
  Text caption;
  std::optional<Text> tooltip = {};
} kButtons[] = {
    {Side(2760), Text::Scan, Text::QuickScanDescription},
    {Side(7200), Text::CustomScan, Text::CustomScanTip},
    {Side(5160), Text::Settings},
    {Side(5640), Text::ScheduleScan},
    {Side(3240), Text::About, Text::AboutTip},
    {Big(3360), Text::Moskarin, Text::SpeedUpTip},
    {Big(4800), Text::AdvancedTools, Text::AdvancedToolsDescription},
    {Big(1920), Text::StartQuickScan, Text::QuickScanDescription},
    {Big(3360), Text::StartFullScan, Text::FullScanDescription},
    {Big(4800), Text::StartCustomScan, Text::CustomScanDescription},
    {Below(9720), Text::Help, Text::HelpTip},
    {Below(5850), Text::CheckForUpdates, Text::CheckForUpdatesTip},
    {Below(7785), Text::Language, Text::LanguageTip},
    {{11430, 50, 300, 300}, Text::CloseButton, Text::CloseButton},
    {{11130, 50, 300, 300}, Text::Minimize, Text::Minimize},
};

void Indent(ui::Element& button, size_t blanks) {
  button.SetText(std::wstring(blanks, L' ') + button.text());
}

}  // namespace

HiddenButtons::HiddenButtons(ui::Form& form)
    : back_(form, {.at = {10080, 6360, 900, 255},
                   .font = kLinkFont,
                   .color = kBlue,
                   .focus_ring = kBlue,
                   .visible = false}) {
  for (const auto& button : kButtons) {
    buttons_.emplace_back(
        form, controls::FacetButton::Args{
                  .at = button.at, .theme = kButtonTheme, .visible = &button == &kButtons[kHelp]});
  }
  controls::FacetButton& help = (*this)[Id::kHelp];
  help.SetIconSource(win::JoinPath(win::ProgramFolder(), L"Graphics", L"Help.png"));
  help.SetIcon(true);
  help.GotFocus = [&help, outline = help.GotFocus] {
    help.Move(help.bounds().left, kHelpInSight);
    if (outline) outline();
  };
  help.LostFocus = [&help, outline = help.LostFocus] {
    help.Move(help.bounds().left, kButtons[kHelp].at.top);
    if (outline) outline();
  };
}

void HiddenButtons::Relabel(std::wstring_view language_file) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i].SetText(kButtons[i].caption);
    if (const auto& tooltip = kButtons[i].tooltip) buttons_[i].SetTooltip(*tooltip);
  }
  back_.SetText(Text::Back);
  back_.SetTooltip(Text::BackTip);
  // These captions are long enough to reach the place of the button's picture.
  Indent((*this)[Id::kUpdates], 8);
  if (language_file == L"German.lng") Indent((*this)[Id::kScanOptions], 6);
}

void HiddenButtons::ShowFirstPage() {
  for (const Id id : {Id::kSpeedUp, Id::kAdvancedTools}) (*this)[id].SetVisible(true);
}

}  // namespace registry_cleaner
