// The box for the search text, whose list is the search history.
#pragma once

#include <string>

#include "apps/file-tools/engine/history.h"
#include "ui/inputs.h"

namespace file_tools {

class HistoryBox : public ui::ComboBox {
 public:
  HistoryBox(ui::Container& parent, const ui::Box& at)
      : ComboBox(parent, {.at = at, .editable = true}) {
    SetItems(history_.entries());
  }

  // Adds a text to the history, and shows it.
  void Remember(const std::wstring& text) {
    history_.Remember(text);
    SetItems(history_.entries());
    SetText(text);
  }

 private:
  SearchHistory history_;
};

}  // namespace file_tools
