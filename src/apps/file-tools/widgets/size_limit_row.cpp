/*
 * Combines a number, its arrows and a unit into one byte count. Each change of number or unit runs
 * KeepInBounds, which sets the arrows' range, corrects the number and then raises BytesChanged.
 */
#include "apps/file-tools/widgets/size_limit_row.h"

#include <commctrl.h>

#include <algorithm>

#include "win/text.h"

namespace file_tools {
namespace {

constexpr int kMostGigabytes = 2;
// One more would be the next unit: 1024 KB is 1 MB.
constexpr int kMostOfSmallerUnits = 1023;

}  // namespace

void ZeroIfEmpty(ui::Edit& box) {
  if (!box.text().empty()) return;
  box.SetText(L"0");
  box.SelectAll();
}

SizeLimitRow::SizeLimitRow(ui::Container& parent, const Args& args)
    : tick_(parent, {.at = {args.left, args.top, args.caption_width, 330}, .text = args.text}),
      number_(parent, {.at = {tick_.bounds().right(), args.number_top.value_or(args.top), 960,
                              args.number_height},
                       .digits_only = true,
                       .max_length = 9}),
      arrows_(number_, {.max = kMostOfSmallerUnits, .value = args.number}),
      unit_(parent,
            {.at = {tick_.bounds().right() + 1320, args.unit_top.value_or(args.top), 1095, 315},
             .items = {L"Byte", L"KB", L"MB", L"GB"},
             .selected = args.unit}) {
  KeepInBounds();
  tick_.Click = [this] { Toggled(); };
  number_.Change = [this] { KeepInBounds(); };
  unit_.SelectionChanged = [this] { KeepInBounds(); };
}

uint64_t SizeLimitRow::bytes() const {
  const auto number = static_cast<uint64_t>(std::max<int64_t>(win::LeadingInt(number_.text()), 0));
  // The shift is 10 * unit, so 3 MB gives 3 << 20 = 3145728. This relies on the box's items
  // standing in the order of Unit.
  return number << 10 * unit_.selected();
}

void SizeLimitRow::KeepInBounds() {
  const int most = unit_.selected() == kGigabyte ? kMostGigabytes : kMostOfSmallerUnits;
  arrows_.Send(UDM_SETRANGE32, 0, most);
  ZeroIfEmpty(number_);
  // Switching 500 MB to GB leaves 2, selected so that typing replaces it.
  if (win::LeadingInt(number_.text()) > most) {
    number_.SetText(std::to_wstring(most));
    number_.SelectAll();
  }
  BytesChanged();
}

}  // namespace file_tools
