// bulkfinder's options: the smallest size that the next search reports.
#pragma once

#include <cstdint>

#include "apps/file-tools/widgets/close_mark.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/size_limit_row.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace file_tools {

class MinimumSizeWindow : public ui::Form {
 public:
  explicit MinimumSizeWindow(const ui::Caption& title);

  // In bytes; 0 for none.
  uint64_t minimum() const { return minimum_; }

  // The "X" of this window ends the whole program.
  ui::Event<> ExitClick;

 private:
  void ShowBytes();
  void TakeMinimum();

  uint64_t minimum_ = 0;

  ui::Shape outline_;
  ui::Shape band_;
  ui::Label title_;
  CloseMark exit_;
  ui::Panel page_;
  ui::Panel sizes_;
  ui::Shape heading_band_;
  ui::Label heading_;
  ui::Label prompt_;
  SizeLimitRow row_;
  ui::Edit bytes_;
  ui::Label note_;
  FlatButton next_;
};

}  // namespace file_tools
