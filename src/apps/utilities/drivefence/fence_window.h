// The window of drivefence.
#pragma once

#include <deque>
#include <optional>

#include "apps/utilities/drivefence/drive_policy.h"
#include "common/language.h"
#include "common/suite.h"
#include "controls/link_label/link_label.h"
#include "controls/push_button.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace utilities {

class FenceWindow : public ui::Form {
 public:
  FenceWindow();

 private:
  using Text = common::Text;
  using Button = controls::PushButton;

  // Choosing one of these writes a policy at once, so the arrow keys only move the focus.
  class LockOption : public ui::OptionButton {
   public:
    using OptionButton::OptionButton;
    ui::Event<> ArrowPressed;

   private:
    void OnKeyDown(ui::Key& key) override;
  };

  static constexpr ui::Box kPage = ui::Px(16, 72, 644, 232);

  static controls::LinkLabel::Args Link(ui::Box at, Text text) {
    return {.at = at,
            .text = text,
            .font = {.points = 9.75f},
            .color = ui::kAccent,
            .auto_size = true,
            .focus_ring = ui::kAccent};
  }

  static std::deque<Button> MakeToggles(ui::Container& page);
  void ShowStartPage();
  void ShowDrivesPage(Fence fence);
  void SetDrivesPageVisible(bool visible);
  uint32_t PressedMask() const;
  void Lock(bool locked);

  Fence fence_ = Fence::kHide;
  std::optional<bool> locked_;  // What was last written from this window.

  ui::HeaderBand header_{*this,
                         {.title = Text::DrivefenceTitle, .subtitle = Text::DrivefenceDescription}};
  ui::Footer footer_{*this};

  ui::Panel start_page_{*this, {.at = kPage}};
  ui::Label heading_{
      start_page_,
      {.at = ui::Px(0, 16, 644, 22), .text = Text::DrivefenceHeading, .font = ui::kHeadingFont}};
  ui::Label introduction_{
      start_page_,
      {.at = ui::Px(0, 40, 644, 28), .text = Text::DrivefenceIntroduction, .color = ui::kMutedInk}};
  controls::LinkLabel hide_{start_page_, Link(ui::Px(0, 84, 644, 18), Text::HideDrives)};
  ui::Label hide_description_{
      start_page_,
      {.at = ui::Px(0, 106, 644, 32), .text = Text::HideDrivesDescription, .color = ui::kMutedInk}};
  controls::LinkLabel restrict_{start_page_, Link(ui::Px(0, 150, 644, 18), Text::RestrictDrives)};
  ui::Label restrict_description_{start_page_,
                                  {.at = ui::Px(0, 172, 644, 32),
                                   .text = Text::RestrictDrivesDescription,
                                   .color = ui::kMutedInk}};

  ui::Panel drives_page_{*this, {.at = kPage}};
  ui::Label drives_heading_{drives_page_, {.at = heading_.bounds(), .font = ui::kHeadingFont}};
  ui::Label drives_description_{drives_page_,
                                {.at = introduction_.bounds(), .color = ui::kMutedInk}};
  std::deque<Button> toggles_ = MakeToggles(drives_page_);
  Button release_all_{drives_page_, {.at = ui::Px(380, 188, 128, 28)}};
  Button fence_selected_{drives_page_, {.at = ui::Px(516, 188, 128, 28), .primary = true}};

  ui::Shape rule_{*this, {.at = ui::Px(16, 304, 644, 1), .fill = ui::kRuleGray}};
  LockOption lock_{*this, {.at = ui::Px(32, 319, 360, 22), .text = Text::LockRegistryTools}};
  LockOption unlock_{*this, {.at = ui::Px(32, 343, 360, 22), .text = Text::UnlockRegistryTools}};

  Button back_{*this, {.at = footer_.ButtonAt(104), .text = Text::Back}};
  Button exit_{*this, {.at = footer_.ButtonAt(0), .text = Text::Exit}};
  ui::Label product_{*this,
                     {.at = ui::Px(16, 392, 200, 28),
                      .text = common::kSuiteName,
                      .color = ui::kMutedInk,
                      .middle = true}};
};

}  // namespace utilities
