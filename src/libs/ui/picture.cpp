#include "ui/picture.h"

#include <algorithm>
#include <cmath>

#include "imaging/alpha_dib.h"

namespace ui {
namespace {

SIZE SizeOf(HICON icon) {
  ICONINFO parts{};
  GetIconInfo(icon, &parts);
  const win::UniqueBitmap color(parts.hbmColor);
  const win::UniqueBitmap mask(parts.hbmMask);
  BITMAP shape{};
  GetObjectW(mask.get(), sizeof shape, &shape);
  return {shape.bmWidth, shape.bmWidth};
}

}  // namespace

Picture::Picture(Container& parent, const Args& args)
    : Item(parent, Basics::Of(args), args.name), source_(args.picture), fit_(args.fit) {}

Picture::~Picture() = default;

void Picture::SetPicture(Asset picture) {
  if (picture.data() == source_.data() && !icon_) return;
  source_ = picture;
  decoded_.reset();
  icon_.reset();
  Invalidate();
}

void Picture::SetIcon(HICON icon) {
  source_ = {};
  decoded_.reset();
  icon_.reset(icon ? CopyIcon(icon) : nullptr);
  Invalidate();
}

RECT Picture::Placed(SIZE own, const RECT& area) const {
  if (fit_ == Fit::kStretch || own.cx <= 0 || own.cy <= 0) return area;
  const double width = area.right - area.left;
  const double height = area.bottom - area.top;
  const double scale = std::min({1.0, width / own.cx, height / own.cy});
  const SIZE size{std::lround(own.cx * scale), std::lround(own.cy * scale)};
  const LONG left = (area.left + area.right - size.cx) / 2;
  const LONG top = (area.top + area.bottom - size.cy) / 2;
  return {left, top, left + size.cx, top + size.cy};
}

void Picture::OnPaint(HDC dc, const RECT& area) {
  if (icon_) {
    const auto [left, top, right, bottom] = Placed(SizeOf(icon_.get()), area);
    DrawIconEx(dc, left, top, icon_.get(), right - left, bottom - top, 0, nullptr, DI_NORMAL);
    return;
  }
  if (source_.empty()) return;
  if (!decoded_) {
    decoded_ = std::make_unique<imaging::AlphaDib>(imaging::AlphaDib::FromPng(source_));
    decoded_->SetHighQualityInterpolation(true);
  }
  constexpr int kDisabledOpacity = 40;
  const auto [left, top, right, bottom] = Placed({decoded_->Width(), decoded_->Height()}, area);
  decoded_->Render(dc, {.x = left,
                        .y = top,
                        .width = right - left,
                        .height = bottom - top,
                        .opacity = enabled() ? 100 : kDisabledOpacity});
}

}  // namespace ui
