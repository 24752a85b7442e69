// The page with a check box for every tweak.
#pragma once

#include <array>
#include <optional>

#include "apps/net-tuner/tuning.h"
#include "common/language.h"
#include "ui/buttons.h"
#include "ui/container.h"
#include "ui/inputs.h"
#include "ui/look.h"

namespace netlift {

class ManualPage : public ui::Panel {
 public:
  // Edits `choices` in place.
  ManualPage(ui::Container& parent, const ui::Box& at, Choices& choices);

  // After they have been changed from outside.
  void ShowChoices();

 private:
  using Text = common::Text;

  // Both controls are made late, by `AddColumn`, hence the optionals. `number` stays empty for a
  // tweak that takes none.
  struct Row {
    std::optional<ui::CheckBox> box;
    std::optional<ui::Edit> number;
  };

  // Makes the rows from `first` up to but not including `end`, and counts their height from
  // `first`.
  void AddColumn(ui::Container& frame, POINT corner, int width, Tweak first, Tweak end);
  void AddNumberField(ui::Container& frame, const ui::Box& at, Tweak tweak);

  // Belongs to the window, must outlive the page, and is what `Optimize` later writes.
  Choices& choices_;
  ui::Label introduction_{
      *this,
      {.at = ui::Px(15, 14, 808, 20), .text = Text::NetliftIntroduction, .font = ui::kLeadFont}};
  ui::Frame system_{*this, {.at = ui::Px(15, 44, 548, 302), .text = Text::SystemOptimize}};
  ui::Label recommended_{
      system_, {.at = ui::Px(12, 26, 256, 16), .text = Text::Recommended, .color = ui::kMutedInk}};
  ui::Frame network_{*this, {.at = ui::Px(571, 44, 252, 302), .text = Text::NetworkOptimize}};
  // Indexed by `Tweak`. The click handlers keep references into it, so its elements must stay
  // where they are.
  std::array<Row, kTweakCount> rows_;
};

}  // namespace netlift
