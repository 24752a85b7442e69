#include <cstring>

#include "imaging/alpha_dib.h"
#include "imaging/codecs/png_encoder.h"
#include "imaging/gdiplus_bridge.h"
#include "imaging/modules.h"
#include "imaging/out_of_memory.h"
#include "imaging/system_pictures.h"

namespace imaging {

std::optional<Bytes> AlphaDib::SaveToStream() const {
  constexpr WORD kSignature = 0x4D42;  // "BM"
  constexpr DWORD kHeadersSize = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);

  const auto rows = GetDIBbits({.with_alpha = Alpha()});
  if (!rows) return {};
  BITMAPINFOHEADER info = DibInfo(Width(), Height(), Alpha() ? 32 : 24).bmiHeader;
  info.biSizeImage = static_cast<DWORD>(rows->size());
  const BITMAPFILEHEADER header{
      .bfType = kSignature, .bfSize = kHeadersSize + info.biSizeImage, .bfOffBits = kHeadersSize};
  return UnlessOutOfMemory([&] {
    std::optional file = Bytes(header.bfSize);
    std::memcpy(file->data(), &header, sizeof header);
    std::memcpy(file->data() + sizeof header, &info, sizeof info);
    std::memcpy(file->data() + kHeadersSize, rows->data(), rows->size());
    return file;
  });
}

std::optional<Bytes> AlphaDib::SaveToStream_PNG() const {
  if (!*this) return {};
  return UnlessOutOfMemory([&] {
    if (auto png = GdiPlus() ? GdiPlus()->SaveToPNG(View()) : std::nullopt) return png;
    const Zlib* zlib = FindZlib();
    return zlib ? EncodePng(View(), Alpha(), *zlib) : std::nullopt;
  });
}

}  // namespace imaging
