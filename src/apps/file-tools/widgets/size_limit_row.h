// One size limit of an options window: a check box, a number with its arrows, and a unit.
#pragma once

#include <cstdint>
#include <optional>

#include "ui/buttons.h"
#include "ui/inputs.h"

namespace file_tools {

// For a number box's Change: an emptied box shows "0", which the next digit replaces.
void ZeroIfEmpty(ui::Edit& box);

class SizeLimitRow {
 public:
  enum Unit { kByte, kKilobyte, kMegabyte, kGigabyte };

  struct Args {
    int left = 0;  // Twips, of the check box.
    int top = 0;
    int caption_width = 0;
    ui::Caption text;
    int number = 0;
    Unit unit = kMegabyte;
    // Where a window lays the number and the unit off the check box's line.
    std::optional<int> number_top;
    int number_height = 330;
    std::optional<int> unit_top;
  };

  SizeLimitRow(ui::Container& parent, const Args& args);

  bool ticked() const { return tick_.checked(); }
  // The number times the unit.
  uint64_t bytes() const;
  // 0 unless the row is ticked.
  uint64_t limit() const { return ticked() ? bytes() : 0; }

  ui::Event<> Toggled;
  ui::Event<> BytesChanged;

 private:
  void KeepInBounds();

  ui::CheckBox tick_;
  ui::Edit number_;
  ui::UpDown arrows_;
  ui::ComboBox unit_;
};

}  // namespace file_tools
