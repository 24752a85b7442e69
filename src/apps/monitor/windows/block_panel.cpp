/*
 * Checks the typed name and path and passes them on as an Entry; the panel itself stores nothing.
 */
#include "apps/monitor/windows/block_panel.h"

#include "ui/dialogs.h"

namespace monitor {

BlockPanel::BlockPanel(ui::Container& parent, const ui::Box& at)
    : Panel(parent,
            {.at = at, .back = ui::kFooterGray, .border = ui::kRuleGray, .visible = false}) {
  add_.Click = [this] { Submit(); };
  cancel_.Click = [this] { Finished(nullptr); };
  form()->SetDefault(add_);
  form()->SetCancel(cancel_);
}

void BlockPanel::Submit() {
  const Entry entry{root_.selected() == 0 ? Place::kMachineKey32 : Place::kUserKey, name_.text(),
                    path_.text()};
  if (entry.name.empty() || entry.data.empty()) {
    return ui::ShowError(form(), Text::NameAndPathRequired, Text::BlockListTitle);
  }
  // The entry is a local, so the pointer is good only during this call, and handlers must copy
  // what they keep.
  Finished(&entry);
}

}  // namespace monitor
