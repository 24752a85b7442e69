// filequery's two small windows: the size limits, and the meaning of the search symbols. Neither
// has a title bar.
#pragma once

#include "apps/file-tools/engine/query.h"
#include "apps/file-tools/widgets/flat_button.h"
#include "apps/file-tools/widgets/size_limit_row.h"
#include "ui/form.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace file_tools {

// A limit is in force as soon as it is changed.
class SizeLimitsWindow : public ui::Form {
 public:
  explicit SizeLimitsWindow(const ui::Form& owner);

  SizeLimits limits() const { return {smallest_.limit(), largest_.limit()}; }

 private:
  ui::Shape outline_;
  ui::Panel sizes_;
  ui::Shape heading_band_;
  ui::Label heading_;
  ui::Label prompt_;
  SizeLimitRow smallest_;
  SizeLimitRow largest_;
  ui::Label note_;
  FlatButton ok_;
};

class SymbolsWindow : public ui::Form {
 public:
  explicit SymbolsWindow(const ui::Form& owner);

 private:
  ui::Shape outline_;
  ui::Label title_;
  ui::Edit symbols_;
  FlatButton ok_;
};

}  // namespace file_tools
