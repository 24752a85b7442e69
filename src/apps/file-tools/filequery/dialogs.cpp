#include "apps/file-tools/filequery/dialogs.h"

#include "ui/background_drag.h"
#include "ui/dialogs.h"

namespace file_tools {
namespace {

constexpr ui::Size kLimitsSize = {8205, 4200};
constexpr ui::Size kSymbolsSize = {7875, 5055};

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

constexpr COLORREF kBlue = 0xE3AF11;  // Red 17, green 175, blue 227.
constexpr COLORREF kFrame = 0x404040;

// Twips, on the panel.
SizeLimitRow::Args LimitRow(int top, const wchar_t* text, int number, SizeLimitRow::Unit unit) {
  return {240, top, 3300, text, number, unit};
}

ui::Shape::Args Outline(ui::Size size) {
  return {.at = {0, 0, size.width, size.height}, .border = kFrame};
}

}  // namespace

SizeLimitsWindow::SizeLimitsWindow(const ui::Form& owner)
    : Form({.caption = ui::ProgramTitle(),
            .size = kLimitsSize,
            .border = ui::Border::kNone,
            .back = ui::Rgb(0xF9F9F9),
            .opacity = 240,
            .in_taskbar = false}),
      outline_(*this, Outline(kLimitsSize)),
      sizes_(*this, {.at = {240, 240, kLimitsSize.width - 480, 2940},
                     .back = ui::kWhite,
                     .border = ui::kRuleGray}),
      heading_band_(sizes_, {.at = {0, 0, kLimitsSize.width - 480, 420}, .fill = kBlue}),
      heading_(sizes_, {.at = {240, 60, 6000, 300},
                        .text = L"Files sizes",
                        .font = {.points = 9.75f, .bold = true},
                        .color = ui::kWhite}),
      prompt_(sizes_, {.at = {240, 540, 6000, 300}, .text = L"Select the file sized:"}),
      smallest_(sizes_, LimitRow(960, L"Ignore files smaller than...", 5, SizeLimitRow::kMegabyte)),
      largest_(sizes_, LimitRow(1440, L"Ignore files larger than...", 2, SizeLimitRow::kGigabyte)),
      note_(sizes_, {.at = {240, 2040, kLimitsSize.width - 960, 600},
                     .text = L"If this option is enabled, the program will look at only files "
                             L"larger and smaller than the sizes specified above.",
                     .color = kFrame}),
      ok_(*this, {kLimitsSize.width - 240 - 1575, 3420, 1575, 540}, L"OK", ui::kAccent) {
  SetOwner(&owner);
  SetDefault(ok_);
  SetCancel(ok_);
  ok_.Click = [this] { Close(); };
  ui::DragByBackground(*this);
}

SymbolsWindow::SymbolsWindow(const ui::Form& owner)
    : Form({.caption = ui::ProgramTitle(),
            .size = kSymbolsSize,
            .border = ui::Border::kNone,
            .back = ui::Rgb(0xEBEBEB),
            .in_taskbar = false}),
      outline_(*this, Outline(kSymbolsSize)),
      title_(*this, {.at = {240, 120, 6000, 420},
                     .text = L"Search symbols",
                     .font = ui::kHeadingFont,
                     .color = kFrame,
                     .middle = true}),
      symbols_(*this, {.at = {240, 660, kSymbolsSize.width - 480, 3480},
                       .text = kSymbols,
                       .font = {.points = 12},
                       .color = ui::kWhite,
                       .back = kBlue,
                       .multiline = true,
                       .read_only = true}),
      ok_(*this, {kSymbolsSize.width - 240 - 1575, 4335, 1575, 540}, L"OK", ui::kAccent) {
  SetOwner(&owner);
  SetDefault(ok_);
  SetCancel(ok_);
  ok_.Focus();
  ok_.Click = [this] { Close(); };
  ui::DragByBackground(*this);
}

}  // namespace file_tools
