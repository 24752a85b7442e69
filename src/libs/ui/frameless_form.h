// A small window that draws its own title band, footer and outline, and moves by any idle point.
#pragma once

#include "ui/form.h"
#include "ui/look.h"
#include "ui/shape.h"

namespace ui {

class FramelessForm : public Form {
 public:
  static constexpr int kBandHeight = 36;  // Pixels.

  struct Args {
    Caption caption;
    Caption title;  // In the band; by default the caption.
    Size size;
    int opacity = 255;
    bool footer = true;  // Without one, footer() still places buttons along the bottom edge.
  };

  explicit FramelessForm(const Args& args);

 protected:
  const Footer& footer() const { return footer_; }

  Element* ElementAt(POINT at) override;

 private:
  HeaderBand band_;
  Footer footer_{*this};
  Shape outline_;
};

}  // namespace ui
