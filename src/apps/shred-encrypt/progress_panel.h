// The page that shows a file being encrypted, decrypted or overwritten.
#pragma once

#include <string>

#include "apps/shred-encrypt/progress.h"
#include "common/language.h"
#include "controls/ring/circle_progress_bar.h"
#include "ui/container.h"
#include "ui/look.h"

namespace shred {

class ProgressPanel : public ui::Panel {
 public:
  // Pixels.
  static constexpr int kWidth = 560;
  static constexpr int kHeight = 136;

  ProgressPanel(ui::Container& parent, int top);

  void Begin(const std::wstring& path, std::uint64_t size);
  void Show(const Progress& progress);
  void ShowDone();

 private:
  controls::Ring ring_{*this,
                       {.at = ui::Px(24, 20, 96, 96),
                        .font = ui::kHeadingFont,
                        .color = ui::kAccent,
                        .look = RingLook()}};
  ui::Label working_{*this,
                     {.at = ui::Px(140, 22, 404, 22),
                      .text = common::Text::WorkingPleaseWait,
                      .font = ui::kHeadingFont,
                      .color = ui::kAccent}};
  ui::Label path_{*this, {.at = ui::Px(140, 52, 404, 16), .overflow = ui::Overflow::kPathEllipsis}};
  ui::Label size_{*this, {.at = ui::Px(140, 68, 404, 16), .color = ui::kMutedInk}};
  ui::Label figures_{*this, {.at = ui::Px(140, 96, 404, 16), .overflow = ui::Overflow::kEllipsis}};

  static controls::ring::Look RingLook();
};

}  // namespace shred
