#include "apps/launcher/pages.h"
#include "apps/launcher/style.h"
#include "art/shared-windows.h"
#include "common/addresses.h"
#include "common/suite.h"
#include "controls/keyboard_stop.h"
#include "controls/picture/luc_picture.h"
#include "ui/label.h"
#include "ui/shape.h"
#include "win/launch.h"

namespace launcher {
namespace {

class AboutPage : public ui::Form {
 public:
  AboutPage() : Form(Page(L"About", {6930, 3435}, ui::kFooterGray, /*frame_included=*/true)) {
    link_.Click =
        link_stop_.Click = [] { win::OpenAddress(common::addresses::kProductPage).Ignore(); };
    SetDefault(ok_);
    ok_.Click = [this] { Close(); };
  }

 private:
  ui::Label product_{
      *this,
      {.at = {120, 60, 3255, 375}, .text = common::kSuiteName, .font = TrebuchetBold(15.75f)}};
  ui::Label version_caption_{
      *this, {.at = {120, 525, 1815, 375}, .text = Text::CurrentVersion, .font = Trebuchet(8.25f)}};
  ui::Label version_{*this,
                     {.at = {1560, 525, 1815, 375},
                      .text = L"1.4 (Build 17012014)",
                      .font = TrebuchetBold(8.25f),
                      .color = ui::kAccent}};
  ui::Shape rule_{*this, {.at = {120, 1200, 4695, 15}, .fill = ui::kRuleGray}};
  ui::Label home_caption_{
      *this, {.at = {120, 1320, 1335, 375}, .text = Text::HomePage, .font = Trebuchet(8.25f)}};
  ui::Label link_{*this,
                  {.at = {1440, 1320, 3735, 375},
                   .text = common::addresses::kProductPage,
                   .font = Trebuchet(8.25f),
                   .color = 0x00D0711A,
                   .cursor = IDC_HAND}};
  // Under the logo and left of OK, which keeps to the bottom of the client that the frame leaves.
  ui::Label notice_{
      *this,
      {.at = {120, 2115, 5400, 615}, .text = Text::CopyrightNotice, .font = Trebuchet(8.25f)}};
  controls::lucPicture logo_{
      *this, {.at = {4920, 120, 1935, 1935}, .picture = art::shared_windows::kLogo}};
  PushButton ok_{*this,
                 PlainButton({5640, ui::ToTwips(client_size().cy) - 555, 1095, 405}, Text::Ok)};
  // After OK, which takes the focus when the page opens.
  controls::KeyboardStop link_stop_{
      *this, {.at = controls::KeyboardStop::Around(link_.TextBox()), .text = link_.text()}};
};

}  // namespace

void ShowAboutPage(const ui::Form& owner) { AboutPage().ShowModal(&owner); }

}  // namespace launcher
