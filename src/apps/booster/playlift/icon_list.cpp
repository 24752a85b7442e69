#include "apps/booster/playlift/icon_list.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "ui/font.h"
#include "ui/look.h"

namespace booster {
namespace {

// Twips.
constexpr ui::Box kFirstIcon{360, 0, 480, 480};
constexpr int kCaptionWidth = 1215;
constexpr int kCaptionHeight = 225;

constexpr float kCaptionPoints = 8.25f;
constexpr float kSmallestCaptionPoints = 6.75f;

constexpr int kIndexTooHigh = 100;
constexpr int kIndexTooLow = 101;

constexpr ui::Box CaptionBox(const ui::Box& icon) {
  return {icon.left - kFirstIcon.left, icon.bottom(), kCaptionWidth, kCaptionHeight};
}

}  // namespace

bool Lv::Caption::HitTest(POINT at) const {
  return std::abs(ui::ToTwips(at.x) - kCaptionWidth / 2) <= kColumnPitch / 2;
}

void Lv::Caption::SetText(const ui::Caption& text) {
  Label::SetText(text);
  ui::Font fitting = ui::Trebuchet(kCaptionPoints);
  while (fitting.points > kSmallestCaptionPoints &&
         ui::MeasureText(this->text(), fitting, DT_SINGLELINE).cx > ui::ToPixels(kColumnPitch)) {
    fitting.points -= 0.75f;
  }
  SetFont(fitting);
}

Lv::Place::Place(Lv& list, const ui::Box& at)
    : picture(list, {.at = at, .fit = ui::Picture::Fit::kStretch}),
      caption(list, {.at = CaptionBox(at),
                     .font = ui::Trebuchet(kCaptionPoints),
                     .color = list.color_,
                     .align = ui::Align::kCenter,
                     .overflow = ui::Overflow::kEllipsis}) {}

void Lv::Place::SetIcon(HICON source) {
  icon.reset(CopyIcon(source));
  picture.SetIcon(icon.get());
}

Lv::Lv(ui::Container& parent, const Args& args)
    : Panel(parent, {.at = args.at, .text = args.text, .back = args.back}),
      color_(args.color),
      picture_(args.picture),
      open_space_(args.open_space),
      backdrop_(*this, {.at = {0, 0, args.at.width, args.at.height}, .picture = args.picture}),
      focus_(*this, {.fill = 0xFCAB3D, .border = 0xFECC81, .visible = false}),
      cue_(*this, {.border = args.color, .name = L"focus cue", .visible = false}) {
  // A stop of its own for the Tab key, not a group of controls; while empty, none at all, for
  // there would be nothing to show that it has the focus.
  SetWindowLongW(hwnd(), GWL_EXSTYLE, GetWindowLongW(hwnd(), GWL_EXSTYLE) & ~WS_EX_CONTROLPARENT);
  SetTabStop(false);
}

ui::Box Lv::NextIconBox() const {
  if (places_.empty()) return kFirstIcon;
  ui::Box box = places_.back().picture.bounds();
  box.top += kRowPitch;
  if (CaptionBox(box).bottom() > bounds().height - open_space_) {
    box.left += kColumnPitch;
    box.top = kFirstIcon.top;
  }
  return box;
}

void Lv::AddItem(HICON icon, const std::wstring& text, std::wstring tag) {
  const int index = count();
  Place& place = places_.emplace_back(*this, NextIconBox());
  place.SetIcon(icon);
  place.caption.SetText(text);
  place.tag = std::move(tag);
  SetTabStop(true);
  const auto pick = [this, index](ui::Event<bool>& event, bool caption_hit) {
    return [this, index, &event, caption_hit] {
      Focus();
      SetListIndex(index);
      event(caption_hit);
    };
  };
  place.picture.Click = pick(ItemClick, false);
  place.caption.Click = pick(ItemClick, true);
  place.picture.DoubleClick = pick(DblClick, false);
  place.caption.DoubleClick = pick(DblClick, true);
}

void Lv::Check(int index) const {
  if (Holds(index)) return;
  const bool low = index < 0;
  Error(low ? kIndexTooLow : kIndexTooHigh, low ? L"Index too low" : L"Index too high");
  throw std::out_of_range(low ? "Index too low" : "Index too high");
}

void Lv::RemoveItem(int index) {
  Check(index);
  if (index == list_index_) HideFocus();
  for (int i = index + 1; i < count(); ++i) {
    places_[i - 1].SetIcon(places_[i].icon.get());
    places_[i - 1].caption.SetText(places_[i].caption.text());
    places_[i - 1].tag = places_[i].tag;
  }
  places_.pop_back();
  SetTabStop(!places_.empty());
  ShowCue();
}

void Lv::Rename(int index, const std::wstring& text) {
  Check(index);
  SetListIndex(index);
  places_[index].caption.SetText(text);
}

void Lv::Clear() {
  HideFocus();
  places_.clear();
  SetTabStop(false);
  ShowCue();
}

void Lv::SetListIndex(int index) {
  if (!Holds(index)) return;
  const Place& place = places_[index];
  list_index_ = index;
  selected_text_ = place.caption.text();
  selected_tag_ = place.tag;
  selected_icon_.reset(CopyIcon(place.icon.get()));
  // As wide as a column, so that it stays clear of the neighbours' captions.
  ui::Box bar = place.caption.bounds();
  bar.left += (kCaptionWidth - kColumnPitch) / 2;
  bar.width = kColumnPitch;
  focus_.SetBounds(bar);
  ShowFocus();
  ShowCue();
}

void Lv::SetItemText(const std::wstring& text) {
  if (Holds(list_index_)) places_[list_index_].caption.SetText(text);
  SetListIndex(list_index_);
}

void Lv::SetItemTag(const std::wstring& tag) {
  if (Holds(list_index_)) places_[list_index_].tag = tag;
  SetListIndex(list_index_);
}

void Lv::SetItemIcon(HICON icon) {
  if (Holds(list_index_)) places_[list_index_].SetIcon(icon);
  SetListIndex(list_index_);
}

void Lv::SetForeColor(COLORREF color) {
  color_ = color;
  for (Place& place : places_) place.caption.SetColor(color);
}

void Lv::SetPicture(ui::Asset picture) {
  picture_ = picture;
  backdrop_.SetPicture(picture);
}

std::optional<LRESULT> Lv::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
  return Panel::OnMessage(message, wparam, lparam);
}

void Lv::OnFocusChanged(bool focused) {
  Panel::OnFocusChanged(focused);
  ShowCue();
}

void Lv::ShowCue() {
  const bool shown = focused() && !focus_.visible() && !places_.empty();
  if (shown) {
    // Round the item that the next Down or Right selects, as wide as the selection's bar.
    const Place& next = places_[Holds(list_index_ + 1) ? list_index_ + 1 : 0];
    const ui::Box icon = next.picture.bounds();
    const ui::Box caption = next.caption.bounds();
    const int margin = ui::ToTwips(2);
    cue_.SetBounds({caption.left + (kCaptionWidth - kColumnPitch) / 2, icon.top - margin,
                    kColumnPitch, caption.bottom() - icon.top + 2 * margin});
  }
  cue_.SetVisible(shown);
}

void Lv::OnKeyDown(ui::Key& key) {
  if (key.code == VK_UP || key.code == VK_LEFT) SetListIndex(list_index_ - 1);
  if (key.code == VK_DOWN || key.code == VK_RIGHT) SetListIndex(list_index_ + 1);
  if (key.code == VK_RETURN && focus_.visible()) DblClick(true);
}

}  // namespace booster
