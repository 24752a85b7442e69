#include "apps/file-tools/bulkfinder/minimum_size_window.h"

#include <algorithm>

#include "ui/background_drag.h"
#include "win/text.h"

namespace file_tools {
namespace {

constexpr ui::Size kSize = {10830, 8610};
constexpr int kBandHeight = 40;  // Pixels.
constexpr ui::Box kPage = {0, ui::ToTwips(kBandHeight), kSize.width,
                           kSize.height - ui::ToTwips(kBandHeight)};
constexpr ui::Box kSizes = {480, 360, kSize.width - 960, 5640};
constexpr COLORREF kBlue = 0xE3AF11;  // Red 17, green 175, blue 227.
constexpr COLORREF kDarkGray = 0x404040;

}  // namespace

MinimumSizeWindow::MinimumSizeWindow(const ui::Caption& title)
    : Form({.size = kSize, .border = ui::Border::kNone, .back = 0xF9F9F9, .opacity = 240}),
      // The tool window's thin frame; it has no title bar.
      outline_(*this, {.at = {0, 0, kSize.width, kSize.height}, .border = kDarkGray}),
      band_(*this,
            {.at = ui::Px(1, 1, ui::ToPixels(kSize.width) - 2, kBandHeight - 1), .fill = 0xFEFEFE}),
      title_(*this, {.at = ui::Px(16, 0, 600, kBandHeight),
                     .text = title,
                     .font = ui::kHeadingFont,
                     .color = kDarkGray,
                     .middle = true}),
      exit_(*this, kBandHeight, kDarkGray),
      page_(*this, {.at = kPage}),
      sizes_(page_, {.at = kSizes, .back = ui::kWhite, .border = ui::kRuleGray}),
      heading_band_(sizes_, {.at = {0, 0, kSizes.width, 450}, .fill = kBlue}),
      heading_(sizes_, {.at = {600, 75, 6000, 300},
                        .text = L"Files sizes",
                        .font = {.points = 9.75f, .bold = true},
                        .color = ui::kWhite}),
      prompt_(sizes_, {.at = {540, 600, 6000, 300}, .text = L"Select the file sized:"}),
      row_(sizes_, {.left = 720,
                    .top = 1155,
                    .caption_width = 3600,
                    .text = L"Ignore files smaller than...",
                    .number = 5}),
      bytes_(sizes_, {.at = {6960, 1155, 1455, 375},
                      .digits_only = true,
                      .max_length = 15,
                      .tooltip = L"The size in bytes"}),
      note_(sizes_, {.at = {810, 2475, 8400, 600},
                     .text = L"If this option is enabled, the program will look at only files "
                             L"larger than the size specified above.",
                     .color = kDarkGray}),
      next_(page_, {8160, 6360, 1575, 540}, L"Next", kBlue) {
  ShowBytes();
  row_.BytesChanged = [this] { ShowBytes(); };
  row_.Toggled = [this] { TakeMinimum(); };
  exit_.Click = [this] { ExitClick(); };
  next_.Click = [this] { Hide(); };
  SetDefault(next_);
  SetCancel(next_);
  ui::DragByBackground(*this);
}

void MinimumSizeWindow::ShowBytes() {
  bytes_.SetText(std::to_wstring(row_.bytes()));
  TakeMinimum();
}

// From the byte box, so that a count typed there holds from the next click of the check box.
void MinimumSizeWindow::TakeMinimum() {
  minimum_ = row_.ticked() ? std::max<int64_t>(win::LeadingInt(bytes_.text()), 0) : 0;
}

}  // namespace file_tools
