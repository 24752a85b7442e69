// A window's size as its design gives it, frame included, under any title bar.
#pragma once

#include <windows.h>

#include "support/driver.h"

namespace support {

// In twips, frame included, whatever the frame's size: the client takes what the frame leaves.
void ExpectWindowSize(const Window& window, int width, int height);

// `part`, a control or windowless item of `window`, lies whole inside its client.
void ExpectInsideClient(const Window& window, const Window& part);

// A title bar 9 pixels taller than usual, for the programs started meanwhile.
class TallerCaption {
 public:
  TallerCaption();
  TallerCaption(const TallerCaption&) = delete;
  ~TallerCaption();

  // What the client of a window of that height is left with.
  static int ClientHeight(int height);

 private:
  NONCLIENTMETRICSW usual_{.cbSize = sizeof usual_};
};

}  // namespace support
