// The buttons of the main window that neither build puts on show. They answer to messages.
#pragma once

#include <deque>
#include <string_view>

#include "apps/registry-cleaner/windows/style.h"
#include "controls/facet_button/facet_button.h"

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
    kBack,
    kHelp,
    kUpdates,
    kLanguage,
    kClose,
    kMinimize,
  };

  explicit HiddenButtons(ui::Form& form);

  controls::FacetButton& operator[](Id id) { return buttons_[static_cast<size_t>(id)]; }

  // Takes the texts from the language table, which was loaded from `language_file`.
  void Relabel(std::wstring_view language_file);
  // Adds the first page's two further buttons to the window.
  void ShowFirstPage();

 private:
  std::deque<controls::FacetButton> buttons_;
};

}  // namespace registry_cleaner
