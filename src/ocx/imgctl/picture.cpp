#include "ocx/imgctl/picture.h"

#include "controls/draw/color.h"

namespace imgctl {
namespace {

using Format = imaging::eImageFormatUC;

COLORREF PlainRgb(COLORREF color) {
  return controls::draw::TranslateColor(color, controls::draw::kBlack);
}

void Mirror(imaging::AlphaDib& dib, LONG axes) {
  dib.MirrorImage(axes & lcMirrorHorizontal, axes & lcMirrorVertical);
}

std::optional<imaging::Bytes> Encode(const imaging::AlphaDib& dib) {
  auto png = dib.SaveToStream_PNG();
  return png ? png : dib.SaveToStream();
}

bool IsBitmap(Format format) {
  return format == Format::img_Bitmap || format == Format::img_BmpARGB ||
         format == Format::img_BmpPARGB;
}

}  // namespace

bool Picture::IsPlaceholder() const { return dib_.ImageType() == Format::img_CheckerBoard; }

void Picture::MakePlaceholder(SIZE size) {
  if (dib_.InitializeDIB(size.cx, size.cy)) dib_.CreateCheckerBoard();
}

void Picture::ReapplyEffects() {
  Mirror(dib_, effects_.mirror);
  if (effects_.mask_active && dib_.Alpha()) {
    effects_.mask_active = false;
    effects_.mask_source = lcNoMask;
  }
  if (effects_.inverted) dib_.MakeImageInverse();
  if (effects_.mask_active) {
    if (effects_.mask_source != lcUseMaskColor) effects_.applied_mask = SourceColor();
    ApplyMask();
  }
}

void Picture::RestoreEffects(const Effects& stored) {
  effects_ = stored;
  Mirror(dib_, effects_.mirror);
  if (effects_.inverted) dib_.MakeImageInverse();
  if (effects_.mask_active) ApplyMask();
}

void Picture::SetMirror(LONG mirror) {
  Mirror(dib_, effects_.mirror ^ mirror);
  effects_.mirror = mirror;
}

void Picture::Invert() {
  dib_.MakeImageInverse();
  effects_.inverted = !effects_.inverted;
}

bool Picture::SetMaskSource(LONG source) {
  if (source < lcNoMask || source > lcUseBottomRight || source == effects_.mask_source)
    return false;
  if (IsPlaceholder() || (dib_.Alpha() && !effects_.mask_active)) return false;
  RemoveMask();
  effects_.mask_source = source;
  if (source != lcNoMask) {
    effects_.applied_mask = SourceColor();
    ApplyMask();
  }
  return true;
}

bool Picture::SetMaskColor(COLORREF color) {
  effects_.mask_color = color;
  if (!effects_.mask_active || effects_.mask_source != lcUseMaskColor) return false;
  RemoveMask();
  effects_.applied_mask = SourceColor();
  ApplyMask();
  return true;
}

COLORREF Picture::AsInverted(COLORREF color) const {
  return effects_.inverted ? PlainRgb(color) ^ 0xFFFFFF : PlainRgb(color);
}

COLORREF Picture::SourceColor() const {
  const LONG source = effects_.mask_source;
  const bool right = source == lcUseTopRight || source == lcUseBottomRight;
  const bool bottom = source == lcUseBottomLeft || source == lcUseBottomRight;
  const auto corner = dib_.GetPixel(right ? dib_.Width() - 1 : 0, bottom ? dib_.Height() - 1 : 0);
  if (source == lcUseMaskColor || !corner) return PlainRgb(effects_.mask_color);
  return AsInverted(corner->color);
}

void Picture::ApplyMask() {
  effects_.mask_active = true;
  dib_.MakeTransparent(AsInverted(effects_.applied_mask));
}

void Picture::RemoveMask() {
  if (effects_.mask_active) dib_.MakeTransparent(AsInverted(effects_.applied_mask), true);
  effects_.mask_active = false;
}

std::optional<imaging::Bytes> Picture::FileBytes() const {
  if (!IsReal()) return std::nullopt;
  return dib_.GetOrginalFormat().empty() ? Encode(dib_) : dib_.GetOrginalFormat();
}

std::optional<imaging::Bytes> Picture::PlainBytes() const {
  if (!IsReal()) return std::nullopt;
  if (!IsBitmap(dib_.ImageType()) && !dib_.GetOrginalFormat().empty()) {
    return dib_.GetOrginalFormat();
  }
  Picture plain;
  if (!dib_.CopyImageTo(plain.dib_)) return std::nullopt;
  plain.effects_ = effects_;
  plain.SetMirror(lcMirrorNone);
  plain.RemoveMask();
  if (effects_.inverted) plain.Invert();
  return Encode(plain.dib_);
}

Format Picture::StoredFormat(bool keep_original) const {
  if (!IsReal()) return Format::img_None;
  if (keep_original) return dib_.ImageType();
  if (dib_.isGDIplusEnabled() || imaging::AlphaDib::isZlibEnabled()) return Format::img_PNG;
  return dib_.Alpha() ? Format::img_BmpPARGB : Format::img_Bitmap;
}

}  // namespace imgctl
