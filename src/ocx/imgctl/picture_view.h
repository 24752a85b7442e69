// An image control without COM, input or timers: its picture and settings, and how they are laid
// out, painted and hit-tested. All lengths are pixels.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <type_traits>

#include "imaging/alpha_dib.h"
#include "ocx/imgctl/picture.h"
#include "ocx/imgctl/settings.h"
#include "win/handle.h"

namespace imgctl {

class PictureView {
 public:
  class Host {
   public:
    virtual SIZE ClientSize() const = 0;
    // Must not call Layout.
    virtual void SetClientSize(SIZE size) = 0;
    virtual bool InDesigner() const = 0;
    virtual void Repaint() = 0;
    virtual void PropertyChanged() = 0;

   protected:
    ~Host() = default;
  };

  // What a change makes necessary; each includes those before it.
  enum class Needs { kNothing, kRepaint, kRebuild, kLayout };

  using Loader = std::function<bool(imaging::AlphaDib&)>;

  explicit PictureView(Host& host) : host_(host) {}

  const Settings& settings() const { return settings_; }
  const Picture& picture() const { return picture_; }
  SIZE scaled_size() const { return scaled_; }
  POINT image_offset() const { return offset_; }

  // ---- The picture

  // A failure may leave the picture empty.
  [[nodiscard]] bool Load(const Loader& loader);
  // For sources that have no bytes of their own to keep: keeps the picture as a bitmap file.
  [[nodiscard]] bool LoadConverted(const Loader& loader);
  [[nodiscard]] bool SetBits(imaging::ByteSpan bytes, const imaging::BitsLayout& layout);
  void Clear();
  // Takes a stored control. `locked_size` counts for lcLockScale.
  void Restore(Settings settings, Effects effects, SIZE locked_size, imaging::ByteSpan image);

  // ---- Properties. A value out of range is ignored.

  // For the settings that take any value.
  template <class T>
  void Set(T Settings::*field, std::type_identity_t<T> value, Needs needs) {
    if (settings_.*field == value) return;
    settings_.*field = value;
    Changed(needs);
  }
  template <class T>
  void SetWithin(T Settings::*field, std::type_identity_t<T> value, int low, int high,
                 Needs needs) {
    if (value >= low && value <= high) Set(field, value, needs);
  }
  void SetOpacity(LONG percent);
  void SetRotation(LONG degrees);
  void SetMirror(LONG mirror);
  void SetInverted(bool inverted);
  void SetMaskSource(LONG source);
  void SetMaskColor(COLORREF color);
  void OffsetShadow(POINT offset);
  // A shadow coordinate of 0 stays as it is.
  void OffsetImage(POINT offset, POINT shadow);

  // ---- Geometry and drawing

  // A negative method is the control's own, and a side of 0 or less is the control's.
  std::optional<SIZE> Scales(LONG method, SIZE box, bool rotated) const;
  // To be called when the client size has changed.
  void Layout();
  void Paint(HDC dc, POINT origin);
  bool Contains(POINT point);

 private:
  struct HitArea {
    RECT box{};
    win::UniqueRegion region;  // In place of the box.
  };

  void Changed(Needs needs);
  void Update(Needs needs);
  bool AtActualSize() const;
  bool UsesBackBuffer() const;
  RECT PictureRect() const;
  imaging::RenderOptions Placement(POINT origin) const;
  imaging::AlphaDib RenderBackBuffer() const;
  const imaging::AlphaDib& BackBuffer();
  const imaging::AlphaDib& Shadow();
  HitArea BuildHitArea();
  void PaintShadow(HDC dc, POINT origin);
  void PaintPicture(HDC dc, POINT origin);

  Host& host_;
  Picture picture_;
  Settings settings_;
  SIZE scaled_{};
  POINT offset_{};

  // Made when first needed, so that a picture that is never seen costs no drawing.
  std::optional<imaging::AlphaDib> back_buffer_;
  std::optional<imaging::AlphaDib> shadow_;
  std::optional<HitArea> hit_area_;  // Without the image offset.
};

}  // namespace imgctl
