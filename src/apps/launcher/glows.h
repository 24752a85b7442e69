// The looks of the picture buttons, and the glows that light up behind them and the tabs.
#pragma once

#include <deque>

#include "controls/picture/luc_picture.h"
#include "ui/container.h"

namespace launcher {

void ShowPressed(controls::lucPicture& button);
void ShowReleased(controls::lucPicture& button, int brightness = 0);

class Glow : public controls::lucPicture {
 public:
  Glow(ui::Container& parent, ui::Box at, ui::Asset picture, std::wstring name);

  void Light() { FadeInOut(100); }
  void Dim() { FadeInOut(0); }
  // At once, also in the middle of a fade.
  void PutOut() { FadeInOut(0, 100); }

  // The pointer has come onto the glow itself, or has left it.
  ui::Event<bool> Hovered;
};

// One glow of a window is lit by the pointer at a time.
class Glows {
 public:
  explicit Glows(ui::Container& window) : window_(window) {}

  Glow& Add(ui::Box at, ui::Asset picture, std::wstring name = {});
  void PutOutAll();

 private:
  ui::Container& window_;
  std::deque<Glow> glows_;
  Glow* lit_last_ = nullptr;
};

}  // namespace launcher
