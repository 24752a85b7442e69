#include <algorithm>

#include "apps/launcher/languages.h"
#include "apps/launcher/pages.h"
#include "apps/launcher/style.h"
#include "common/shared_settings.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/shape.h"
#include "win/text.h"

namespace launcher {
namespace {

using common::LanguagePlace;
using namespace common::settings;

constexpr COLORREF kColumnBlue = 0x00F5E9D6;

struct FlagTexts {
  const wchar_t* on;
  const wchar_t* off;
  bool one_is_on = false;
};
constexpr FlagTexts kDigits{L"1", L"0"};
constexpr FlagTexts kTruth{L"True", L"False", true};
constexpr FlagTexts kYesNo{L"yes", L"No"};

// A check box that writes its setting the moment it is clicked.
class OptionBox : public ui::CheckBox {
 public:
  OptionBox(ui::Container& parent, ui::Box at, Text text, const common::Setting& setting,
            FlagTexts flag)
      : CheckBox(parent, {.at = at,
                          .text = text,
                          .font = Trebuchet(8.25f),
                          .checked = setting.Is(flag.on) || (flag.one_is_on && setting.Is(L"1"))}) {
    // Any other text counts as off here, and is rewritten so that every reader agrees.
    if (!checked()) setting.Write(flag.off);
    Click = [this, setting, flag] {
      setting.Write(checked() ? flag.on : flag.off);
      Changed();
    };
  }

  ui::Event<> Changed;
};

std::wstring LanguageName(const std::wstring& file_name) {
  return win::Replace(file_name, L".lng", L"");
}

PushButton::Args TabButton(int top, Text text) {
  return {.at = {0, top, 2655, 375},
          .text = text,
          .font = Trebuchet(8.25f),
          .back = kColumnBlue,
          .style = controls::older::Style::kAmberToolbar,
          .check_box_mode = true};
}

ui::Label::Args Heading(int top, Text text) {
  return {.at = {0, top, 6255, 285}, .text = text, .font = TrebuchetBold(9), .color = ui::kAccent};
}

ui::Label::Args Plain(ui::Box at, ui::Caption text) {
  return {.at = at, .text = std::move(text), .font = Trebuchet(8.25f)};
}

class SettingsPage : public ui::Form {
 public:
  explicit SettingsPage(LogonTask& logon_task)
      : Form(Page(Text::Settings, {9480, 6105}, ui::kWhite, /*frame_included=*/true)),
        logon_task_(logon_task) {
    for (size_t index = 0; index < std::size(tabs_); ++index) {
      tabs_[index].Click = [this, index] { Choose(index); };
    }
    Choose(0);
    interval_.Select(interval_.Find(kMonitorSeconds.Read()));
    if (!at_log_on_.checked()) logon_task_.RemoveTime();

    at_log_on_.Changed = [this] { ApplyLogonTask(); };
    languages_.MouseUp = [this] { Defer([this] { ChooseLanguage(); }); };
    schedule_.Click = [this] { ShowSchedulePage(*this); };
    SetDefault(ok_);
    ok_.Click = [this] {
      if (interval_.selected() >= 0) kMonitorSeconds.Write(interval_.selected_text());
      Close();
    };
  }

 private:
  void Choose(size_t chosen) {
    ui::Panel* const pages[] = {&general_, &one_click_, &monitor_};
    for (size_t index = 0; index < std::size(tabs_); ++index) {
      tabs_[index].SetValue(index == chosen);
      pages[index]->SetVisible(index == chosen);
    }
    title_.SetText(tabs_[chosen].text());
  }

  void ApplyLogonTask() {
    if (!at_log_on_.checked()) return logon_task_.RemoveTime();
    logon_task_.RunTime().Ignore();
  }

  void ChooseLanguage() {
    if (languages_.selected() < 0) return;
    const std::wstring file_name = languages_.selected_text();
    const win::Status stored = StoreLanguageIn(
        {LanguagePlace::kVorlenKey, LanguagePlace::kMoskarinKey, LanguagePlace::kSettings},
        file_name);
    language_.SetText(LanguageName(kLanguage.Read(L"English")));
    if (!stored) return ui::ShowError(this, stored.Text());
    ui::ShowInformation(this, Text::LanguageAppliesNextStart);
  }

  // The footer keeps to the bottom of the client that the frame leaves; the column and the pages
  // end where it begins.
  int Width() const { return ui::ToTwips(client_size().cx); }
  int FooterTop() const { return ui::ToTwips(client_size().cy - kFooterHeight); }
  int PageHeight() const { return FooterTop() - 840; }

  static constexpr int kFooterHeight = 47;

  LogonTask& logon_task_;

