// PictureView: loading, properties and layout.
#include "ocx/imgctl/picture_view.h"

#include <cstdlib>

#include "ocx/imgctl/scaling.h"

namespace imgctl {

// Runs the loader on the picture's bitmap, applies the effects again to the new pixels and lays
// the view out. The container is told only when the mask has become active or inactive on the way,
// so the old flag has to be read before ReapplyEffects.
bool PictureView::Load(const Loader& loader) {
  if (!loader(picture_.dib())) return false;
  const bool was_masked = picture_.effects().mask_active;
  picture_.ReapplyEffects();
  Update(Needs::kLayout);
  if (was_masked != picture_.effects().mask_active) host_.PropertyChanged();
  return true;
}

bool PictureView::LoadConverted(const Loader& loader) {
  return Load([&](imaging::AlphaDib& dib) {
    if (!loader(dib)) return false;
    if (settings_.keep_original_format) {
      // This runs before Load applies the effects, so the kept bytes hold the picture without
      // them. If saving fails, empty bytes are stored and the load still succeeds.
      dib.StoreSourceBytes(dib.SaveToStream().value_or(imaging::Bytes()));
    }
    return true;
  });
}

bool PictureView::SetBits(imaging::ByteSpan bytes, const imaging::BitsLayout& layout) {
  if (!picture_.dib().SetDIBbits(bytes, layout)) return false;
  Update(Needs::kRebuild);
  return true;
}

void PictureView::Clear() {
  picture_.dib().DestroyDIB();
  // Made here at the last drawn size, because Layout would make one as large as the client area.
  if (host_.InDesigner()) picture_.MakePlaceholder(scaled_);
  Update(Needs::kLayout);
}

void PictureView::Restore(Settings settings, Effects effects, SIZE locked_size,
                          imaging::ByteSpan image) {
  const SIZE client = host_.ClientSize();
  picture_.dib().DestroyDIB();
  const bool loaded = picture_.dib().LoadPicture_Stream(
      image, {.icon_width = client.cx,
              .icon_height = client.cy,
              .save_format = settings.keep_original_format || host_.InDesigner()});
  if (!loaded) {
    // A locked scale would keep the size that is set to zero below, and nothing would be drawn.
    if (settings.scale_method >= lcLockScale) settings.scale_method = lcScaled;
    settings.auto_size = settings.auto_redraw = false;
    settings.shadow_enabled = settings.rotate_enabled = effects.inverted = false;
    settings.rotation = 0;
    settings.opacity = 100;
    effects.mirror = lcMirrorNone;
  }
  settings_ = settings;
  // Set before the layout, since Scales returns scaled_ unchanged for a locked scale.
  scaled_ = loaded ? locked_size : SIZE{};
  picture_.RestoreEffects(effects);
  Update(Needs::kLayout);
}

void PictureView::SetOpacity(LONG percent) {
  // Values beyond 100 wrap and the sign is dropped: 250 gives 50, -30 gives 30, and 200 gives 100
  // rather than 0. Only 0 itself gives 0.
  const LONG remainder = std::abs(percent % 100);
  settings_.opacity = percent != 0 && remainder == 0 ? 100 : remainder;
  Changed(Needs::kRepaint);
}

void PictureView::SetRotation(LONG degrees) {
  if (settings_.rotation == degrees % 360) return;
  // The sign is kept: 370 becomes 10, and -90 stays -90.
  settings_.rotation = degrees % 360;
  if (settings_.rotate_enabled) {
    // The shadow is kept unturned, so a spinning picture does not blur it again at every step.
    back_buffer_.reset();
    hit_area_.reset();
  }
  Changed(settings_.rotate_enabled ? Needs::kRepaint : Needs::kNothing);
}

void PictureView::SetMirror(LONG mirror) {
  if (mirror < lcMirrorNone || mirror > lcMirrorAll) return;
  picture_.SetMirror(mirror);
  Changed(Needs::kRebuild);
}

void PictureView::SetInverted(bool inverted) {
  if (inverted == picture_.effects().inverted) return;
  picture_.Invert();
  Changed(Needs::kRebuild);
}

void PictureView::SetMaskSource(LONG source) {
  if (picture_.SetMaskSource(source)) Changed(Needs::kRebuild);
}

void PictureView::SetMaskColor(COLORREF color) {
  Changed(picture_.SetMaskColor(color) ? Needs::kRebuild : Needs::kNothing);
}

void PictureView::OffsetShadow(POINT offset) {
  settings_.shadow_x = offset.x;
  settings_.shadow_y = offset.y;
  if (settings_.shadow_enabled) host_.Repaint();
}

void PictureView::OffsetImage(POINT offset, POINT shadow) {
  // The kept images and the hit area hold no offset, so a repaint is enough. Paint adds the offset
  // and Contains takes it off.
  offset_ = offset;
  if (shadow.x != 0) settings_.shadow_x = shadow.x;
  if (shadow.y != 0) settings_.shadow_y = shadow.y;
  host_.Repaint();
}

std::optional<SIZE> PictureView::Scales(LONG method, SIZE box, bool rotated) const {
  if (!picture_.dib()) return std::nullopt;
  if (method < 0) method = settings_.scale_method;
  if (method >= lcLockScale) return scaled_;
  if (box.cx <= 0) box.cx = host_.ClientSize().cx;
  if (box.cy <= 0) box.cy = host_.ClientSize().cy;
  return ScaledSize(picture_.size(), box, method, rotated);
}

void PictureView::Layout() {
  if (host_.InDesigner() && !picture_.dib()) picture_.MakePlaceholder(host_.ClientSize());
  if (const auto scaled = Scales(-1, {}, settings_.rotate_enabled)) {
    scaled_ = *scaled;
    if (settings_.auto_size && scaled_.cx > 0 && scaled_.cy > 0) {
      // A turning picture gets a square that holds it at every angle: 300 by 400 gives a side of
      // 500.
      const int diagonal = Diagonal(scaled_);
      host_.SetClientSize(settings_.rotate_enabled ? SIZE{diagonal, diagonal} : scaled_);
    }
  }
  // Must not ask for kLayout, which would come back here without end.
  Update(Needs::kRebuild);
}

void PictureView::Changed(Needs needs) {
  Update(needs);
  host_.PropertyChanged();
}

void PictureView::Update(Needs needs) {
  if (needs == Needs::kLayout) return Layout();
  if (needs == Needs::kRebuild) {
    picture_.dib().SetHighQualityInterpolation(settings_.stretch_quality);
    back_buffer_.reset();
    shadow_.reset();
    hit_area_.reset();
  }
  if (needs != Needs::kNothing) host_.Repaint();
}

}  // namespace imgctl
