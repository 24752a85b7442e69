/*
 * Takes pictures of the whole desktop or of one window's area and saves them as PNG files in
 * kShotsFolder. A window is first brought forward and given time to paint, then its area is
 * captured until two pictures in a row are equal. The pixels come from the screen, so whatever
 * covers the window is in the picture too.
 */
#include <algorithm>

#include "imaging/alpha_dib.h"
#include "support/driver/plumbing.h"
#include "support/sandbox.h"
#include "win/file.h"
#include "win/path.h"

namespace support {
namespace {

imaging::AlphaDib Capture(const RECT& area) {
  imaging::AlphaDib picture;
  if (!picture.InitializeDIB(area.right - area.left, area.bottom - area.top)) return picture;
  const HDC screen = GetDC(nullptr);
  BitBlt(imaging::AlphaDib::ScopedDC(picture).get(), 0, 0, picture.Width(), picture.Height(),
         screen, area.left, area.top, SRCCOPY);
  ReleaseDC(nullptr, screen);
  // Pixels copied from the screen carry no usable alpha, and the PNG could come out transparent
  // without this.
  picture.View().ForEach([](imaging::Pixel& pixel) { pixel |= imaging::kOpaque; });
  return picture;
}

// Painting reaches the screen a little later, so this waits for the area to stand still. One that
// is animated never does, and is taken as it is.
void SaveWhenStill(const RECT& area, std::wstring_view name) {
  constexpr int kMostLooks = 6;
  constexpr DWORD kBetweenLooksMs = 150;
  imaging::AlphaDib picture = Capture(area);
  for (int look = 0; look < kMostLooks; ++look) {
    (void)Eventually([] { return false; }, kBetweenLooksMs);
    // Puts the new capture in place and compares it with the one before. At most six rounds are
    // made, about 0.9 seconds of waiting.
    const auto before = std::exchange(picture, Capture(area)).GetDIBbits();
    if (before == picture.GetDIBbits()) break;
  }
  const auto png = picture.SaveToStream_PNG();
  if (!png || !win::RewriteFile(win::JoinPath(kShotsFolder, std::wstring(name) + L".png"), *png)) {
    driver::Fail("The screenshot could not be saved");
  }
}

}  // namespace

void ScreenshotOfDesktop(std::wstring_view name) {
  SaveWhenStill(Window(GetDesktopWindow()).Bounds(), name);
}

void Window::Screenshot(std::wstring_view name) const {
  constexpr DWORD kPaintMs = 3000;
  driver::BringToFront(window_);
  (void)Eventually([&] { return !GetUpdateRect(window_, nullptr, FALSE); }, kPaintMs);
  driver::PostAndSettle(window_, [] {});
  RECT area = Bounds();
  const RECT screen = Window(GetDesktopWindow()).Bounds();
  // Parts beyond the desktop's bounds have nothing to copy.
  IntersectRect(&area, &area, &screen);
  SaveWhenStill(area, name);
}

}  // namespace support
