/*
 * Draws a picture onto a device context or another picture, copies it at a new size, and works out
 * fitting sizes. Both `Render` overloads build a short-lived `Renderer`, whose `Draw` has
 * `PlanDrawing` turn the options into a job and then picks a road for it. A rotation that GDI+
 * does not do is painted on a temporary canvas, which a second `Renderer` then draws without an
 * angle. `CopyImageTo` bypasses the `Renderer` and replaces the pixels of its target.
 */
#include <algorithm>
#include <cmath>

#include "imaging/alpha_dib.h"
#include "imaging/draw_job.h"
#include "imaging/gdiplus_bridge.h"
#include "imaging/out_of_memory.h"
#include "imaging/raster.h"

namespace imaging {

// Draws onto a device context by one of three roads: the system's AlphaBlend where that can do the
// job, else GDI+, else our own pixel code.
class AlphaDib::Renderer {
 public:
  // `host` is the picture behind `dc`, if there is one.
  Renderer(const AlphaDib& picture, HDC dc, AlphaDib* host)
      : picture_(picture), dc_(dc), host_(host) {}

  // An empty picture fails even at opacity 0; otherwise an opacity below 1 is a success with
  // nothing drawn. A null `dc_`, a job that can't be planned and a lack of memory all give false.
  bool Draw(const RenderOptions& options) const {
    if (!picture_) return false;
    if (options.opacity < 1) return true;
    const auto job = PlanDrawing(options, picture_.Width(), picture_.Height());
    return dc_ && job && UnlessOutOfMemory([&] { return Draw(*job); });
  }

 private:
  bool Draw(const DrawJob& job) const {
    // A rotation that GDI+ fails to draw is tried again by our own code. Without an angle, the
    // result of GDI+ is final.
    if (job.angle != 0) return (picture_.isGDIplusEnabled() && ByGdiPlus(job)) || DrawRotated(job);
    // High quality rules out AlphaBlend only when the size changes; an unscaled picture can still
    // take this road.
    if (picture_.isAlphaBlendFriendly() && !job.mirroring && !job.Recolors() &&
        !(job.Scales() && picture_.HighQualityInterpolation())) {
      return ByAlphaBlend(job);
    }
    return picture_.isGDIplusEnabled() ? ByGdiPlus(job) : ByOwnCode(job);
  }

  bool ByAlphaBlend(const DrawJob& job) const {
    const BLENDFUNCTION blend{
        .BlendOp = AC_SRC_OVER,
        .SourceConstantAlpha = static_cast<BYTE>(job.ConstantAlpha()),
        .AlphaFormat = static_cast<BYTE>(picture_.Alpha() ? AC_SRC_ALPHA : 0)};
    // 0 stands for a mode that was not changed, so the restoring call below is skipped then.
    const int previous_mode = job.Scales() && job.half_tone ? SetStretchBltMode(dc_, HALFTONE) : 0;
    const Box& to = job.destination;
    const Box& from = job.source;
    const bool drawn = GdiAlphaBlend(dc_, to.x, to.y, to.width, to.height, ScopedDC(picture_).get(),
                                     from.x, from.y, from.width, from.height, blend);
    if (previous_mode) SetStretchBltMode(dc_, previous_mode);
    return drawn;
  }

  bool ByGdiPlus(const DrawJob& job) const {
    return picture_.GdiPlus()->RenderWithGDIplus(picture_.View(), dc_, job,
                                                 picture_.HighQualityInterpolation());
  }

  bool ByOwnCode(const DrawJob& job) const {
    const Box& to = job.destination;
    // Only what the target can show is resampled, so the cost follows the visible part and not the
    // full destination.
    const Box visible = to.CutTo(TargetBounds());
    if (visible.Empty()) return true;

    // Counts from the destination's corner, as `ResampleRect` expects: with `to.x` at -30 and
    // `visible.x` at 0, the window starts at column 30.
    const Box window = visible.Moved(-to.x, -to.y);
    Pixels pixels = CopyMirrored(PartOf(picture_.View(), job.source), job.mirroring);
    pixels = ResampleRect(pixels.View(), to.width, to.height, window,
                          job.Scales() && picture_.HighQualityInterpolation());
    AdjustLightness(pixels.View(), job.light);
    const auto blend = [&](PixelView target) {
      BlendOnto(pixels.View(), target, job.ConstantAlpha(), job.gray_scale);
    };
    // The pixels of a host are in reach, so they are blended in place. For a bare device context
    // they are copied out, blended and copied back.
    if (host_) {
      blend(PartOf(host_->View(), visible));
      return true;
    }

    AlphaDib background;
    if (!background.InitializeDIB(visible.width, visible.height)) return false;
    const ScopedDC copy(background);
    BitBlt(copy.get(), 0, 0, visible.width, visible.height, dc_, visible.x, visible.y, SRCCOPY);
    blend(background.View());
    return BitBlt(dc_, visible.x, visible.y, visible.width, visible.height, copy.get(), 0, 0,
                  SRCCOPY);
  }

