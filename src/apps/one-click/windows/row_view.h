// One category's band in the one-click window.
#pragma once

#include "apps/one-click/windows/style.h"
#include "controls/gif_player/gif_player.h"
#include "ui/container.h"
#include "ui/shape.h"

namespace quickaudit {

// Its places are laid out for kHeight; in a shorter or taller band they keep to its middle.
class RowView : public ui::Panel {
 public:
  static constexpr int kWidth = 513;
  static constexpr int kHeight = 91;

  RowView(ui::Container& parent, Category category, const ui::Box& at);

  void Show(const Audit& audit);
  // By the stage on the screen, which is what the user went by.
  bool offers_skip() const { return shown_stage_ == Stage::kScanning && category_ != kPrivacy; }

  // Skip while the row is busy, Details afterwards.
  ui::Event<> ButtonClick;

 private:
  void ShowStage(Stage stage);

  Category category_;
  const CategoryLook& look_ = kCategoryLooks[category_];
  std::optional<Stage> shown_stage_;

  // A top of the places laid out for kHeight, in pixels.
  int Top(int top) const { return top + (client_size().cy - kHeight) / 2; }

  ui::Shape frame_{
      *this, {.at = Px(0, 0, kWidth, client_size().cy), .border = ui::kRuleGray, .radius = 8}};
  ui::Picture icon_{*this, {.at = Px(16, Top(21), 48, 48), .picture = look_.icon}};
  ui::Label title_{*this,
                   {.at = Px(78, Top(12), 280, 24),
                    .font = ui::kHeadingFont,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}};
  ui::Label status_{*this,
                    {.at = Px(78, Top(38), 280, 16),
                     .color = ui::kMutedInk,
                     .overflow = ui::Overflow::kPathEllipsis,
                     .name = L"status"}};
  ui::Label count_{*this,
                   {.at = Px(78, Top(58), 136, 20),
                    .font = ui::TrebuchetBold(10),
                    .middle = true,
                    .overflow = ui::Overflow::kShrink,
                    .name = L"count"}};
  ui::Label size_{*this,
                  {.at = Px(222, Top(58), 136, 20),
                   .font = ui::TrebuchetBold(10),
                   .color = ui::kAccent,
                   .middle = true,
                   .name = L"size",
                   // Only the disk and the traces free room.
                   .visible = category_ == kDisk || category_ == kPrivacy}};
  ui::Picture mark_{*this, {.at = Px(370, Top(31), 28, 28)}};
  controls::GifPlayer busy_{*this, {.at = mark_.bounds()}};
  Button button_{*this, {.at = Px(413, Top(31), 84, ui::kButtonHeight)}};
};

}  // namespace quickaudit
