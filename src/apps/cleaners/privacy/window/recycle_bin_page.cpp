#include "apps/cleaners/privacy/window/recycle_bin_page.h"

#include "apps/cleaners/privacy/window/style.h"
#include "common/language.h"
#include "win/launch.h"
#include "win/regional.h"

namespace privacy {
namespace {

using common::Text;

// Twips.
constexpr int kItemsTop = 1740;
constexpr int kSizeTop = 2340;
constexpr int kLeft = 2280;
constexpr int kFigureLeft = 4380;
constexpr int kUnitLeft = 6000;

ui::Label::Args Words(int left, int top, const ui::Caption& text) {
  return {.at = {left, top, 2100, 480},
          .text = text,
          .font = TrebuchetBold(14.25f),
          .middle = true,
          .overflow = ui::Overflow::kShrink};
}

ui::Label::Args Figure(int top, const wchar_t* name) {
  ui::Label::Args figure = Words(kFigureLeft, top, {});
  figure.at.width = kUnitLeft - kFigureLeft - 120;
  figure.color = ui::kAccent;
  figure.align = ui::Align::kRight;
  figure.name = name;
  return figure;
}

win::Status ShowRecycleBin() {
  return win::ShellOpen(win::WindowsProgram(L"explorer.exe"), L"Open",
                        {.raw_arguments = L"/root,::{645FF040-5081-101B-9F08-00AA002F954E}"});
}

}  // namespace

RecycleBinPage::RecycleBinPage(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      texts_{{*this, Words(kLeft, kItemsTop, Text::TotalFilesLabel)},
             {*this, Words(kUnitLeft, kItemsTop, Text::FilesUnit)},
             {*this, Words(kLeft, kSizeTop, TextOf(Text::TotalSize) + L':')},
             {*this, Words(kUnitLeft, kSizeTop, L"MB")}},
      items_(*this, Figure(kItemsTop, L"bin items")),
      megabytes_(*this, Figure(kSizeTop, L"bin size")),
      explore_(*this, {.at = {kLeft, 3060, 2700, 480},
                       .text = Text::ExplorerRecycleBin,
                       .font = ui::kBoldFont,
                       .color = ui::kWhite,
                       .back = kDarkGray,
                       .style = controls::current::Style::kBlueGlow,
                       .color_scheme = controls::current::ColorScheme::kCustom,
                       .color_hover = ui::kWhite}) {
  explore_.Click = [] { ShowRecycleBin().Ignore(); };
}

void RecycleBinPage::ShowContent(const win::RecycleBinContent& content) {
  items_.SetText(std::to_wstring(content.items));
  megabytes_.SetText(win::FixedText(content.bytes / (1024.0 * 1024), 2));
}

}  // namespace privacy
