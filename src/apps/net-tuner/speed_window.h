// The window of netlift.
#pragma once

#include <deque>
#include <functional>

#include "apps/net-tuner/manual_page.h"
#include "art/net-tuner.h"
#include "art/tools.h"
#include "common/suite.h"
#include "controls/choice_card.h"
#include "controls/keyboard_stop.h"
#include "controls/push_button.h"
#include "ui/form.h"

namespace netlift {

class RegVorlen_SpeedSystemForm : public ui::Form {
 public:
  RegVorlen_SpeedSystemForm();

 private:
  using Text = common::Text;
  using Button = controls::PushButton;
  using Card = controls::ChoiceCard;

  enum class Mode { kAutomatic, kManual };
  // kReady is the connection page of the automatic mode, once a type has been chosen.
  enum class Page { kChoice, kConnection, kReady, kManual };

  // Inside the window's outline.
  static constexpr ui::Box kPage = ui::Px(1, 72, 838, 360);

  void AddConnectionCards();
  void ShowPage(Page page);
  void ChooseMode(Mode mode);
  void ChooseConnection(Connection connection, Card& card);
  void Reset();
  void Apply(const std::function<win::Status()>& write);
  void OfferRestart();

  Choices choices_ = StartingChoices();
  Mode mode_ = Mode::kAutomatic;
  bool applied_ = false;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kNetlift,
                          .title = common::kSuiteName,
                          .subtitle = L"netlift",
                          .reserved = 80}};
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

  ui::Panel options_{choice_page_, {.at = ui::Px(15, 84, 808, 264)}};
  ui::Label prompt_{
      options_, {.at = ui::Px(0, 0, 808, 16), .text = Text::ChooseAnOption, .font = ui::kBoldFont}};
  Card automatic_{
      options_,
      {.at = ui::Px(0, 26, 808, 72),
       .picture = art::net_tuner::kAutomatic,
       .text = Text::AdjustAutomatically,
       .description = L"Applies the recommended settings for your type of connection."}};
  Card manual_{options_,
               {.at = ui::Px(0, 106, 808, 72),
                .picture = art::net_tuner::kManual,
                .text = Text::EditManually,
                .description = L"Lets you review each setting before it is applied."}};
  Card reset_{options_,
              {.at = ui::Px(0, 186, 808, 72),
               .picture = art::net_tuner::kReset,
               .text = Text::ResetWindowsDefault,
               .description = L"Puts the default settings back."}};

  ui::Panel connections_{choice_page_, {.at = options_.bounds()}};
  ui::Label connections_heading_{
      connections_,
      {.at = ui::Px(0, 0, 808, 16), .text = Text::AvailableConnectionTypes, .font = ui::kBoldFont}};
  std::deque<Card> connection_cards_;
  ui::Picture next_step_picture_{connections_, {.at = ui::Px(0, 236, 20, 20)}};
  ui::Label next_step_{connections_,
                       {.at = ui::Px(28, 236, 780, 20), .font = ui::kLeadFont, .middle = true}};

  ManualPage manual_page_{*this, kPage, choices_};
  controls::LinkLabel ResetCounterL_{*this,
                                     {.at = ui::Px(16, 451, 160, 16),
                                      .text = Text::WindowsDefault,
                                      .font = {.underline = true},
                                      .color = ui::kAccent,
                                      .auto_size = true,
                                      .tooltip = L"Restore the the default settings"}};
  controls::KeyboardStop reset_stop_{
      *this,
      {.at = ui::Px(10, 446, ui::ToPixels(ResetCounterL_.bounds().width) + 12, 24),
       .text = Text::WindowsDefault}};
  Button back_{*this, {.at = ui::Px(16, 444, 96, 28), .text = Text::Back}};
  Button OptSystemCB_{
      *this, {.at = footer_.ButtonAt(104, 128), .text = Text::AutoOptimize, .primary = true}};
  Button ok_{*this, {.at = footer_.ButtonAt(0), .text = L"OK"}};
  Button minimize_{
      *this, {.at = ui::Px(772, 8, 28, 22), .text = L"-", .font = ui::kBoldFont, .primary = true}};
  Button end_{*this,
              {.at = ui::Px(804, 8, 28, 22), .text = L"X", .font = ui::kBoldFont, .primary = true}};
};

}  // namespace netlift
