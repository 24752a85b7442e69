// The pixel store and its device context. The other members are in loading.cpp, rendering.cpp,
// effects.cpp and saving.cpp.
#include "imaging/alpha_dib.h"

#include <algorithm>
#include <utility>

#include "imaging/facilities.h"
#include "imaging/gdiplus_bridge.h"
#include "imaging/modules.h"
#include "imaging/raster.h"
#include "imaging/system_pictures.h"

namespace imaging {

AlphaDib::AlphaDib(const Pixels& pixels) { Assign(pixels); }

AlphaDib::AlphaDib(AlphaDib&& other) noexcept { *this = std::move(other); }

AlphaDib& AlphaDib::operator=(AlphaDib&& other) noexcept {
  if (this == &other) return *this;
  DestroyDIB();
  store_ = std::exchange(other.store_, {});
  settings_ = other.settings_;
  own_dc_ = std::move(other.own_dc_);
  previous_bitmap_ = std::exchange(other.previous_bitmap_, nullptr);
  if (other.gdi_plus_) gdi_plus_ = std::move(other.gdi_plus_);
  return *this;
}

AlphaDib::~AlphaDib() { DestroyDIB(); }

bool AlphaDib::InitializeDIB(int width, int height) {
  DestroyDIB();
  const std::int64_t rows = std::abs(std::int64_t{height});
  if (width < 1 || rows < 1 || width * rows > std::int64_t{INT32_MAX / sizeof(Pixel)}) return false;

  const BITMAPINFO info = DibInfo(width, static_cast<int>(rows));
  void* bits = nullptr;
  win::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!bitmap) return false;
  store_ = {.bitmap = std::move(bitmap),
            .bits = static_cast<Pixel*>(bits),
            .width = width,
            .height = static_cast<int>(rows),
            .alpha = true};
  return true;
}

void AlphaDib::DestroyDIB() {
  LoadDIBinDC(false);
  own_dc_.reset();
  store_ = {.format = eImageFormatUC::img_Error};
}

void AlphaDib::EraseDIB() {
  if (!*this) return;
  View().ForEach([](Pixel& pixel) { pixel = 0; });
  store_.alpha = true;
  store_.format = eImageFormatUC::img_None;
}

Pixel* AlphaDib::BitsPointer() {
  GdiFlush();
  return store_.bits;
}

PixelView AlphaDib::View() {
  return PixelView{BitsPointer(), Width(), Width(), Height()}.UpsideDown();
}

ConstPixelView AlphaDib::View() const { return const_cast<AlphaDib*>(this)->View(); }

HDC AlphaDib::LoadDIBinDC(bool load) const {
  if (!load) {
    if (previous_bitmap_) SelectObject(own_dc_.get(), std::exchange(previous_bitmap_, nullptr));
    if (!settings_.manage_own_dc) own_dc_.reset();
    return nullptr;
  }
  if (!*this) return nullptr;
  if (!own_dc_) own_dc_.reset(CreateCompatibleDC(nullptr));
  if (own_dc_ && !previous_bitmap_) previous_bitmap_ = SelectObject(own_dc_.get(), Handle());
  return previous_bitmap_ ? own_dc_.get() : nullptr;
}

void AlphaDib::SetManageOwnDC(bool manage) {
  settings_.manage_own_dc = manage;
  if (!manage) LoadDIBinDC(false);
}

bool AlphaDib::HighQualityInterpolation() const {
  return settings_.high_quality ? *settings_.high_quality : GdiPlus() != nullptr;
}

bool AlphaDib::isGDIplusEnabled() const { return settings_.gdi_plus && GdiPlus(); }

bool AlphaDib::isZlibEnabled() { return FindZlib() != nullptr; }

bool AlphaDib::Assign(const Pixels& pixels) {
  if (!InitializeDIB(pixels.width, pixels.height)) return false;
  CopyPixels(pixels.View(), View());
  store_.alpha = pixels.alpha;
  store_.format = pixels.format;
  return true;
}

const GdiPlusSession* AlphaDib::GdiPlus() const {
  if (!AllowedFacilities().gdi_plus) return nullptr;
  if (!gdi_plus_) gdi_plus_ = GdiPlusSession::Share();
  return gdi_plus_.get();
}

}  // namespace imaging
