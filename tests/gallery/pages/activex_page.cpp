#include <windows.h>

#include "art/tools.h"
#include "controls/check_box/kq_checkbox.h"
#include "controls/picture/luc_picture.h"
#include "gallery/page.h"
#include "win/automation.h"

namespace gallery {
namespace {

using controls::kq_checkbox;
using controls::lucPicture;
using ui::Px;

struct Look {
  const wchar_t* title;
  lucPicture::Args args = {};
  const wchar_t* property = nullptr;  // Written by name, as a foreign host would.
  int value = 0;
};

const Look kLooks[] = {
    {L"Scaled"},
    {L"Stretched", {.scale = controls::lcStretch}},
    {L"Actual size", {.scale = controls::lcActualSize}},
    {L"Opacity 40", {.opacity = 40}},
    {L"Brighter", {}, L"IntensityOffset", 20},
    {L"Darker", {}, L"IntensityOffset", -10},
    {L"Gray", {}, L"grayScale", 1},
    {L"Inverted", {}, L"InversedImage", 1},
    {L"Mirrored", {}, L"Mirror", 3},
    {L"Turned", {.rotate_enabled = true}, L"Rotation", 30},
    {L"Shadow", {.scale = controls::lcActualSize, .shadow = lucPicture::Shadow{.x = 4, .y = 4}}},
    {L"Turned, shadow",
     {.rotate_enabled = true, .shadow = lucPicture::Shadow{.x = 5, .y = 5}},
     L"Rotation",
     54},
    {L"Caption", {.opacity = 30}, L"Caption", 2014},
};

void AddPictures(Page& page) {
  int index = 0;
  for (Look look : kLooks) {
    const int left = 16 + index % 7 * 136;
    const int top = 16 + index++ / 7 * 132;
    page.Note(Px(left, top, 128, 20), look.title);
    look.args.at = Px(left, top + 24, 120, 88);
    look.args.picture = art::tools::kJunkwipe;
    IDispatch* picture = page.Add<lucPicture>(look.args).dispatch();
    if (!look.property) continue;
    win::Invoke(picture, win::MemberId(picture, look.property), DISPATCH_PROPERTYPUT,
                {win::Variant(look.value)});
  }
}

void AddSwitches(Page& page) {
  constexpr const wchar_t* kStates[] = {L"On", L"Off", L"On, disabled", L"Off, disabled",
                                        L"Focused"};
  for (int state = 0; state < 5; ++state) {
    const int left = 16 + state * 136;
    page.Note(Px(left, 300, 128, 20), kStates[state]);
    for (int form = 0; form < 4; ++form) {
      auto& added = page.Add<kq_checkbox>({.at = Px(left, 328 + form * 40, 0, 0),
                                           .text = form % 2 ? L"Turbo" : L"",
                                           .checked = state % 2 == 0,
                                           .big = form >= 2,
                                           .enabled = state < 2 || state == 4});
      if (state == 4) Hold(added, Pose::kFocused);
    }
  }
}

const Entry kEntry(L"ActiveX controls", [](Page& page) {
  AddPictures(page);
  AddSwitches(page);
});

}  // namespace
}  // namespace gallery
