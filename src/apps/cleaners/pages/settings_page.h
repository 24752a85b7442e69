// The four tabs of settings. Every change takes effect at once.
#pragma once

#include <memory>

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/frame/option_lists.h"
#include "ui/buttons.h"
#include "ui/container.h"
#include "ui/image_list.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "ui/list_view.h"

namespace cleaners {

// A tab on which the user adds texts to a stored list and removes them.
class ListTab : public ui::Panel {
 public:
  ListTab(ui::Container& parent, ui::Box at, const ui::Caption& title,
          const ui::Caption& remove_caption, StoredList& list, ButtonKind buttons);

  void Update() { entries_.SetItems(list_.items()); }

 private:
  void Add();
  void Remove();

  StoredList& list_;
  ui::Label title_;
  ui::Edit entry_;
  std::unique_ptr<ui::DrawnControl> add_;
  ui::ListBox entries_;
  std::unique_ptr<ui::DrawnControl> remove_;
};

class SettingsPage : public ui::Panel {
 public:
  SettingsPage(ui::Container& parent, ui::Box at, OptionLists& options);

  // Catches up with the options, which a scan reloads.
  void Update();

  bool zero_size_files() const { return zero_size_.checked(); }
  // These two last only as long as the program.
  bool recycle() const { return recycle_.checked(); }
  bool confirm_each_file() const { return confirm_.checked(); }

  ui::Event<>& Ok = ok_.Click;

 private:
  ui::Box TabArea() const;
  void SetUpCatalogue();
  void ShowTab();

  OptionLists& options_;
  ui::ImageList images_;
  ui::TabStrip tabs_;

  ui::Panel types_tab_;
  ui::Label types_title_;
  ui::CheckBox all_;
  ui::ListView catalogue_;
  ui::CheckBox zero_size_;
  // The shortcut cleaner's list has these below it in place of the box above it.
  SkinButton tick_all_;
  SkinButton untick_all_;

  ListTab patterns_tab_;
  ListTab exceptions_tab_;

  ui::Panel other_tab_;
  ui::Label other_title_;
  ui::Frame deleting_;
  ui::OptionButton recycle_;
  ui::OptionButton permanent_;
  ui::CheckBox confirm_;

  SkinButton ok_;
};

}  // namespace cleaners
