#include "controls/rvbutton/button_picture.h"

#include <utility>

#include "imaging/alpha_dib.h"

namespace controls {

ButtonPicture::ButtonPicture(imaging::AlphaDib&& picture) {
  if (picture) decoded_ = std::make_shared<imaging::AlphaDib>(std::move(picture));
}

const imaging::AlphaDib* ButtonPicture::get() const {
  if (!decoded_ && !source_.empty()) {
    decoded_ = std::make_shared<imaging::AlphaDib>(imaging::AlphaDib::FromPng(source_));
  }
  return decoded_.get();
}

}  // namespace controls
