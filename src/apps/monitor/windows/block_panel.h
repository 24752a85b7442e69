// The manager's page for typing a line of the block list.
#pragma once

#include "apps/monitor/engine/entry.h"
#include "apps/monitor/windows/parts.h"
#include "ui/inputs.h"

namespace monitor {

class BlockPanel : public ui::Panel {
 public:
  // Starts hidden.
  BlockPanel(ui::Container& parent, const ui::Box& at);

  void FocusName() { name_.Focus(); }

  // With the typed entry, or null after Cancel.
  ui::Event<const Entry*> Finished;

 private:
  void Submit();

  ui::Label root_label_{*this, {.at = Px(24, 24, 96, 16), .text = L"Registry Key:"}};
  ui::ComboBox root_{*this,
                     {.at = Px(124, 20, 120, 22), .items = {L"HKLM", L"HKCU"}, .selected = 0}};
  ui::Label name_label_{*this, {.at = Px(24, 60, 96, 16), .text = L"Name:"}};
  ui::Edit name_{*this, {.at = Px(124, 56, 620, 22)}};
  ui::Label path_label_{*this, {.at = Px(24, 96, 96, 16), .text = L"Path:"}};
  ui::Edit path_{*this, {.at = Px(124, 92, 620, 22)}};
  Button add_{*this, {.at = Px(544, 132, 96, 28), .text = L"Add"}};
  Button cancel_{*this, {.at = Px(648, 132, 96, 28), .text = L"Cancel"}};
};

}  // namespace monitor
