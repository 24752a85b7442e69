// The window of netlift.
#pragma once

#include <deque>
#include <functional>

#include "apps/net-tuner/manual_page.h"
#include "art/net-tuner.h"
#include "common/suite.h"
#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "controls/rvbutton/older.h"
#include "ui/form.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace netlift {

// The order of the members matters, for they are built from the top: `manual_page_` takes a
// reference to `choices_`, and several controls take their place from the bounds of one declared
// before them. Moving one above what it reads would use an object not yet built.
class RegVorlen_SpeedSystemForm : public ui::Form {
 public:
  RegVorlen_SpeedSystemForm();

 private:
  using Text = common::Text;
  using OlderButton = controls::older::rvbutton;

  // Decides what a chosen connection leads to: automatic goes on to `Page::kReady`, manual to
  // `Page::kManual`.
  enum class Mode { kAutomatic, kManual };
  // kReady is the connection page of the automatic mode, once a type has been chosen.
  enum class Page { kChoice, kConnection, kReady, kManual };

  // Inside the window's outline.
  static constexpr ui::Box kPage = ui::Px(1, 72, 838, 360);

  static controls::LinkLabel::Args Link(ui::Box at, ui::Caption text);
  static OlderButton::Args FooterButton(ui::Box at, ui::Caption text);
  static OlderButton::Args TitleButton(ui::Box at, ui::Caption text);

  void AddConnectionLinks();
  // Needs `mode_` set first, as the manual mark depends on it.
  void ShowPage(Page page);
  void ChooseMode(Mode mode);
  void ChooseConnection(Connection connection);
  void Reset();
  // Calls `write` at most once and before it returns, so nothing the callback captures has to live
  // longer than the call.
  void Apply(const std::function<win::Status()>& write);
  void OfferRestart();

  // Filled from the registry while the window is being built. The window does not read it again,
  // so the choices show what was found at the start plus what was changed here.
  Choices choices_ = StartingChoices();
  Mode mode_ = Mode::kAutomatic;
  // True from the first attempt to write until `OfferRestart` has asked.
  bool applied_ = false;

  // The top band carries only its two names.
  ui::HeaderBand header_{*this,
                         {.title = common::kSuiteName, .subtitle = L"netlift", .reserved = 80}};
  ui::Footer footer_{*this};
  ui::Shape outline_{*this, {.at = ui::Px(0, 0, 840, 484), .border = ui::kAccentDark}};

  ui::Panel choice_page_{*this, {.at = kPage}};
  ui::Label title_{
      choice_page_,
      {.at = ui::Px(15, 14, 808, 28), .text = Text::NetliftChoiceTitle, .font = ui::kTitleFont}};
  ui::Label description_{choice_page_,
                         {.at = ui::Px(15, 44, 808, 20),
                          .text = Text::NetliftChoiceDescription,
                          .font = ui::kLeadFont,
                          .color = ui::kMutedInk}};

  // The links stand one under the other, each with its ring for the keyboard.
  ui::Panel options_{choice_page_, {.at = ui::Px(15, 84, 808, 264)}};
  ui::Label prompt_{
      options_, {.at = ui::Px(0, 0, 808, 16), .text = Text::ChooseAnOption, .font = ui::kBoldFont}};
  controls::LinkLabel LinkLabel1_{options_,
                                  Link(ui::Px(16, 32, 400, 20), Text::AdjustAutomatically)};
  controls::LinkLabel LinkLabel2_{options_, Link(ui::Px(16, 62, 400, 20), Text::EditManually)};
  controls::LinkLabel LinkLabel3_{options_,
                                  Link(ui::Px(16, 92, 400, 20), Text::ResetWindowsDefault)};

  // Lies exactly over `options_`; `ShowPage` shows at most one of the two.
  ui::Panel connections_{choice_page_, {.at = options_.bounds()}};
  ui::Label connections_heading_{
      connections_,
      {.at = ui::Px(0, 0, 808, 16), .text = Text::AvailableConnectionTypes, .font = ui::kBoldFont}};
  std::deque<controls::LinkLabel> connection_links_;
  // Marks the manual mode on the connection page.
  ui::Picture manual_mark_{connections_,
                           {.at = ui::Px(788, 0, 20, 20), .picture = art::net_tuner::kEditing}};

  ManualPage manual_page_{*this, kPage, choices_};
  // Shares the left corner of the footer with `back_`, so `ShowPage` must not show both at once.
  controls::LinkLabel ResetCounterL_{*this,
                                     {.at = ui::Px(16, 451, 160, 16),
                                      .text = Text::WindowsDefault,
                                      .font = {.underline = true},
                                      .color = ui::kAccent,
                                      .auto_size = true,
                                      .tooltip = L"Restore the the default settings"}};
  // Surrounds the link: it starts 6 pixels to the left and, being 12 wider, ends 6 pixels to the
  // right. A link 90 pixels wide gives a stop of 102. The width is read from the finished link, so
  // the link has to be declared first.
  controls::KeyboardStop reset_stop_{
      *this,
      {.at = ui::Px(10, 446, ui::ToPixels(ResetCounterL_.bounds().width) + 12, 24),
       .text = Text::WindowsDefault}};
  OlderButton back_{*this, FooterButton(ui::Px(16, 444, 96, 28), Text::Back)};
  // Where the automatic mode offers its apply, on the connection page; the manual page has its own,
  // of the same kind.
  OlderButton auto_apply_{*this, FooterButton(footer_.ButtonAt(104, 128), Text::AutoOptimize)};
  // Bounds are in twips, so the pixel offsets are converted. The mark is 20 pixels wide and starts
  // 28 to the left of the button, which leaves a gap of 8.
  ui::Picture ready_mark_{
      *this,
      {.at = {auto_apply_.bounds().left - ui::ToTwips(28),
              auto_apply_.bounds().top + ui::ToTwips(4), ui::ToTwips(20), ui::ToTwips(20)},
       .picture = art::net_tuner::kReady}};
  OlderButton OptSystemCB_{*this, FooterButton(footer_.ButtonAt(104, 128), Text::AutoOptimize)};
  OlderButton ok_{*this, FooterButton(footer_.ButtonAt(0), L"OK")};
  OlderButton minimize_{*this, TitleButton(ui::Px(772, 8, 28, 22), L"-")};
  OlderButton end_{*this, TitleButton(ui::Px(804, 8, 28, 22), L"X")};
};

}  // namespace netlift
