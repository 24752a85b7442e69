#include "apps/file-tools/bulkfinder/minimum_size_window.h"

#include <algorithm>

#include "art/file-tools.h"
#include "art/tools.h"
#include "ui/background_drag.h"
#include "win/text.h"

namespace file_tools {
namespace {

constexpr ui::Size kSize = {10830, 8610};
constexpr ui::Box kPage = {480, 1440, kSize.width - 960, 5760};

}  // namespace

MinimumSizeWindow::MinimumSizeWindow(const ui::Caption& title)
    : Form({.size = kSize, .border = ui::Border::kNone, .back = 0xF9F9F9, .opacity = 240}),
      footer_(*this, 68),
      outline_(*this, {.at = {0, 0, kSize.width, kSize.height}, .border = ui::kAccentDark}),
      header_(*this,
              {.icon = art::tools::kBulkfinder, .title = title, .reserved = CloseMark::kWidth}),
      exit_(*this),
      page_(*this, {.at = kPage, .back = ui::kWhite, .border = ui::kRuleGray}),
      heading_band_(page_, {.at = {0, 0, kPage.width, 420}, .fill = ui::kAccent}),
      heading_(page_, {.at = {540, 75, 6000, 300},
                       .text = L"Files sizes",
                       .font = {.points = 9.75f, .bold = true},
                       .color = ui::kWhite}),
      prompt_(
          page_,
          {.at = {540, 660, 6000, 300}, .text = L"Select the file sized:", .font = ui::kLeadFont}),
      row_(page_, {.left = 720,
                   .top = 1185,
                   .caption_width = 3600,
                   .text = L"Ignore files smaller than...",
                   .number = 5}),
      bytes_(page_, {.at = {6960, 1185, 1455, 330},
                     .digits_only = true,
                     .max_length = 15,
                     .tooltip = L"The size in bytes"}),
      note_(page_, {.at = {720, 1875, 8400, 600},
                    .text = L"If this option is enabled, the program will look at only files "
                            L"larger than the size specified above.",
                    .color = 0x404040}),
      funnel_(page_, {.at = {0, 2700, kPage.width, 2640}, .picture = art::file_tools::kSizeFilter}),
      next_(*this, {kPage.right() - 1575, 7830, 1575, 540}, L"Next", ui::kAccent) {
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
