// The "Like it" page, which invites the user to rate and share the suite, and its mail page.
#pragma once

#include <windows.h>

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

}  // namespace common
