#include <windows.h>

#include <string>

#include "art/gallery.h"
#include "controls/gif_player/gif_player.h"
#include "controls/ring/circle_progress_bar.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "controls/themed_progress/progress_bar.h"
#include "gallery/page.h"

namespace gallery {
namespace {

using namespace controls;
using std::to_wstring;
using ui::Px;

constexpr int kValues[] = {0, 25, 50, 100};

ui::Box Cell(int column, int row) { return Px(90 + column * 170, 10 + row * 32, 160, 22); }

const Entry kStyled(L"Styled progress", [](Page& page) {
  for (int look = 0; look < 10; ++look) {
    page.Note(Px(12, 10 + look * 32, 70, 22), L"Look " + to_wstring(look));
    int column = 0;
    for (const int value : kValues) {
      page.Add<StyledProgressBar>({.at = Cell(column++, look),
                                   .color = RGB(0, 192, 0),
                                   .scrolling = BarLook{look},
                                   .show_text = value == 50,
                                   .image = art::gallery::kBadge,
                                   .value = value});
    }
    if (look > 2) continue;
    page.Add<StyledProgressBar>({.at = Px(790 + look * 36, 10, 24, 200),
                                 .scrolling = BarLook{look},
                                 .vertical = true,
                                 .value = 60});
  }
  int left = 90;
  for (const int value : {0, 45, 80, 100}) {
    page.Add<Ring>({.at = Px(left, 350, 160, 160), .font = {.points = 18}, .value = value});
    page.Add<Ring>({.at = Px(left, 520, 160, 160),
                    .font = {.points = 18},
                    .color = ui::kAccent,
                    .look = {.progress_color = ui::kAccent,
                             .inner_color = ui::kWhite,
                             .transparent = true,
                             .border = value == 80,
                             .percent_symbol = false},
                    .value = value});
    left += 170;
  }
  page.Add<GifPlayer>({.at = Px(790, 400, 48, 48)}).Load(art::gallery::kSpinner);
  page.Add<GifPlayer>({.at = Px(850, 400, 48, 48)}).Load(art::gallery::kSpinner, true);
});

const Entry kThemed(L"Themed progress", [](Page& page) {
  for (int theme = 1; theme <= 10; ++theme) {
    const int row = theme - 1;
    page.Note(Px(12, 10 + row * 32, 70, 22), L"Theme " + to_wstring(theme));
    for (int column = 0; column < 4; ++column) {
      page.Add<ProgressBar>({.at = Cell(column, row),
                             .text = L"Caption",
                             .look = {.theme = theme,
                                      .text_style = column % 3 + 1,
                                      .text_alignment = column == 2 ? row % 9 + 1 : 5,
                                      .text_effect = column == 1 ? row % 5 + 1 : 1,
                                      .custom_color1 = ui::kAccent,
                                      .custom_color2 = ui::kRuleGray},
                             .value = column == 3 ? 70 : kValues[column],
                             .enabled = column != 3});
    }
  }
  page.Add<ProgressBar>(
      {.at = Px(790, 10, 32, 200), .look = {.theme = 8, .orientations = 2, .rounded_value = 16}});
});

}  // namespace
}  // namespace gallery
