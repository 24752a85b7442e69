#include <algorithm>

#include "apps/launcher/pages.h"
#include "apps/launcher/style.h"
#include "art/launcher.h"
#include "common/run_entry.h"
#include "common/suite.h"
#include "controls/facet_button/facet_button.h"
#include "controls/keyboard_stop.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "win/path.h"
#include "win/registry.h"

namespace launcher {
namespace {

namespace art = art::launcher;

constexpr wchar_t kRunValue[] = L"VuvEdi";
constexpr wchar_t kMessageTitle[] = L"Start Up";
constexpr COLORREF kBoxGrey = 0x00C0C0C0;

win::Status SetRunEntry(bool wanted) {
  return common::SetRunEntry(kRunValue, L'"' + win::ProgramPath() + L'"', wanted);
}

ui::Label::Args WhiteText(ui::Box at, Text text) {
  return {.at = at, .text = text, .font = {.points = 9}, .color = ui::kWhite};
}

controls::FacetButton::Args PanelButton(int top, Text text) {
  return {.at = {7320, top, 1455, 375}, .text = text, .theme = 5};
}

// The descriptions reach under the buttons; their text wraps short of them.
constexpr int kTextWidth = 6120;

class StartUpPanel : public ui::Form {
 public:
  StartUpPanel()
      : Form(Page(Text::StartupPanelTitle, {9720, 6075}, ui::kWhite, /*frame_included=*/true)) {
    password_.Click = [this] { ShowPasswordPage(*this); };
    language_.Click = [this] { ShowLanguagePage(*this); };
    wanted_label_.Click = wanted_stop_.Click = [this] { wanted_.SetChecked(!wanted_.checked()); };
    // The bare box would show no focus; the ring round box and caption takes its place in Tab.
    wanted_.SetTabStop(false);
    start_up_.Click = [this] { ApplyStartUp(); };
  }

 private:
  void ApplyStartUp() {
    const bool wanted = wanted_.checked();
    if (const win::Status set = SetRunEntry(wanted); !set) {
      return ui::ShowError(this, set.Text(), kMessageTitle);
    }
    ui::ShowInformation(this, wanted ? Text::StartupEntryWritten : Text::StartupEntryRemoved,
                        kMessageTitle);
  }

  ui::Picture background_{*this, {.at = {0, 0, 9720, 6075}, .picture = art::kPanelBackground}};
  ui::Label product_{*this,
                     {.at = {2700, 780, 3600, 780},
                      .text = common::kSuiteName,
                      .font = TrebuchetBold(20.25f),
                      .color = ui::kWhite,
                      .middle = true}};
  ui::Picture icons_[3] = {{*this, {.at = {540, 2610, 330, 330}, .picture = art::kPasswordRow}},
                           {*this, {.at = {540, 3570, 330, 330}, .picture = art::kLanguageRow}},
                           {*this, {.at = {540, 4770, 330, 330}, .picture = art::kStartUpRow}}};
  ui::Label password_note_{*this,
                           WhiteText({1080, 2640, kTextWidth, 855}, Text::PasswordDescription)};
  controls::FacetButton password_{*this, PanelButton(3120, Text::Password)};
  ui::Label language_note_{*this,
                           WhiteText({1080, 3600, kTextWidth, 855}, Text::LanguageDescription)};
  controls::FacetButton language_{*this, PanelButton(4080, Text::Language)};
  ui::Label start_up_note_{*this, WhiteText({1080, 4800, kTextWidth, 300}, Text::Startup)};
  // The box takes the colour of what lies behind it.
  ui::Shape wanted_back_{*this, {.at = {1080, 5160, 200, 195}, .fill = kBoxGrey}};
  ui::CheckBox wanted_{*this,
                       {.at = {1080, 5160, 200, 195},
                        .checked = win::ReadRegValue(common::UserRunKey(), kRunValue).ok()}};
  ui::Label wanted_label_{*this,
                          WhiteText({1440, 5160, kTextWidth - 360, 255}, Text::LoadAtStartup)};
  controls::KeyboardStop wanted_stop_{
      *this,
      {.at = controls::KeyboardStop::Around(wanted_.bounds(), wanted_label_.TextBox()),
       .text = Text::LoadAtStartup,
       .color = ui::kWhite}};
  // Under a taller title bar the last button moves up, beside the box, to keep the 45 twips that
  // the usual frame leaves below it.
  controls::FacetButton start_up_{
      *this, PanelButton(std::min(5280, ui::ToTwips(client_size().cy) - 420), Text::Startup)};
};

}  // namespace

void ShowStartUpPanel(const ui::Form& owner) { StartUpPanel().ShowModal(&owner); }

}  // namespace launcher
