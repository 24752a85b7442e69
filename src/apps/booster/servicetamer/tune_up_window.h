// servicetamer's main window: the ways into the tune-up, and the rescue center.
#pragma once

#include <memory>

#include "apps/booster/turbo/turbo_window.h"
#include "ui/buttons.h"
#include "ui/inputs.h"

namespace booster {

// One way to tune: a button and what it does.
class OptionRow {
 public:
  OptionRow(ui::Container& parent, int index, Text button, Text description);

  ToolbarButton& button() { return button_; }

 private:
  ui::Label description_;
  ToolbarButton button_;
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

  ui::Label heading_;
  ui::Label prompt_;
  ui::Edit name_;
  ToolbarButton ok_;
  ToolbarButton cancel_;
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
  ui::Label title_;
  ui::Label description_;
  ui::Panel options_;
  ui::Label heading_;
  OptionRow turbo_;
  OptionRow manual_;
  OptionRow profiles_;
  ProfileNameBox name_box_;
  ToolbarButton rescue_;
  LikeLink like_;
  // The XP-style button of an outside library, which here is the system's themed button.
  ui::Button ok_;
  std::unique_ptr<TurboWindow> turbo_window_;
};

}  // namespace booster
