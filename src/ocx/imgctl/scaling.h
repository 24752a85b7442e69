// The size at which a picture is drawn in a box.
#pragma once

#include <windows.h>

namespace imgctl {

int Diagonal(SIZE size);

// `method` is any lcScaleMethod but lcLockScale. A `rotated` picture has to fit at every angle.
SIZE ScaledSize(SIZE picture, SIZE box, LONG method, bool rotated);

}  // namespace imgctl
