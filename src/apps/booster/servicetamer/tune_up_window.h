// servicetamer's main window: the ways into the tune-up, and the rescue center.
#pragma once

#include <memory>

#include "apps/booster/turbo/turbo_window.h"
#include "ui/inputs.h"

namespace booster {

// One way to tune: a tile, a button and what it does.
class OptionCard {
 public:
  OptionCard(ui::Container& parent, int index, ui::Asset tile, Text button, Text description);

  PushButton& button() { return button_; }

 private:
  ui::Shape card_;
  ui::Picture tile_;
  ui::Label description_;
  PushButton button_;
};

// Asks for the name under which a manual tune-up is saved.
class ProfileNameBox : public ui::Panel {
 public:
  ProfileNameBox(ui::Form& parent, const ui::Box& at);

  void FocusName() { name_.Focus(); }

  ui::Event<const std::wstring&> Accepted;
  ui::Event<> Cancelled;

 private:
  void Confirm();

  ui::Shape card_;
  ui::Picture tile_;
  ui::Label heading_;
  ui::Label prompt_;
  ui::Edit name_;
  PushButton ok_;
  PushButton cancel_;
};

class TuneUpWindow : public ui::Form {
 public:
  TuneUpWindow();

 private:
  void ShowTurboForm(TurboWindow::Opening opening, const std::wstring& profile_name = {});
  void ShowNameBox(bool show);
  void OnClosing(bool& refuse);

  WorkGuard work_;
  ui::HeaderBand header_;
  ui::Footer footer_{*this};
  ui::Label title_;
  ui::Label description_;
  ui::Panel options_;
  ui::Label heading_;
  OptionCard turbo_;
  OptionCard manual_;
  OptionCard profiles_;
  ProfileNameBox name_box_;
  PushButton rescue_;
  LikeLink like_{*this};
  PushButton ok_{*this, {.at = footer_.ButtonAt(0), .text = Text::Ok}};
  std::unique_ptr<TurboWindow> turbo_window_;
};

}  // namespace booster
