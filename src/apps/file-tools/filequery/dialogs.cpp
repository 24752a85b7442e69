#include "apps/file-tools/filequery/dialogs.h"

#include "art/tools.h"
#include "controls/hover_caption.h"
#include "ui/dialogs.h"

namespace file_tools {
namespace {

using ui::Px;

constexpr wchar_t kSymbols[] =
    L"? \r\n"
    L"Means something mustappear here. If you type file? then you would expect file2and file3 to "
    L"show up in the results.\r\n\r\n"
    L"*.*\r\n"
    L"Means everything.\r\n\r\n"
    L".\r\n"
    L"Means file type, for ex If you type .txt will only return all textfiles.\r\n\r\n"
    L";\r\n"
    L"Means OR. Thus a search for .txt;.doc;File would return all textfiles, all docfiles and "
    L"anything with Filein its name.";

SizeLimitRow::Args LimitRow(int top, const wchar_t* text, int number, SizeLimitRow::Unit unit) {
  return {ui::ToTwips(ui::kMargin), ui::ToTwips(top), ui::ToTwips(220), text, number, unit};
}

}  // namespace

SizeLimitsWindow::SizeLimitsWindow(const ui::Form& owner)
    : Form({.caption = ui::ProgramTitle(),
            .size = Px(440, 272),
            .border = ui::Border::kDialog,
            .opacity = 240}),
      header_(*this, {.icon = art::tools::kFilequery,
                      .title = L"Files sizes",
                      .subtitle = L"Select the file sized:"}),
      footer_(*this),
      smallest_(*this, LimitRow(92, L"Ignore files smaller than...", 5, SizeLimitRow::kMegabyte)),
      largest_(*this, LimitRow(128, L"Ignore files larger than...", 2, SizeLimitRow::kGigabyte)),
      note_(*this, {.at = Px(ui::kMargin, 170, 408, 40),
                    .text = L"If this option is enabled, the program will look at only files "
                            L"larger and smaller than the sizes specified above.",
                    .color = ui::kMutedInk}),
      ok_(*this, {.at = footer_.ButtonAt(0), .text = L"OK", .primary = true}) {
  SetOwner(&owner);
  SetDefault(ok_);
  SetCancel(ok_);
  controls::DarkenCaptionOnHover(ok_);
  ok_.Click = [this] { Close(); };
}

SymbolsWindow::SymbolsWindow(const ui::Form& owner)
    : Form({.caption = ui::ProgramTitle(), .size = Px(560, 440), .border = ui::Border::kDialog}),
      header_(*this, {.icon = art::tools::kFilequery, .title = L"Search symbols"}),
      footer_(*this),
      symbols_(*this, {.at = Px(ui::kMargin, 88, 528, 284),
                       .text = kSymbols,
                       .font = {.points = 12},
                       .color = ui::kInk,
                       .back = ui::kAccentPale,
                       .multiline = true,
                       .read_only = true}),
      ok_(*this, {.at = footer_.ButtonAt(0), .text = L"OK", .primary = true}) {
  SetOwner(&owner);
  SetDefault(ok_);
  SetCancel(ok_);
  ok_.Focus();
  ok_.Click = [this] { Close(); };
}

}  // namespace file_tools
