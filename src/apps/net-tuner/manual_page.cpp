/*
 * Builds the check boxes from one table of captions and ties them to the `Choices` it was given.
 * Clicks and typing write straight into that array, while `ShowChoices` copies the other way. It
 * must run before the page is first seen, for the constructor does not copy the choices into the
 * boxes.
 */
#include "apps/net-tuner/manual_page.h"

namespace netlift {
namespace {

using common::Text;

constexpr int kRowHeight = 24;
constexpr int kNumberWidth = 64;

struct Wording {
  Text caption;
  int digits = 0;  // Of its number field, if it has one.
};

// In the order of `Tweak`.
constexpr Wording kWordings[] = {
    {Text::TweakEndHungApplications}, {Text::TweakUdma66},
    {Text::TweakInternetConnections}, {Text::TweakUnloadDlls},
    {Text::TweakWindowsRefresh},      {Text::TweakRemoteBrowsing},
    {Text::TweakPageLoading},         {Text::TweakShutdown},
    {Text::TweakMenuShowDelay},       {Text::TweakPrefetcher},
    {Text::TweakIoPageLockLimit, 6},  {Text::TweakExecutivePaging},
    {Text::TweakShortFileNames},      {Text::TweakLastAccessUpdate},
    {Text::TweakL2Cache, 4},          {Text::TweakRealTimeClock},
    {Text::TweakClearPageFile},       {Text::TweakLargeTcpWindow},
    {Text::TweakTcpWindowSize, 6},    {Text::TweakMtuDiscovery},
    {Text::TweakSelectiveAck},        {Text::TweakMaxDuplicateAcks},
    {Text::TweakAdapterProcessor},    {Text::TweakMaxConnections},
};
// Catches a missing or surplus wording, but not two in the wrong order.
static_assert(std::size(kWordings) == kTweakCount);

}  // namespace

ManualPage::ManualPage(ui::Container& parent, const ui::Box& at, Choices& choices)
    : Panel(parent, {.at = at, .visible = false}), choices_(choices) {
  // Each range stops short of its last argument: 10 recommended tweaks, 7 for memory and file
  // system, 7 for the network.
  AddColumn(system_, {12, 48}, 256, kEndHungApplications, kFirstSystemTweak);
  AddColumn(system_, {280, 48}, 256, kFirstSystemTweak, kFirstNetworkTweak);
  AddColumn(network_, {12, 48}, 228, kFirstNetworkTweak, kTweakCount);
}

void ManualPage::ShowChoices() {
  for (int tweak = 0; tweak < kTweakCount; ++tweak) {
    Row& row = rows_[tweak];
    const Choice choice = choices_[tweak];  // A copy, for the field writes back as it changes.
    row.box->SetChecked(choice.checked);
    if (!row.number) continue;
    row.number->SetText(choice.number);
    // Only hidden: the number stays in the field and in the choice, and shows again once the box
    // is checked.
    row.number->SetVisible(choice.checked);
  }
}

void ManualPage::AddColumn(ui::Container& frame, POINT corner, int width, Tweak first, Tweak end) {
  for (int tweak = first; tweak < end; ++tweak) {
    // `kL2Cache` is the fifth of its column, so its top is 48 + 4 * 24 = 144.
    const int top = corner.y + (tweak - first) * kRowHeight;
    const bool has_number = kWordings[tweak].digits > 0;
    const int box_width = has_number ? width - kNumberWidth : width;
    Row& row = rows_[tweak];
    row.box.emplace(frame,
                    ui::CheckBox::Args{.at = ui::Px(corner.x, top, box_width, ui::kEditHeight),
                                       .text = kWordings[tweak].caption});
    // Both references point into arrays of fixed size, so they hold while the page and its
    // `Choices` live. `row.number` is looked up at the click, so it may be filled after this line.
    row.box->Click = [&row, &choice = choices_[tweak]] {
      choice.checked = row.box->checked();
      if (row.number) row.number->SetVisible(choice.checked);
    };
    if (has_number) {
      AddNumberField(frame, ui::Px(corner.x + box_width, top, kNumberWidth, ui::kEditHeight),
                     static_cast<Tweak>(tweak));
    }
  }
}

void ManualPage::AddNumberField(ui::Container& frame, const ui::Box& at, Tweak tweak) {
  ui::Edit& field = rows_[tweak].number.emplace(
      frame, ui::Edit::Args{.at = at, .digits_only = true, .max_length = kWordings[tweak].digits});
  field.Change = [&field, &choice = choices_[tweak]] { choice.number = field.text(); };
}

}  // namespace netlift
