// The style table and the layout of the older push button.
#pragma once

#include "controls/rvbutton/older/style.h"
#include "controls/rvbutton/style_row.h"

namespace controls::older {

// An unknown style has no face.
const faces::StyleRow& RowOf(Style style);

// Picture and caption at rest. A picture that would not fit gets a smaller box.
faces::ContentLayout LayOut(const faces::LayoutInput& in);

}  // namespace controls::older
