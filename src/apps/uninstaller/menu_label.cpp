#include "apps/uninstaller/menu_label.h"

#include "ui/container.h"
#include "ui/look.h"
#include "win/text.h"

namespace uninstaller {
namespace {

constexpr int kTop = 360;
constexpr int kHeight = 390;

ui::Font FontOf(bool bold) { return {.points = 9, .bold = bold}; }

ui::Box EndingAt(int right, const ui::Caption& text) {
  const int width = ui::ToTwips(ui::MeasureText(text, FontOf(true)).cx + 2 * ui::kGap);
  return {right - width, kTop, width, kHeight};
}

}  // namespace

MenuLabel::MenuLabel(ui::Container& parent, int right, const ui::MenuItem& menu)
    : Label(parent, {.at = EndingAt(right, menu.text),
                     .text = menu.text,
                     .font = FontOf(false),
                     .color = ui::kWhite,
                     .align = ui::Align::kCenter,
                     .middle = true,
                     .cursor = IDC_HAND,
                     .anchor = ui::kTopRight}),
      items_(menu.children) {
  MouseEnter = [this] { SetBold(true); };
  MouseLeave = [this] { SetBold(false); };
  Click = [this] { Open(/*by_key=*/false); };
}

void MenuLabel::Open(bool by_key) {
  POINT corner{pixel_bounds().left, pixel_bounds().bottom};
  ClientToScreen(parent()->hwnd(), &corner);
  by_key ? ui::ShowMenuByKey(*parent(), items_, corner) : ui::ShowMenu(*parent(), items_, corner);
}

wchar_t MenuLabel::access_key() const { return text().empty() ? 0 : win::ToUpper(text().front()); }

void MenuLabel::SetBold(bool bold) { SetFont(FontOf(bold)); }

}  // namespace uninstaller
