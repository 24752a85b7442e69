// A push button's picture: an embedded PNG, or anything that the picture class has loaded.
#pragma once

#include <memory>

#include "ui/paint.h"

namespace imaging {
class AlphaDib;
}

namespace controls {

// Cheap to copy. An embedded picture is decoded when it is first painted.
class ButtonPicture {
 public:
  ButtonPicture() = default;
  ButtonPicture(ui::Asset png) : source_(png) {}
  ButtonPicture(imaging::AlphaDib&& picture);

  explicit operator bool() const { return decoded_ || !source_.empty(); }
  // Null without a picture.
  const imaging::AlphaDib* get() const;
  // Empty unless the picture is an embedded one.
  ui::Asset source() const { return source_; }

 private:
  ui::Asset source_;
  mutable std::shared_ptr<const imaging::AlphaDib> decoded_;
};

}  // namespace controls
