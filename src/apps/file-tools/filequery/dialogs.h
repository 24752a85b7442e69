// filequery's two small windows: the size limits, and the meaning of the search symbols.
#pragma once

#include "apps/file-tools/engine/query.h"
#include "apps/file-tools/widgets/size_limit_row.h"
#include "controls/push_button.h"
#include "ui/form.h"
#include "ui/look.h"

namespace file_tools {

// A limit is in force as soon as it is changed.
class SizeLimitsWindow : public ui::Form {
 public:
  explicit SizeLimitsWindow(const ui::Form& owner);

  SizeLimits limits() const { return {smallest_.limit(), largest_.limit()}; }

 private:
  ui::HeaderBand header_;
  ui::Footer footer_;
  SizeLimitRow smallest_;
  SizeLimitRow largest_;
  ui::Label note_;
  controls::PushButton ok_;
};

class SymbolsWindow : public ui::Form {
 public:
  explicit SymbolsWindow(const ui::Form& owner);

 private:
  ui::HeaderBand header_;
  ui::Footer footer_;
  ui::Edit symbols_;
  controls::PushButton ok_;
};

}  // namespace file_tools
