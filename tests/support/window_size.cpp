#include "support/window_size.h"

#include <gtest/gtest.h>

namespace support {

void ExpectWindowSize(const Window& window, int width, int height) {
  RECT client;
  GetClientRect(window.hwnd(), &client);
  const RECT outer = window.Bounds();
  EXPECT_EQ(outer.right - outer.left, width / 15);
  EXPECT_EQ(outer.bottom - outer.top, height / 15);
  EXPECT_LT(client.right, width / 15) << "the client lies inside the frame";
  EXPECT_LT(client.bottom, height / 15);
}

void ExpectInsideClient(const Window& window, const Window& part) {
  RECT client, box = part.Bounds();
  GetClientRect(window.hwnd(), &client);
  MapWindowPoints(nullptr, window.hwnd(), reinterpret_cast<POINT*>(&box), 2);
  EXPECT_GE(box.left, 0) << part.Describe();
  EXPECT_GE(box.top, 0) << part.Describe();
  EXPECT_LE(box.right, client.right) << part.Describe();
  EXPECT_LE(box.bottom, client.bottom) << part.Describe();
}

namespace {

void Apply(NONCLIENTMETRICSW metrics) {
  SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof metrics, &metrics,
                        SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
}

}  // namespace

TallerCaption::TallerCaption() {
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof usual_, &usual_, 0);
  NONCLIENTMETRICSW taller = usual_;
  taller.iCaptionHeight += 9;
  Apply(taller);
}

TallerCaption::~TallerCaption() { Apply(usual_); }

int TallerCaption::ClientHeight(int height) {
  return height / 15 - GetSystemMetrics(SM_CYCAPTION) - 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
}

}  // namespace support
