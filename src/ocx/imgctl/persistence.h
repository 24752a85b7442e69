// The keys under which a container stores an image control.
#pragma once

#include <windows.h>

#include "ocx/imgctl/caption.h"
#include "ocx/imgctl/picture_view.h"
#include "ocx/server/properties.h"

namespace imgctl {

// What the control offers to the mouse.
struct PointerSettings {
  short pointer = 0;
  win::ComPtr<IPictureDisp> icon;
  short drop_mode = lcDropNone;
};

void ReadControl(const ocx::PropertyReader& bag, IFontDisp* ambient_font, PictureView& view,
                 PointerSettings& pointer, Caption& caption);
void WriteControl(ocx::PropertyWriter& bag, IFontDisp* ambient_font, const PictureView& view,
                  const PointerSettings& pointer, const Caption& caption);

}  // namespace imgctl
