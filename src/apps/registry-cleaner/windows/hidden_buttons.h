// The buttons of the main window that neither build puts on show, and the scan-type page's Back
// link. They answer to messages. Help lies beyond the window's edge, where the pointer cannot reach
// it, and comes into sight while it has the keyboard's focus.
#pragma once

#include <deque>
#include <string_view>

#include "apps/registry-cleaner/windows/style.h"
#include "controls/facet_button/facet_button.h"
#include "controls/link_label/link_label.h"

namespace registry_cleaner {

class HiddenButtons {
 public:
  enum class Id {
    kScan,
    kScanOptions,
    kSettings,
    kSchedule,
    kAbout,
    kSpeedUp,
    kAdvancedTools,
    kQuickScan,
    kFullScan,
    kCustomScan,
    kHelp,
    kUpdates,
    kLanguage,
    kClose,
    kMinimize,
  };

  explicit HiddenButtons(ui::Form& form);

  controls::FacetButton& operator[](Id id) { return buttons_[static_cast<size_t>(id)]; }
  controls::LinkLabel& back() { return back_; }

  // Takes the texts from the language table, which was loaded from `language_file`.
  void Relabel(std::wstring_view language_file);
  // Adds the first page's two further buttons to the window.
  void ShowFirstPage();

 private:
  std::deque<controls::FacetButton> buttons_;
  controls::LinkLabel back_;
};

}  // namespace registry_cleaner
