// Lays out and draws the caption and the picture of a skinButton.
#pragma once

#include <windows.h>

#include <string>

#include "controls/draw/canvas.h"
#include "controls/skin_button/skin_look.h"
#include "imaging/pixels.h"

namespace controls::skin {

enum class State { kUp, kDown, kDisabled };

// Everything that one paint depends on. The font is the one that the canvas holds.
struct Scene {
  Look look = {};
  Colors colors = {};
  State state = State::kUp;
  bool hovering = false;
  bool focused = false;
  bool is_default = false;
  std::wstring caption = {};
  imaging::ConstPixelView picture = {};
  imaging::ConstPixelView picture_over = {};  // cut to the size of `picture`
};

struct Layout {
  RECT caption;
  POINT picture;
};

// `text` is the caption's size when wrapped to the room that the picture leaves.
Layout PlaceContent(SIZE button, SIZE text, SIZE picture, PicturePosition position,
                    bool blank_caption);

class Content {
 public:
  Content(draw::Canvas& canvas, const Scene& scene);

  const RECT& caption_rect() const { return layout_.caption; }
  void DrawCaption();
  void DrawPicture();

 private:
  enum class Ink { kColors, kGrey, kBlended, kSilhouette, kDarkSilhouette };

  Layout LayoutCaption();
  void Write(int shift, COLORREF color);
  void DrawDisabledCaption();
  void DrawCaptionEffect(int shift);
  void DrawPictureEffect(int shift, imaging::ConstPixelView picture);
  void DrawUpPicture();
  void DrawDownPicture();
  void DrawDisabledPicture();
  void BlitPicture(imaging::ConstPixelView picture, int shift, Ink ink, COLORREF color = 0);
  template <class F>
  void DrawEffectCopies(COLORREF base, int shift, F draw_copy);

  draw::Canvas& canvas_;
  const Scene& scene_;
  const Colors& colors_;
  const ButtonType type_;
  const Layout layout_;
};

}  // namespace controls::skin
