#include "apps/booster/playlift/icon_list.h"

#include <cstdlib>
#include <stdexcept>

namespace booster {
namespace {

// Twips.
constexpr ui::Box kFirstIcon{360, 120, 480, 480};
constexpr int kRowPitch = 795;
constexpr int kColumnPitch = 840;
constexpr int kCaptionWidth = 1215;
constexpr int kCaptionHeight = 225;

constexpr ui::Box CaptionBox(const ui::Box& icon) {
  return {icon.left - kFirstIcon.left, icon.bottom(), kCaptionWidth, kCaptionHeight};
}

}  // namespace

bool Lv::Caption::HitTest(POINT at) const {
  return std::abs(ui::ToTwips(at.x) - kCaptionWidth / 2) <= kColumnPitch / 2;
}

Lv::Place::Place(Lv& list, const ui::Box& at)
    : picture(list, {.at = at, .fit = ui::Picture::Fit::kStretch}),
      caption(list, {.at = CaptionBox(at),
                     .font = {.face = L"Trebuchet MS"},
                     .color = list.args_.color,
                     .align = ui::Align::kCenter,
                     .overflow = ui::Overflow::kEllipsis}) {}

void Lv::Place::Show(win::UniqueIcon new_icon, const std::wstring& text) {
  icon = std::move(new_icon);
  picture.SetIcon(icon.get());
  caption.SetText(text);
}

Lv::Lv(ui::Container& parent, const Args& args)
    : Panel(parent, {.at = args.at, .text = args.text, .back = args.back, .border = args.border}),
      args_(args),
      focus_(*this, {.fill = 0xFCAB3D, .border = 0xFECC81, .visible = false}) {
  // A stop of its own for the Tab key, not a group of controls.
  SetWindowLongW(hwnd(), GWL_EXSTYLE, GetWindowLongW(hwnd(), GWL_EXSTYLE) & ~WS_EX_CONTROLPARENT);
  SetTabStop(true);
}

ui::Box Lv::NextIconBox() const {
  if (places_.empty()) return kFirstIcon;
  ui::Box box = places_.back().picture.bounds();
  box.top += kRowPitch;
  if (CaptionBox(box).bottom() > bounds().height - args_.open_space) {
    box.left += kColumnPitch;
    box.top = kFirstIcon.top;
  }
  return box;
}

void Lv::AddItem(HICON icon, const std::wstring& text) {
  const int index = count();
  Place& place = places_.emplace_back(*this, NextIconBox());
  place.Show(win::UniqueIcon(CopyIcon(icon)), text);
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
  if (index < 0) throw std::out_of_range("Index too low");
  if (index >= count()) throw std::out_of_range("Index too high");
}

void Lv::RemoveItem(int index) {
  Check(index);
  if (index == list_index_) HideFocus();
  for (int i = index + 1; i < count(); ++i) {
    places_[i - 1].Show(std::move(places_[i].icon), places_[i].caption.text());
  }
  places_.pop_back();
}

void Lv::Rename(int index, const std::wstring& text) {
  Check(index);
  SetListIndex(index);
  places_[index].caption.SetText(text);
}

void Lv::Clear() {
  HideFocus();
  places_.clear();
}

void Lv::SetListIndex(int index) {
  if (index < 0 || index >= count()) return;
  list_index_ = index;
  // As wide as a column, so that it stays clear of the neighbours' captions.
  ui::Box bar = places_[index].caption.bounds();
  bar.left += (kCaptionWidth - kColumnPitch) / 2;
  bar.width = kColumnPitch;
  focus_.SetBounds(bar);
  ShowFocus();
}

std::optional<LRESULT> Lv::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTARROWS;
  return Panel::OnMessage(message, wparam, lparam);
}

void Lv::OnKeyDown(ui::Key& key) {
  if (key.code == VK_UP || key.code == VK_LEFT) SetListIndex(list_index_ - 1);
  if (key.code == VK_DOWN || key.code == VK_RIGHT) SetListIndex(list_index_ + 1);
  if (key.code == VK_RETURN && focus_.visible()) DblClick(true);
}

}  // namespace booster
