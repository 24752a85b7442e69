// Windowless pictures, and items that paint through a handler.
#pragma once

#include <memory>

#include "ui/element.h"
#include "ui/paint.h"
#include "win/handle.h"

namespace imaging {
class AlphaDib;
}

namespace ui {

// Shows an embedded PNG, which is decoded when it is first painted, or an icon.
class Picture : public Item {
 public:
  enum class Fit {
    kCenter,  // At its own size, or smaller, in proportion, where that does not fit.
    kStretch,
  };

  struct Args {
    Box at;
    Asset picture;
    Fit fit = Fit::kCenter;
    std::wstring name;
    Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Picture(Container& parent, const Args& args);
  ~Picture() override;

  void SetPicture(Asset picture);
  // Shows a copy of the icon in place of the picture.
  void SetIcon(HICON icon);

 protected:
  void OnPaint(HDC dc, const RECT& area) override;

 private:
  RECT Placed(SIZE own, const RECT& area) const;

  Asset source_;
  Fit fit_;
  std::unique_ptr<imaging::AlphaDib> decoded_;
  win::UniqueIcon icon_;
};

// An item that its form paints: a chart, a gauge, a ruler.
class Drawing : public Item {
 public:
  struct Args {
    Box at;
    std::wstring name;
    Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    unsigned anchor = kTopLeft;
  };

  Drawing(Container& parent, const Args& args) : Item(parent, Basics::Of(args), args.name) {}

  Event<HDC, const RECT&> Paint;

 protected:
  void OnPaint(HDC dc, const RECT& area) override { Paint(dc, area); }
};

}  // namespace ui
