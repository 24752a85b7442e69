#include "apps/cleaners/frame/cleaner_window.h"

#include "common/language.h"
#include "common/suite.h"
#include "ui/dialogs.h"

namespace cleaners {
namespace {

using ui::kMargin;

constexpr COLORREF kTitleOrange = ui::Rgb(0xFFC56B);

// The rest of the line that the suite's title begins.
ui::Box After(const ui::Label& suite_title) {
  const int taken =
      ui::ToTwips(ui::MeasureText(common::kSuiteName, suite_title.font()).cx + kMargin);
  const ui::Box& line = suite_title.bounds();
  return {line.left + taken, line.top, line.width - taken, line.height};
}

}  // namespace

CleanerWindow::CleanerWindow(const Args& args)
    : Form({.caption = args.caption,
            .size = args.size,
            .frame_included = args.frame_included,
            .position = ui::Position::kCenterScreen,
            .opacity = args.opacity,
            .in_taskbar = args.in_taskbar}),
      header_(*this,
              {.icon = args.icon, .title = common::kSuiteName, .subtitle = args.description}),
      title_(*this, {.at = After(header_.title()),
                     .text = args.title,
                     .font = ui::kTitleFont,
                     .color = kTitleOrange,
                     .middle = true,
                     .overflow = ui::Overflow::kShrink}) {
  MouseMove = [this](const ui::Mouse& mouse) {
    if (mouse.button == ui::kLeftButton) BeginDrag();
  };
  // Only while no control has the focus, so a stray key does not throw a scan away.
  KeyPress = [this](ui::Key& key) {
    if (key.code == VK_ESCAPE) RequestClose();
  };
}

bool CleanerWindow::AskForNewScan() {
  if (!ui::AskYesNo(this, common::Text::NewScanQuestion, kConfirm, MB_ICONWARNING)) return false;
  scan_.Reset();
  return true;
}

ui::Box CleanerWindow::PageArea(int left) const {
  const SIZE size = client_size();
  // The pages begin right under the banner, 1080 twips down.
  constexpr int kTop = ui::kHeaderHeight;
  return ui::Px(kMargin + left, kTop, size.cx - 2 * kMargin - left,
                size.cy - kTop - kMargin - kFooterHeight);
}

}  // namespace cleaners
