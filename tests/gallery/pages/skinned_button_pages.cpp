#include <windows.h>

#include <iterator>
#include <string>

#include "art/gallery.h"
#include "controls/dome_button/dome_button.h"
#include "controls/facet_button/facet_button.h"
#include "controls/link_label/link_label.h"
#include "controls/skin_button/skin_button.h"
#include "gallery/page.h"

namespace gallery {
namespace {

using namespace controls;
using art::gallery::kBadge;
using std::to_wstring;
using ui::Px;

constexpr struct {
  const wchar_t* text;
  Pose pose;
} kPoses[] = {{L"Normal", Pose::kNormal},
              {L"Hot", Pose::kHot},
              {L"Pressed", Pose::kPressed},
              {L"Focused", Pose::kFocused},
              {L"Disabled", Pose::kDisabled}};

ui::Box Cell(int column, int row, int height = 32) {
  return Px(110 + column * 110, 10 + row * 40, 102, height);
}

template <class Button>
void AddPoses(Page& page, int row, const std::wstring& title, typename Button::Args args) {
  page.Note(Px(12, 10 + row * 40, 96, 32), title);
  for (int column = 0; column < std::ssize(kPoses); ++column) {
    args.at = Cell(column, row);
    args.text = kPoses[column].text;
    Hold(page.Add<Button>(args), kPoses[column].pose);
  }
}

const Entry kFacet(L"Facet button", [](Page& page) {
  for (int theme = 1; theme <= 9; ++theme) {
    const int row = theme - 1;
    const COLORREF ink = theme == 2 ? ui::kWhite : 0;
    AddPoses<FacetButton>(page, row, L"Theme " + to_wstring(theme), {.color = ink, .theme = theme});
    page.Add<FacetButton>({.at = Cell(5, row),
                           .text = L"Place " + to_wstring(theme),
                           .theme = 7,
                           .caption_alignment = theme});
  }
  AddPoses<FacetButton>(page, 9, L"Round, icon", {.theme = 5, .rounded_value = 25, .icon = kBadge});
  AddPoses<FacetButton>(page, 10, L"Faint icon",
                        {.theme = 6, .icon = kBadge, .icon_alignment = 2, .icon_opacity = 50});
  for (int effect = 1; effect <= 5; ++effect) {
    page.Add<FacetButton>({.at = Cell(6, effect - 1),
                           .text = L"Effect " + to_wstring(effect),
                           .font = {.bold = true},
                           .theme = 3,
                           .caption_effect = effect,
                           .caption_effect_color = ui::kWhite});
  }
  page.Note(Px(12, 450, 96, 26), L"Link label");
  page.Add<LinkLabel>({.at = Cell(0, 11), .text = L"&Underlined under the pointer"});
  page.Add<LinkLabel>({.at = Cell(1, 11),
                       .text = L"Bold and red when hot",
                       .color = ui::kAccent,
                       .over_color = ui::kErrorRed,
                       .over_bold = true});
  page.Add<LinkLabel>(
      {.at = Cell(2, 11), .text = L"Opaque", .back = ui::kAccentPale, .align = ui::Align::kCenter});
  page.Add<LinkLabel>({.at = Cell(3, 11), .text = L"Disabled", .enabled = false});
});

const Entry kSkin(L"Skin button", [](Page& page) {
  using namespace skin;
  for (int type = 1; type <= 14; ++type) {
    const int row = type - 1;
    AddPoses<skinButton>(page, row, L"Type " + to_wstring(type),
                         {.look = {.type = ButtonType{type}}, .picture = kBadge});
    for (int scheme = 2; scheme <= 4; ++scheme) {
      page.Add<skinButton>({.at = Cell(3 + scheme, row),
                            .text = L"&Scheme " + to_wstring(scheme),
                            .look = {.type = ButtonType{type},
                                     .scheme = ColorScheme{scheme},
                                     .back_color = ui::Rgb(0x9CC8D8)}});
    }
  }
  for (int position = 0; position <= 4; ++position) {
    page.Add<skinButton>({.at = Cell(position, 14, 60),
                          .text = L"Place " + to_wstring(position),
                          .look = {.picture_position = PicturePosition{position}},
                          .picture = kBadge});
  }
  for (int effect = 1; effect <= 3; ++effect) {
    page.Add<skinButton>({.at = Cell(4 + effect, 14, 60),
                          .text = L"Effect " + to_wstring(effect),
                          .look = {.scheme = ColorScheme::kGrey,
                                   .use_greyscale = effect == 3,
                                   .special_effect = SpecialEffect{effect}},
                          .picture = kBadge});
  }
  AddPoses<skinButton>(
      page, 16, L"Soft bevel",
      {.look = {.type = ButtonType::kChunky, .soft_bevel = true}, .picture = kBadge});
  page.Add<skinButton>({.at = Cell(5, 16),
                        .text = L"On",
                        .look = {.type = ButtonType::kGlossy},
                        .picture = kBadge,
                        .check_box_behaviour = true,
                        .value = true});
  // The custom scheme's colours under the pointer.
  for (const Pose pose : {Pose::kHot, Pose::kPressed}) {
    Hold(page.Add<skinButton>({.at = Cell(pose == Pose::kHot ? 6 : 7, 16),
                               .text = pose == Pose::kHot ? L"Over" : L"Over, pressed",
                               .look = {.type = ButtonType::kGlossy,
                                        .scheme = ColorScheme::kCustom,
                                        .back_color = ui::Rgb(0x9CC8D8),
                                        .back_over = ui::Rgb(0xFFE29A),
                                        .fore_over = ui::kAccentDark}}),
         pose);
  }
});

const Entry kDome(L"Dome button", [](Page& page) {
  for (int number = 0; number < 8; ++number) {
    const dome::Style style{number};
    AddPoses<DomeButton>(page, number, L"Style " + to_wstring(number), {.style = style});
    page.Add<DomeButton>(
        {.at = Cell(5, number), .text = L"&Checked", .style = style, .checked = true});
  }
  for (int scheme = 1; scheme <= 6; ++scheme) {
    page.Add<DomeButton>({.at = Cell(scheme - 1, 8),
                          .text = L"Scheme " + to_wstring(scheme),
                          .color = scheme == 3 || scheme == 4 ? ui::kWhite : ui::kInk,
                          .style = dome::Style::kDomeSoft,
                          .border_brightness = -30})
        .SetColorScheme(DomeButton::ColorScheme{scheme});
  }
  AddPoses<DomeButton>(page, 9, L"Highlights",
                       {.picture = kBadge,
                        .picture_alignment = DomeButton::PictureAlignment::kLeft,
                        .icon_high_lite = true,
                        .icon_high_lite_color = ui::kAccent,
                        .caption_high_lite = true,
                        .caption_high_lite_color = ui::kAccent});
  for (int alignment = 0; alignment < 4; ++alignment) {
    page.Add<DomeButton>({.at = Cell(alignment, 10, 60),
                          .text = L"Place",
                          .style = dome::Style::kDomeTile,
                          .picture = kBadge,
                          .picture_alignment = DomeButton::PictureAlignment{alignment}});
  }
  // Letters that no single code page holds together.
  page.Note(Px(12, 10 + 12 * 40, 96, 32), L"Unicode");
  const struct {
    const wchar_t* text;
    dome::Style style;
    Pose pose;
  } kUnicode[] = {{L"Gr\u00F6\u00DFe \u00E4ndern", dome::Style::kDome, Pose::kNormal},
                  {L"\u0130stanbul, A\u011Fr\u0131", dome::Style::kDomeTile, Pose::kHot},
                  {L"\u041F\u0440\u0438\u0432\u0435\u0442", dome::Style::kDomeSoft, Pose::kPressed},
                  {L"T\u00FCr && \u0141\u00F3d\u017A", dome::Style::kDomeWide, Pose::kNormal},
                  {L"\u010Ce\u0161tina \u0436", dome::Style::kGel, Pose::kDisabled},
                  {L"&\u00C9t\u00E9 \u2013 \u20AC", dome::Style::kDomeOval, Pose::kNormal}};
  for (int column = 0; column < std::ssize(kUnicode); ++column) {
    const auto& [text, style, pose] = kUnicode[column];
    Hold(page.Add<DomeButton>({.at = Cell(column, 12), .text = text, .style = style}), pose);
  }
});

}  // namespace
}  // namespace gallery
