// The library's only use of GDI+, which is loaded from the system when first needed.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>

#include "imaging/draw_job.h"
#include "imaging/pixels.h"

namespace imaging {

// One start of GDI+, shared by all who need it and shut down when the last of them lets go.
class GdiPlusSession {
 public:
  // Null when GDI+ is missing or does not start.
  static std::shared_ptr<const GdiPlusSession> Share();

  GdiPlusSession(const GdiPlusSession&) = delete;
  GdiPlusSession& operator=(const GdiPlusSession&) = delete;
  ~GdiPlusSession();

  ULONG_PTR Token() const { return token_; }

  // Whatever the format, the picture is marked img_PNG.
  [[nodiscard]] std::optional<Pixels> LoadPictureGDIplus(ByteSpan bytes) const;
  [[nodiscard]] std::optional<Bytes> SaveToPNG(ConstPixelView pixels) const;
  // After a failure a file of that name is as it was.
  [[nodiscard]] bool SaveToPNG(ConstPixelView pixels, std::wstring_view path) const;
  [[nodiscard]] bool RenderWithGDIplus(ConstPixelView picture, HDC dc, const DrawJob& job,
                                       bool high_quality) const;

 private:
  explicit GdiPlusSession(ULONG_PTR token) : token_(token) {}

  ULONG_PTR token_;
};

}  // namespace imaging
