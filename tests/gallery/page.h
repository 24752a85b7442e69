// The gallery shows every drawn control in every style and state. Each file in pages/ adds itself:
//
//   const gallery::Entry kEntry(L"Ring", [](gallery::Page& page) {
//     page.Note(ui::Px(16, 16, 120, 20), L"Half way");
//     page.Add<controls::Ring>({.at = ui::Px(140, 16, 80, 80)});
//   });
//
// `scripts/test gallery` leaves a picture of each page in build/shots/.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/container.h"

namespace gallery {

inline constexpr SIZE kPageSize{1000, 720};

enum class Pose { kNormal, kHot, kPressed, kFocused, kDisabled };

// Brings a control into a state by the messages that lead there, and keeps it so.
void Hold(ui::Control& control, Pose pose);

class Page : public ui::Panel {
 public:
  using Panel::Panel;

  template <class Element>
  Element& Add(const typename Element::Args& args) {
    auto element = std::make_unique<Element>(*this, args);
    Element& added = *element;
    elements_.push_back(std::move(element));
    return added;
  }

  void Note(const ui::Box& at, const std::wstring& text);

 private:
  std::vector<std::unique_ptr<ui::Element>> elements_;
};

using FillPage = void (*)(Page&);

// By title.
std::map<std::wstring, FillPage>& Entries();

struct Entry {
  Entry(const wchar_t* title, FillPage fill) { Entries().emplace(title, fill); }
};

}  // namespace gallery