  ui::Shape column_{*this, {.at = {0, 0, 2655, FooterTop()}, .fill = kColumnBlue}};
  ui::Shape divider_{*this, {.at = {2655, 0, 30, FooterTop()}, .fill = 0x00F9DFA4}};
  ui::Shape header_{*this, {.at = {2685, 0, Width() - 2685, 720}, .fill = 0x00FFFEFD}};
  ui::Shape header_rule_{*this, {.at = {2685, 720, Width() - 2685, 15}, .fill = ui::kRuleGray}};
  ui::Label title_{*this,
                   {.at = {3000, 180, 6255, 375}, .font = TrebuchetBold(12), .name = L"title"}};
  ui::Footer footer_{*this, kFooterHeight};
  PushButton tabs_[3] = {{*this, TabButton(480, Text::General)},
                         {*this, TabButton(960, Text::OneClickQuickaudit)},
                         {*this, TabButton(1440, Text::Bootwarden)}};

  ui::Panel general_{*this, {.at = {3000, 840, 6255, PageHeight()}}};
  OptionBox at_log_on_{
      general_, {0, 120, 6255, 315}, Text::LoadBootwardenAtStartup, kStartAtLogOn, kDigits};
  OptionBox updates_{
      general_, {0, 600, 6255, 315}, Text::CheckForUpdatesOnStart, kCheckForUpdates, kDigits};
  ui::Label language_heading_{
      general_,
      {.at = {0, 1080, 6255, 375}, .text = Text::LanguageHeading, .font = TrebuchetBold(12)}};
  ui::Shape language_rule_{general_, {.at = {0, 1560, 6255, 15}, .fill = ui::kRuleGray}};
  ui::Label language_note_{general_, Plain({0, 1680, 6255, 540}, Text::LanguageDescription)};
  ui::Label language_caption_{general_,
                              Plain({0, 2280, 1380, 285}, TextOf(Text::LanguageHeading) + L":")};
  ui::Label language_{general_,
                      {.at = {1440, 2280, 4815, 285},
                       .text = LanguageName(kLanguage.Read(L"English")),
                       .font = TrebuchetBold(8.25f),
                       .color = ui::kAccent,
                       .name = L"language"}};
  // Shortened where the page is, to keep clear of the footer.
  ui::ListBox languages_{
      general_,
      {.at = {0, 2640, 6015, std::min(1395, PageHeight() - 2760)}, .items = LanguageFiles()}};

  ui::Panel one_click_{*this, {.at = {3000, 840, 6255, PageHeight()}}};
  ui::Label one_click_heading_{one_click_, Heading(150, Text::OneClickQuickaudit)};
  PushButton schedule_{one_click_, PlainButton({120, 720, 6015, 375}, Text::Schedule)};
  ui::Shape one_click_rule_{one_click_, {.at = {0, 1380, 6255, 15}, .fill = ui::kRuleGray}};

  ui::Panel monitor_{*this, {.at = {3000, 840, 6255, PageHeight()}}};
  ui::Label monitor_heading_{monitor_, Heading(90, Text::Bootwarden)};
  OptionBox monitor_on_{
      monitor_, {240, 405, 6015, 315}, Text::BootwardenEnable, kMonitorOn, kTruth};
  ui::Label interval_heading_{monitor_, Heading(900, Text::CheckInterval)};
  ui::Label every_{monitor_, Plain({240, 1290, 690, 285}, Text::Every)};
  ui::ComboBox interval_{
      monitor_,
      {.at = {960, 1245, 735, 315},
       .items = {L"15", L"30", L"45", L"60", L"90", L"120", L"150", L"180", L"240", L"300"}}};
  ui::Label unit_{monitor_, Plain({1815, 1290, 2400, 285}, Text::Seconds)};
  ui::Label alert_heading_{monitor_, Heading(1800, Text::Notification)};
  OptionBox alert_{
      monitor_, {240, 2115, 6015, 315}, Text::AlertOnStartupChange, kMonitorNotifies, kTruth};
  OptionBox sound_{
      monitor_, {240, 2475, 6015, 315}, Text::EnableNotificationSounds, kMonitorSound, kTruth};
  ui::Label hijack_heading_{monitor_, Heading(3000, Text::HijackProtection)};
  ui::Label hijack_note_{monitor_,
                         Plain({240, 3345, 6015, 285}, Text::HijackProtectionDescription)};
  OptionBox home_page_{
      monitor_, {240, 3660, 6015, 315}, Text::NotifyOnHomePageChange, kProtectHomePage, kYesNo};

  PushButton ok_{*this, PlainButton({8280, FooterTop() + 150, 1095, 405}, Text::Ok)};
};

}  // namespace

void ShowSettingsPage(const ui::Form& owner, LogonTask& logon_task) {
  SettingsPage(logon_task).ShowModal(&owner);
}

}  // namespace launcher