  // Turns the picture on a square canvas that holds it at any angle, then draws that.
  bool DrawRotated(const DrawJob& job) const {
    const Box& to = job.destination;
    // The diagonal is the longest extent at any angle: 300 by 400 needs a side of 500.
    const int side = std::lrint(std::hypot(to.width, to.height));
    AlphaDib canvas;
    // Makes the second drawing follow the same GDI+ and quality settings as this picture.
    canvas.settings_ = picture_.settings_;
    if (!IsDecodableSize(side, side) || !canvas.InitializeDIB(side, side)) return false;

    Pixels source = CopyMirrored(PartOf(picture_.View(), job.source), job.mirroring);
    // Lightness is used up here and so left out of the options below. Opacity and grey scale are
    // only passed on, so each effect is applied once.
    AdjustLightness(source.View(), job.light);
    Rotate(source.View(), to.width, to.height, job.angle, picture_.HighQualityInterpolation(),
           canvas.View());
    return Renderer(canvas, dc_, host_)
        .Draw(RenderOptions{.x = to.x + to.width / 2,
                            .y = to.y + to.height / 2,
                            .opacity = job.opacity,
                            .gray_scale = job.gray_scale,
                            .center = true});
  }

  Box TargetBounds() const {
    if (host_) return {0, 0, host_->Width(), host_->Height()};
    // Starts as zeros, so a failing `GetClipBox` leaves an empty box, for which `ByOwnCode` draws
    // nothing.
    RECT clip{};
    GetClipBox(dc_, &clip);
    return {clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top};
  }

  const AlphaDib& picture_;
  HDC dc_;
  AlphaDib* host_;
};

bool AlphaDib::Render(HDC dc, const RenderOptions& options) const {
  return Renderer(*this, dc, nullptr).Draw(options);
}

// A picture can't be drawn onto itself. The temporary `ScopedDC` lives until `Draw` has returned.
bool AlphaDib::Render(AlphaDib& host, const RenderOptions& options) const {
  return &host != this && Renderer(*this, ScopedDC(host).get(), &host).Draw(options);
}

bool AlphaDib::CopyImageTo(AlphaDib& copy, int new_width, int new_height,
                           bool copy_original_format) const {
  const auto job = PlanDrawing({.width = new_width, .height = new_height}, Width(), Height());
  if (!job || &copy == this) return false;
  const Box& size = job->destination;
  // Only an empty `copy` takes over these settings; one that holds a picture keeps its own.
  if (!copy) {
    copy.settings_.gdi_plus = settings_.gdi_plus;
    copy.settings_.high_quality = settings_.high_quality;
  }
  // A bitmap of the right size is reused after erasing. From here on the former contents of `copy`
  // are gone, even if a later step fails.
  if (copy.Width() == size.width && copy.Height() == size.height) {
    copy.EraseDIB();
  } else if (!copy.InitializeDIB(size.width, size.height)) {
    return false;
  }
  copy.store_.alpha = Alpha();
  copy.store_.format = ImageType();

  return UnlessOutOfMemory([&] {
    copy.StoreSourceBytes(copy_original_format ? GetOrginalFormat() : Bytes());
    if (job->Scales() && (HighQualityInterpolation() || !isAlphaBlendFriendly()) &&
        isGDIplusEnabled()) {
      return GdiPlus()->RenderWithGDIplus(View(), ScopedDC(copy).get(), *job, true);
    }
    Pixels pixels = CopyMirrored(View(), job->mirroring);
    if (job->Scales()) {
      pixels =
          ResampleRect(pixels.View(), size.width, size.height, size, HighQualityInterpolation());
    }
    // Copies instead of blending, so the alpha arrives unchanged.
    CopyPixels(pixels.View(), copy.View());
    return true;
  });
}

std::optional<SIZE> AlphaDib::ScaleImage(int dest_width, int dest_height, ScaleMode mode) const {
  if (!*this) return {};
  if (mode == ScaleMode::kStretch) return SIZE{dest_width, dest_height};
  if (mode != ScaleMode::kFit && mode != ScaleMode::kFitWithoutEnlarging) {
    return SIZE{Width(), Height()};
  }
  // The smaller ratio makes both sides fit: 400 by 300 into 200 by 200 gives 0.5, hence 200 by
  // 150. Narrowing to `float` can change the ratio slightly before the sizes are rounded down.
  double ratio = std::min(static_cast<float>(static_cast<double>(dest_width) / Width()),
                          static_cast<float>(static_cast<double>(dest_height) / Height()));
  if (mode == ScaleMode::kFitWithoutEnlarging) ratio = std::min(ratio, 1.0);
  return SIZE{static_cast<LONG>(std::floor(Width() * ratio)),
              static_cast<LONG>(std::floor(Height() * ratio))};
}

}  // namespace imaging
