// The icon, name and version texts of the entry that is selected in the manager.
#pragma once

#include <deque>
#include <string>

#include "apps/monitor/engine/entry.h"
#include "apps/monitor/windows/parts.h"
#include "controls/picture/luc_picture.h"
#include "ui/inputs.h"

namespace monitor {

class DetailsPane : public ui::Panel {
 public:
  DetailsPane(ui::Container& parent, const ui::Box& at);

  // Null empties the pane.
  void Describe(const Entry* entry);
  const std::wstring& program() const { return program_; }

 private:
  std::wstring program_;
  controls::lucPicture icon_{*this, {.at = Px(12, 10, 32, 32), .scale = controls::lcScaleDownOnly}};
  ui::Label name_{*this,
                  {.at = Px(56, 10, 700, 32),
                   .font = ui::kTitleFont,
                   .color = RGB(255, 128, 0),
                   .middle = true,
                   .overflow = ui::Overflow::kEllipsis}};
  std::deque<ui::Label> labels_;
  std::deque<ui::Edit> fields_;
};

}  // namespace monitor
