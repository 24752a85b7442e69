// The "Like it" page, which invites the user to rate and share the suite, and its mail page.
#pragma once

#include <windows.h>

#include <memory>

#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "ui/picture.h"

namespace common {

struct ShareLook {
  bool title_bar = true;  // else a heading and a close mark in the band
  bool translucent_share_page = false;
  bool translucent_mail_page = false;
};

// playlift, servicetamer, tracewipe
inline constexpr ShareLook kOpaqueShare{};
// hivescrub, junkwipe
inline constexpr ShareLook kTranslucentShare{.translucent_share_page = true,
                                             .translucent_mail_page = true};
// tracewipe-quiet
inline constexpr ShareLook kBareShare{.title_bar = false, .translucent_mail_page = true};

// Modal.
void ShowShareWindow(HWND owner, const ShareLook& look = kOpaqueShare);

// The "Like it" picture and link that open the share window. Each window gives its own place and
// look.
struct LikeLook {
  ui::Box picture_at;
  ui::Box text_at;
  ui::Asset picture;
  ui::Font font = {};
  COLORREF color = ui::kAccent;
  bool auto_size = false;
  // The picture is the image control where a window's design names it.
  bool image_control = false;
  bool visible = true;
  unsigned anchor = ui::kTopLeft;
};
ui::Picture::Args LikePicture(const LikeLook& look);
controls::LinkLabel::Args LikeText(const LikeLook& look);

// Its ring, in the text's colour, takes the focus in the order in which the link is made.
class LikeLink {
 public:
  // Clicking opens the share window over the parent's form, in `share`'s look.
  LikeLink(ui::Container& parent, const LikeLook& look, const ShareLook& share = kOpaqueShare);

  void SetVisible(bool visible);

  // Raised by the picture, the link, Enter and Space. Replace it to open the share window
  // elsewhere.
  ui::Event<> Click;

 private:
  std::unique_ptr<ui::Element> picture_;
  controls::LinkLabel text_;
  controls::KeyboardStop stop_;
};

}  // namespace common
