#include "apps/launcher/launcher_window.h"

#include "apps/launcher/pages.h"
#include "apps/launcher/summary.h"
#include "art/launcher.h"
#include "common/addresses.h"
#include "common/shared_settings.h"
#include "common/suite.h"
#include "ui/menu.h"
#include "win/launch.h"
#include "win/path.h"
#include "win/text.h"

namespace launcher {
namespace {

namespace art = art::launcher;

constexpr COLORREF kTabBlack = 0;
constexpr COLORREF kChosenTabBlue = 0x00FF0000;
constexpr int kTabTop = 1200;
constexpr int kOutlineMargin = 45;
// In the footer, clear of the update icon and of the Windows version.
constexpr ui::Box kHelpInFooter{9120, 8460, 1800, 735};
constexpr ui::Box kFurtherKeyInFooter{7185, 8640, 1815, 375};

controls::FacetButton::Args KeyboardButton(int left, int top, Text text, const wchar_t* icon) {
  return {.at = {left, top, 1800, 735},
          .text = text,
          .font = {.points = 9.75f, .bold = true},
          .color = ui::kWhite,
          .theme = 3,
          .caption_effect = 4,
          .caption_effect_color = 0x00808080,
          .shadow_offset = {20, 20},
          .icon_source = win::InProgramFolder(icon),
          .show_icon = true,
          .tooltip = text};
}

void StartUpdateWizard() {
  using common::settings::kUpdateVersion;
  if (win::LeadingNumber(kUpdateVersion.Read()) < 610) kUpdateVersion.Write(L"603");
  StartTool(kUpdate);
}

}  // namespace

Launcher::Launcher(LogonTask& logon_task)
    : Form({.caption = common::kSuiteName,
            .size = {14415, 9240},
            .position = ui::Position::kCenterScreen}),
      logon_task_(logon_task),
      header_(*this, {.at = {0, 0, 14415, 1680}, .picture = art::kHeader}),
      product_title_(*this, {.at = {1680, 375, 4815, 615},
                             .text = common::kSuiteName,
                             .font = TrebuchetBold(24),
                             .color = ui::kWhite}),
      setting_(*this, {.at = {12480, 120, 1815, 615},
                       .text = Text::Settings,
                       .font = Trebuchet(8.25f),
                       .theme = 5,
                       .focus_dotted_rect = false,
                       .caption_effect = 4,
                       .caption_effect_color = ui::kWhite,
                       .icon_source = win::InProgramFolder(L"setting.png"),
                       .show_icon = true,
                       .icon_opacity = 80,
                       .tooltip = Text::Settings}),
      footer_(*this, {.at = {3735, 8415, 10680, 825}, .picture = art::kFooter}),
      windows_version_(*this, {.at = {11040, 8640, 3255, 600},
                               .text = WindowsText(L"\r\n"),
                               .color = ui::kRuleGray,
                               .align = ui::Align::kRight}),
      update_icon_(*this, {.at = {3840, 8640, 435, 435},
                           .picture = art::kUpdateButton,
                           .name = L"update icon",
                           .tooltip = Text::CheckForUpdates,
                           .cursor = IDC_HAND}),
      start_up_panel_(*this,
                      KeyboardButton(18420, 3915, Text::Settings, L"package_games_sports.png")),
      help_(*this, KeyboardButton(16200, 10440, Text::Help, L"xfce-man.png")),
      update_(*this, KeyboardButton(18570, 5115, Text::Update, L"up.png")),
      hide_key_(*this, PlainButton({17760, 480, 1815, 375}, L"Hide Panels")),
      power_timer_key_(*this, PlainButton({17760, 960, 1815, 375}, Text::PowertimerTitle)) {
  AddTabs();
  WireFurtherKeys();
  ChooseTab(0);
  WireUpdateIcon();
  // On the dark bands, where the tabs' blue would hardly show.
  MarkFocusAround(start_up_panel_, setting_.bounds(), kOutlineMargin, ui::kWhite);
  MarkFocusAround(update_, update_icon_.bounds(), kOutlineMargin, ui::kWhite);
  ShowInFooterWhileFocused(help_, kHelpInFooter);

  header_.MouseMove = [this] { ResetHover(); };
  footer_.MouseMove = header_.MouseMove;
  side_bar_.HoverEnded = dashboard_.HoverEnded = [this] { ResetHover(); };
  MouseMove = [this](const ui::Mouse& mouse) {
    ResetHover();
    if (mouse.button & ui::kLeftButton) BeginDrag();
  };

  product_title_.Click = [this] { ShowSchedulePage(*this); };
  setting_.Click = [this] { ShowSettingMenu(); };
  start_up_panel_.Click = [this] { ShowStartUpPanel(*this); };
  help_.Click = [] { common::OpenHelp(L"/NoSplash"); };
  update_.Click = StartUpdateWizard;
}

void Launcher::AddTabs() {
  for (const Tab& tab : Tabs()) {
    const size_t index = tabs_.size();
    Glow& glow = glows_.Add({tab.glow_left, kTabTop, 1880, 420}, art::kTabGlow);
    ui::Label& label = tabs_.emplace_back(*this, ui::Label::Args{.at = tab.caption_at,
                                                                 .text = tab.caption,
                                                                 .font = TrebuchetBold(9),
                                                                 .align = ui::Align::kCenter,
                                                                 .middle = true,
                                                                 .tooltip = tab.caption,
                                                                 .cursor = IDC_HAND});
    label.Click = [this, index] { ChooseTab(index); };
    label.MouseMove = [&glow] { glow.Light(); };
    // A pointer that goes straight on to a tool panel passes nothing else that would end the glow.
    label.MouseLeave = [&glow] { glow.Dim(); };
    PushButton& key =
        tab_keys_.emplace_back(*this, PlainButton({17760, 0, 1815, 375}, tab.caption));
    key.Click = [this, index] { ShowPage(index); };
    MarkFocusAround(key, label.bounds());
  }
}

void Launcher::WireFurtherKeys() {
  hide_key_.Click = [this] { HideStripAndPanels(); };
  ShowInFooterWhileFocused(hide_key_, kFurtherKeyInFooter);
  // The shell finds the program that the name stands for; nothing happens when there is none.
  power_timer_key_.Click = [] { win::ShellOpen(win::InProgramFolder(L"powertimer")).Ignore(); };
  ShowInFooterWhileFocused(power_timer_key_, kFurtherKeyInFooter);
}

// The strip, the performance panel and the utilities panel; the other two panels stay as they are.
void Launcher::HideStripAndPanels() {
  dashboard_.HideQuickInformation();
  for (auto& [tab, panel] : panels_) {
    const Text caption = Tabs()[tab].caption;
    if (caption == Text::TabPerformance || caption == Text::TabUtilities) panel.SetVisible(false);
  }
}

// A button beyond the edge shows its focus on what the pointer would use in its place. `margin`
// keeps the outline clear of a child window, which would cover it.
void Launcher::MarkFocusAround(ui::Control& key, const ui::Box& place, int margin, COLORREF color) {
  const ui::Box outline{place.left - margin, place.top - margin, place.width + 2 * margin,
                        place.height + 2 * margin};
  key.GotFocus = [this, outline, color] {
    tab_focus_.SetColors(ui::kTransparent, color);
    tab_focus_.SetBounds(outline);
    tab_focus_.BringToFront();
    tab_focus_.SetVisible(true);
  };
  key.LostFocus = [this] { tab_focus_.SetVisible(false); };
}

// For a key that nothing on the window stands for: it comes into the footer while it has the focus.
void Launcher::ShowInFooterWhileFocused(ui::Control& key, const ui::Box& place) {
  MarkFocusAround(key, place, kOutlineMargin, ui::kWhite);
  key.GotFocus = [&key, place, outline = key.GotFocus] {
    key.SetBounds(place);
    outline();
  };
  key.LostFocus = [&key, home = key.bounds(), outline = key.LostFocus] {
    outline();
    key.SetBounds(home);
  };
}

void Launcher::ChooseTab(size_t index) {
  ShowPage(index);
  for (ui::Label& tab : tabs_) tab.SetColor(&tab == &tabs_[index] ? kChosenTabBlue : kTabBlack);
}

void Launcher::ShowPage(size_t index) {
  const Tab& tab = Tabs()[index];
  if (!tab.tools.empty()) panels_.try_emplace(index, *this, tab).first->second.SetVisible(true);
  dashboard_.SetVisible(tab.tools.empty());
  for (auto& [its_tab, panel] : panels_) panel.SetVisible(its_tab == index);
}

void Launcher::WireUpdateIcon() {
  update_icon_.MouseEnter = [this] { update_icon_.SetIntensityOffset(10); };
  update_icon_.MouseExit = [this] { update_icon_.SetIntensityOffset(0); };
  update_icon_.MouseDown = [this] { ShowPressed(update_icon_); };
  update_icon_.MouseUp = [this] { ShowReleased(update_icon_, 10); };
  update_icon_.Click = [] { StartTool(kUpdateCheck); };
}

void Launcher::ShowSettingMenu() {
  const auto open_home_page = [] { win::OpenAddress(common::addresses::kProductPage).Ignore(); };
  ui::ShowMenu(*this, {{Text::Settings, [this] { ShowSettingsPage(*this, logon_task_); }},
                       ui::kSeparator,
                       {win::Replace(TextOf(Text::HomePage), L":", L""), open_home_page},
                       ui::kSeparator,
                       {Text::About, [this] { ShowAboutPage(*this); }},
                       ui::kSeparator,
                       {Text::Exit, [this] { Close(); }}});
}

void Launcher::ResetHover() {
  glows_.PutOutAll();
  side_bar_.ReleaseCircle();
}

}  // namespace launcher
