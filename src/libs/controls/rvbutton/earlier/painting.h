// The style table and the layout of the earlier push button.
#pragma once

#include "controls/rvbutton/earlier/style.h"
#include "controls/rvbutton/style_row.h"

namespace controls::earlier {

// An unknown style has no face.
const faces::StyleRow& RowOf(Style style);

// Picture and caption at rest. The picture's box is a square of its height, at most 48 pixels.
faces::ContentLayout LayOut(faces::LayoutInput in);

}  // namespace controls::earlier
