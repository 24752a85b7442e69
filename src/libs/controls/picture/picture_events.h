// The numbers of the image control's events: imgctl.ocx raises them and lucPicture handles them.
#pragma once

#include <windows.h>

namespace controls::picture {

enum Event : DISPID {
  kClick = 1,
  kDblClick,
  kMouseExit,
  kMouseEnter,
  kMouseUp,
  kMouseMove,
  kMouseDown,
  kKeyDown,
  kKeyPress,
  kKeyUp,
  kOleDragDrop,
  kOleDragOver,
  kFadeTerminated,
};

}  // namespace controls::picture
