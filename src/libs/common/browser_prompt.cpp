#include "common/browser_prompt.h"

#include <algorithm>

#include "art/shared-windows.h"
#include "common/alert_sound.h"
#include "controls/push_button.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "win/process.h"

namespace common {
namespace {

constexpr DWORD kEndingMs = 5000;
constexpr int kWidth = 7035;
constexpr COLORREF kHeadingBlue = RGB(17, 175, 227);

// In the order of `Browser`.
constexpr ui::Asset kPictures[] = {art::shared_windows::kFirefox,
                                   art::shared_windows::kInternetExplorer,
                                   art::shared_windows::kChrome, art::shared_windows::kOpera};

class BrowserPrompt : public ui::Form {
 public:
  BrowserPrompt(Browser browser, bool can_ignore)
      : Form({.caption = InfoOf(browser).title,
              .size = {kWidth, can_ignore ? 2970 : 2460},
              .frame_included = true,
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen,
              .opacity = 248,
              .close_box = false,
              .topmost = !can_ignore}),
        browser_(browser),
        can_ignore_(can_ignore) {
    Closing = [](bool& refuse) { refuse = true; };
    end_browser_.SetBackColor(kHeadingBlue);
    ignore_.Click = [this] { Close(); };
    end_browser_.Click = [this] {
      EndBrowser(browser_);
      Close();
    };
  }

 private:
  Browser browser_;
  bool can_ignore_;
  // The buttons keep to the bottom of the client that the frame leaves; the message, and the
  // browser's picture with it, gives up the height that is left short.
  int message_top_ = can_ignore_ ? 1140 : 765;
  int buttons_top_ = bounds().height - 540;
  int message_height_ = std::min(840, buttons_top_ - 120 - message_top_);

  ui::Shape band_{*this, {.at = {0, 0, kWidth, 630}, .fill = RGB(64, 64, 64)}};
  ui::Shape accent_{*this, {.at = {0, 630, kWidth, 45}, .fill = RGB(30, 186, 238)}};
  ui::Label title_{*this,
                   {.at = {240, 0, 6555, 630},
                    .text = InfoOf(browser_).title,
                    .font = ui::TrebuchetBold(12),
                    .color = ui::kWhite,
                    .middle = true}};
  ui::Label heading_{*this,
                     {.at = {240, 765, 6555, 375},
                      .text = Text::CloseApplicationToContinue,
                      .font = ui::TrebuchetBold(11.25f),
                      .color = kHeadingBlue,
                      .visible = can_ignore_}};
  ui::Picture picture_{*this,
                       {.at = {240, message_top_, 840, message_height_},
                        .picture = kPictures[static_cast<size_t>(browser_)]}};
  ui::Label message_{*this,
                     {.at = {1320, message_top_, 5475, message_height_},
                      .text = InfoOf(browser_).message,
                      .font = ui::TrebuchetBold(9),
                      .middle = true}};
  controls::PushButton end_browser_{*this,
                                    {.at = {can_ignore_ ? 3240 : 4680, buttons_top_, 2115, 420},
                                     .text = Text::CloseAndContinue,
                                     .primary = true}};
  controls::PushButton ignore_{
      *this, {.at = {5475, buttons_top_, 1320, 420}, .text = L"Ignore", .visible = can_ignore_}};
};

}  // namespace

// A browser that cannot be ended keeps its files, and the cleaning goes on without them.
void EndBrowser(Browser browser) {
  win::TerminateProcesses(InfoOf(browser).process, kEndingMs).Ignore();
}

void ShowBrowserPrompt(Browser browser, BrowserPromptKind kind, HWND owner) {
  PlayAlertSound();
  BrowserPrompt(browser, kind == BrowserPromptKind::kCloseOrIgnore)
      .ShowModal(dynamic_cast<ui::Form*>(ui::Control::From(owner)));
}

}  // namespace common
