// The cursors that the MousePointer numbers stand for.
#pragma once

#include <windows.h>

#include <ocidl.h>

namespace imgctl {

bool IsMousePointer(short number);

// Null leaves the cursor to the container. `icon` counts for the custom pointer.
HCURSOR CursorFor(short number, IPictureDisp* icon);

}  // namespace imgctl
