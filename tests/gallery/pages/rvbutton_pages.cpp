#include <windows.h>

#include <iterator>

#include "art/tools.h"
#include "controls/push_button.h"
#include "controls/rvbutton/current.h"
#include "controls/rvbutton/earlier.h"
#include "controls/rvbutton/older.h"
#include "gallery/page.h"
#include "imaging/alpha_dib.h"
#include "ui/shape.h"

namespace gallery {
namespace {

using namespace controls;
using ui::Px;

struct Column {
  const wchar_t* text;
  Pose pose;
  bool checked = false;
};

constexpr Column kColumns[] = {
    {L"&Normal", Pose::kNormal},       {L"Hot", Pose::kHot},           {L"Pressed", Pose::kPressed},
    {L"Focused", Pose::kFocused},      {L"Disabled", Pose::kDisabled}, {L"On", Pose::kNormal, true},
    {L"On and hot", Pose::kHot, true},
};

ui::Box Cell(int column, int row) { return Px(120 + column * 124, 12 + row * 35, 112, 27); }

// `make` gives the button for a place and a column.
template <class Make>
void AddRow(Page& page, int row, const std::wstring& title, Make make) {
  page.Note(Px(12, 12 + row * 35, 104, 27), title);
  for (int i = 0; i < std::ssize(kColumns); ++i) {
    Hold(make(Cell(i, row), kColumns[i]), kColumns[i].pose);
  }
}

template <class Button, class Style>
void AddLegacyStyles(Page& page, int count) {
  for (int style = 0; style < count; ++style) {
    AddRow(
        page, style, L"Style " + std::to_wstring(style), [&](ui::Box at, Column c) -> auto& {
          auto& button = page.Add<Button>({.at = at,
                                           .text = c.text,
                                           .style = Style{style},
                                           .check_box_mode = c.checked,
                                           .value = c.checked});
          button.SetButtonStyle(Style{style});
          return button;
        });
  }
}

void AddCurrentStyles(Page& page) {
  using namespace current;
  int row = 0;
  const auto add = [&](int style, std::optional<ColorScheme> scheme) {
    const std::wstring title =
        L"Style " + std::to_wstring(style) +
        (scheme ? L", scheme " + std::to_wstring(static_cast<int>(*scheme)) : L"");
    AddRow(
        page, row++, title, [&](ui::Box at, Column c) -> auto& {
          auto& button = page.Add<rvbutton>({.at = at,
                                             .text = c.text,
                                             .style = Style{style},
                                             .mode = c.checked ? Mode::kCheckBox : Mode::kPush,
                                             .value = c.checked});
          button.SetButtonStyle(Style{style});
          if (scheme) button.SetColorScheme(*scheme);
          return button;
        });
  };
  for (int style = 0; style < 14; ++style) add(style, std::nullopt);
  for (const int style : {2, 4, 8}) {
    for (const auto scheme : {ColorScheme::kOlive, ColorScheme::kSilver}) add(style, scheme);
  }
}

ButtonPicture SmallPicture(int side) {
  imaging::AlphaDib copy;
  imaging::AlphaDib::FromPng(art::tools::kJunkwipe).CopyImageTo(copy, side, side);
  return copy;
}

template <class Button>
void AddAlignments(Page& page, int top, const wchar_t* title, typename Button::Args args) {
  page.Note(Px(12, top, 400, 18), title);
  args.text = L"Clean";
  args.picture = SmallPicture(20);
  for (int caption = 0; caption < 3; ++caption) {
    for (int picture = 0; picture < 9; ++picture) {
      args.at = Px(12 + picture * 109, top + 20 + caption * 54, 104, 50);
      args.caption_align = CaptionAlign{caption};
      args.picture_align = PictureAlign{picture};
      page.Add<Button>(args);
    }
  }
}

void AddEffects(Page& page, int top) {
  using namespace current;
  int cell = 0;
  const auto add = [&](rvbutton::Args args, Pose pose = Pose::kNormal) -> rvbutton& {
    args.at = Px(12 + cell % 8 * 122, top + cell / 8 * 44, 116, 38);
    args.style = Style::kBlueGlow;
    ++cell;
    auto& button = page.Add<rvbutton>(args);
    Hold(button, pose);
    return button;
  };
  for (int effect = 1; effect <= 5; ++effect) {
    add({.text = L"Effect " + std::to_wstring(effect), .caption_effects = CaptionEffects{effect}});
  }
  add({.text = L"Menu", .drop_down_symbol = kArrowDown, .drop_down_separator = true})
      .SetPopupMenu({{.text = L"First", .bold = true}, {.text = L"Second"}});
  add({.text = L"Balloon",
       .tooltip_title = L"Title",
       .tooltip_icon = ToolTipIcon::kInformation,
       .tooltip_type = ToolTipType::kBalloon,
       .tooltip = L"A tooltip of the button's own."});
  add({.text = L"A caption that has to be wrapped"});
  const ButtonPicture picture = SmallPicture(24);
  add({.text = L"Lighter", .picture = picture}, Pose::kHot);
  add({.text = L"Darker", .picture = picture}, Pose::kPressed);
  add({.text = L"Lifted", .picture = picture, .picture_push_on_hover = true}, Pose::kHot);
  add({.text = L"Shadow", .picture = picture, .picture_shadow = true});
  add({.text = L"Faded", .picture = picture}, Pose::kDisabled);
  add({.text = L"Grey", .picture = picture, .disabled_picture_mode = DisabledPictureMode::kGrey},
      Pose::kDisabled);
  for (const bool enabled : {true, false}) {
    page.Add<older::rvbutton>({.at = Px(12 + (6 + !enabled) * 122, top + 44, 116, 38),
                               .text = L"Older, scaled",
                               .style = older::Style::kBlueGlow,
                               .picture = art::tools::kJunkwipe,
                               .picture_size = older::PictureSize::k24,
                               .enabled = enabled});
  }
}

void AddStandardButtons(Page& page) {
  page.Add<ui::Shape>({.at = Px(0, 78, kPageSize.cx, 70), .fill = ui::kFooterGray});
  for (int row = 0; row < 6; ++row) {
    const bool primary = row % 2 == 0;
    const ButtonPicture picture = row < 4 ? ButtonPicture() : SmallPicture(16);
    AddRow(
        page, row, primary ? L"Primary" : L"Secondary", [&](ui::Box at, Column c) -> auto& {
          return page.Add<PushButton>({.at = at,
                                       .text = c.text,
                                       .primary = primary,
                                       .picture = picture,
                                       .mode = current::Mode{c.checked},
                                       .value = c.checked});
        });
  }
}

const Entry kEntries[] = {
    {L"Push button", AddStandardButtons},
    {L"Push button older",
     [](Page& page) { AddLegacyStyles<older::rvbutton, older::Style>(page, 16); }},
    {L"Push button earlier",
     [](Page& page) { AddLegacyStyles<earlier::rvbutton, earlier::Style>(page, 12); }},
    {L"Push button current", AddCurrentStyles},
    {L"Push button pictures",
     [](Page& page) {
       AddAlignments<older::rvbutton>(page, 8, L"Older", {.style = older::Style::kBlueGlow});
       AddAlignments<earlier::rvbutton>(page, 198, L"Earlier",
                                        {.style = earlier::Style::kBlueGlow});
       AddAlignments<current::rvbutton>(page, 388, L"Current",
                                        {.style = current::Style::kBlueGlow});
       AddEffects(page, 590);
     }},
};

}  // namespace
}  // namespace gallery
