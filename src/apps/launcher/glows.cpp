#include "apps/launcher/glows.h"

namespace launcher {

void ShowPressed(controls::lucPicture& button) {
  button.OffsetImage(2, 2);
  button.SetIntensityOffset(-10);
}

void ShowReleased(controls::lucPicture& button, int brightness) {
  button.OffsetImage(0, 0);
  button.SetIntensityOffset(brightness);
}

Glow::Glow(ui::Container& parent, ui::Box at, ui::Asset picture, std::wstring name)
    : lucPicture(parent, {.at = at,
                          .picture = picture,
                          .scale = controls::lcStretch,
                          .opacity = 0,
                          .name = std::move(name)}) {}

Glow& Glows::Add(ui::Box at, ui::Asset picture, std::wstring name) {
  Glow& glow = glows_.emplace_back(window_, at, picture, std::move(name));
  glow.MouseEnter = [this, &glow] {
    if (lit_last_) lit_last_->Dim();
    lit_last_ = &glow;
    glow.Light();
    glow.Hovered(true);
  };
  glow.MouseExit = [&glow] {
    glow.Dim();
    glow.Hovered(false);
  };
  return glow;
}

void Glows::PutOutAll() {
  for (Glow& glow : glows_) glow.PutOut();
}

}  // namespace launcher
