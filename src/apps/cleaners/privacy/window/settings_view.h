// The page of categories and sub-options. Each click is stored at once.
#pragma once

#include <deque>

#include "apps/cleaners/privacy/engine/options.h"
#include "apps/cleaners/privacy/window/style.h"
#include "common/language.h"
#include "controls/check_box/kq_checkbox.h"
#include "ui/buttons.h"
#include "ui/container.h"
#include "ui/look.h"

namespace privacy {

class SettingsView : public ui::Panel {
 public:
  SettingsView(ui::Container& parent, Options& options);

  void Open();

  ui::Event<> Done;

 private:
  struct Choice {
    Option option;
    ui::Caption caption;
  };

  void AddCategory(const Choice& choice, int top);
  void AddSubOptions(std::initializer_list<Choice> choices, int top);

  Options& options_;
  ui::Label title_;
  std::deque<ui::CheckBox> categories_;
  std::deque<controls::kq_checkbox> switches_;
  std::deque<ui::CheckBox> sub_options_;
  std::optional<controls::current::rvbutton> ok_;  // Made last, to be last in the tab order.
};

}  // namespace privacy
