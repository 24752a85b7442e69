// The control's picture, with the effects that change its pixels: mirroring, mask and inversion.
#pragma once

#include <windows.h>

#include <optional>

#include "imaging/alpha_dib.h"
#include "ocx/imgctl/settings.h"

namespace imgctl {

class Picture {
 public:
  imaging::AlphaDib& dib() { return dib_; }
  const imaging::AlphaDib& dib() const { return dib_; }
  const Effects& effects() const { return effects_; }
  SIZE size() const { return {dib_.Width(), dib_.Height()}; }
  // Neither nothing nor the designer's placeholder.
  bool IsReal() const { return dib_ && !IsPlaceholder(); }
  bool IsPlaceholder() const;
  void MakePlaceholder(SIZE size);

  // Call one of these after loading into dib(). The first takes the mask's colour anew, and
  // switches the mask off for a picture that has alpha.
  void ReapplyEffects();
  void RestoreEffects(const Effects& stored);

  // Those with a result say whether the pixels changed.
  void SetMirror(LONG mirror);
  void Invert();
  bool SetMaskSource(LONG source);
  bool SetMaskColor(COLORREF color);

  // As a file: the kept source if there is one, else encoded as it looks now.
  std::optional<imaging::Bytes> FileBytes() const;
  // For the property bag: without the effects, which are stored on their own.
  std::optional<imaging::Bytes> PlainBytes() const;
  imaging::eImageFormatUC StoredFormat(bool keep_original) const;

 private:
  // A colour of the plain picture as it is now, and back.
  COLORREF AsInverted(COLORREF color) const;
  COLORREF SourceColor() const;
  void ApplyMask();
  void RemoveMask();

  imaging::AlphaDib dib_;
  Effects effects_;
};

}  // namespace imgctl
