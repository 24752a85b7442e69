// Keeps GDI+ started for as long as a top-level window lives. Pictures need not be told: they share
// whatever start is running.
#pragma once

#include <windows.h>

namespace imaging {

// 0: GDI+ is not kept.
using GdiToken = ULONG_PTR;

// The top-level window already has a keeper.
inline constexpr GdiToken kKeptElsewhere = static_cast<GdiToken>(-1);

// Gives the top-level window above `container` a hidden keeper window, which lets go of GDI+
// shortly after that window has been destroyed.
GdiToken ManageGDIToken(HWND container);

// True until every keeper has let go. Until then this code must not be unloaded.
bool GdiPlusKeepersAlive();

}  // namespace imaging
