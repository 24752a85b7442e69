#include "controls/choice_card.h"

#include "ui/look.h"

namespace controls {
namespace {

constexpr int kRadius = 6;
constexpr int kPictureSize = 40;
constexpr int kLinkHeight = 22;
constexpr int kDescriptionHeight = 16;

ui::Box PicturePlace(const ui::Box& card) {
  const RECT area = ui::ToPixels(card);
  return ui::Px(area.left + ui::kMargin, (area.top + area.bottom - kPictureSize) / 2, kPictureSize,
                kPictureSize);
}

// A line of the card's text, `top` pixels below the top of the two lines.
ui::Box TextLine(const ui::Box& card, int top, int height) {
  const RECT area = ui::ToPixels(card);
  const int left = area.left + kPictureSize + 2 * ui::kMargin;
  return ui::Px(left, (area.top + area.bottom - kLinkHeight - kDescriptionHeight) / 2 + top,
                area.right - ui::kMargin - left, height);
}

}  // namespace

ChoiceCard::ChoiceCard(ui::Container& parent, const Args& args)
    : card_(parent, {.at = args.at, .radius = kRadius}),
      picture_(parent, {.at = PicturePlace(args.at), .picture = args.picture}),
      link_(parent, {.at = TextLine(args.at, 0, kLinkHeight),
                     .text = args.text,
                     .font = ui::kHeadingFont,
                     .color = ui::kAccent}),
      description_(parent, {.at = TextLine(args.at, kLinkHeight, kDescriptionHeight),
                            .text = args.description,
                            .color = ui::kMutedInk,
                            .overflow = ui::Overflow::kEllipsis}),
      stop_(parent, {.at = args.at, .text = args.text, .radius = kRadius}) {
  SetChosen(false);
  ui::Element* const parts[] = {&card_, &picture_, &link_, &description_, &stop_};
  for (ui::Element* part : parts) {
    part->SetCursor(LoadCursorW(nullptr, IDC_HAND));
    part->Click = [this] { Click(); };
    // The second half of a double click must not choose what the next page has in this place.
    part->DoubleClick = [] {};
  }
}

void ChoiceCard::SetChosen(bool chosen) {
  card_.SetColors(chosen ? ui::kAccentPale : ui::kWhite, chosen ? ui::kAccent : ui::kRuleGray);
}

}  // namespace controls
