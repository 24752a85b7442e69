// The image control of imgctl.ocx: a windowless picture that fades, turns, brightens and follows
// the pointer. For a picture that only has to be seen, ui::Picture is enough.
//
//   controls::lucPicture glow_{*this, {.at = {7080, 4080, 3735, 2295}, .picture = art::kGlow,
//                                      .scale = controls::lcStretch, .opacity = 0}};
#pragma once

#include <optional>
#include <string>

#include "ui/activex.h"
#include "ui/paint.h"

namespace controls {

enum lcScaleMethod { lcScaled, lcStretch, lcScaleDownOnly, lcActualSize };
// Which points belong to the control: all, or those of the picture's bounding box, of its outline
// with the holes filled, or of its exact shape.
enum lcHitTestStyle { lcEntireControl, lcBoundingRgn, lcEnclosedRgn, lcShapedRgn };

// Raises the element's Click (for every button), DoubleClick, MouseDown, MouseMove, MouseUp,
// MouseEnter and MouseLeave. The second press of a double click is no Click. The pointer leaves at
// once for another image control, and otherwise within 100 ms; an item that lies on the picture
// does not make it leave.
class lucPicture : public ui::ActiveXItem {
 public:
  struct Shadow {
    COLORREF color = ui::Rgb(0x404040);
    int depth = 2;  // Pixels of blur, up to 10.
    int x = 2;
    int y = 2;
    int opacity = 50;
  };

  struct Args {
    ui::Box at;
    ui::Asset picture;
    lcScaleMethod scale = lcScaled;
    int opacity = 100;
    bool rotate_enabled = false;  // The picture is then scaled so that its diagonal fits.
    bool auto_size = false;
    lcHitTestStyle hit_test = lcEntireControl;
    std::optional<Shadow> shadow;
    std::wstring name;
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  lucPicture(ui::Container& parent, const Args& args);

  // Both leave the control empty, and give false, when there is no picture to take.
  bool SetPicture(ui::Asset picture);
  bool SetIcon(HICON icon);  // Shows a copy.

  // Percent, modulo 100 but for 100 itself; at 0 nothing shows.
  int Opacity() const;
  void SetOpacity(int percent);
  // Replaces a running fade. The target is limited to 0 to 100.
  void FadeInOut(int final_opacity, int step_percent = 10, int interval_ms = 30);

  // Degrees clockwise, modulo 360.
  int Rotation() const;
  void SetRotation(int degrees);

  // Added brightness, from -100 to 100 percent.
  int IntensityOffset() const;
  void SetIntensityOffset(int percent);

  // Draws the picture this many pixels from its place, as a pressed button is.
  void OffsetImage(int x, int y);
  bool isMouseOver() const;
  // For a handler of Click or DoubleClick: ui::kLeftButton or one of the others.
  int clicked_button() const { return clicked_button_; }

  ui::Event<>& MouseExit = MouseLeave;
  ui::Event<int> FadeTerminated;  // With the opacity reached.

 protected:
  void OnEvent(DISPID event, const ui::ActiveXArguments& arguments) override;
  void OnEnabledChanged() override;

 private:
  bool ClearUnless(bool loaded);

  int clicked_button_ = ui::kNoButton;
};

}  // namespace controls
