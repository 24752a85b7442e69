// The shortcut cleaner's pages beside its three steps, and the bar of buttons that opens them.
// The bar is hidden: the program as shipped is only the three steps.
#pragma once

#include <deque>

#include "apps/cleaners/frame/buttons.h"
#include "apps/cleaners/pages/settings_page.h"
#include "apps/cleaners/pages/side_pages.h"
#include "apps/cleaners/pages/status_page.h"
#include "controls/push_button.h"
#include "ui/look.h"

namespace cleaners {

class SideBar : public ui::Panel {
 public:
  enum class Place {
    kWelcome,
    kStatus,
    kScan,
    kResults,
    kSettings,
    kScanChoice,
    kAbout,
    kHelp,
    kExit
  };

  // At the left of the footer.
  SideBar(ui::Container& parent, const ui::Footer& footer);

  ui::Event<Place> Chosen;

 private:
  std::deque<controls::PushButton> buttons_;
};

class WelcomePage : public ui::Panel {
 public:
  WelcomePage(ui::Container& parent, ui::Box at);

  ui::Event<>& Next = next_.Click;
  ui::Event<>& Exit = exit_.Click;

 private:
  ui::Box ButtonAt(int place) const;

  ui::Label heading_;
  ui::Label text_;
  controls::PushButton exit_;
  SkinButton next_;
};

struct SidePages {
  SidePages(ui::Container& parent, ui::Box at, OptionLists& options);

  WelcomePage welcome;
  StatusPage status;
  SettingsPage settings;
  ScanChoicePage choice;
  AboutPage about;
};

}  // namespace cleaners
