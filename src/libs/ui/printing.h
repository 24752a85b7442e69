// Plain text on the default printer.
#pragma once

#include <string>
#include <vector>

#include "ui/font.h"
#include "win/status.h"

namespace ui {

// From the corner of the printable area, on as many pages as it takes. Lines are not wrapped.
win::Status PrintLines(const std::wstring& document, const std::vector<std::wstring>& lines,
                       const Font& font);

}  // namespace ui
