#include "apps/monitor/windows/about_box.h"

#include "apps/monitor/windows/parts.h"
#include "art/shared-windows.h"
#include "common/addresses.h"
#include "common/suite.h"
#include "controls/link_label/link_label.h"
#include "controls/picture/luc_picture.h"
#include "win/launch.h"

namespace monitor {
namespace {

class AboutBox : public ui::Form {
 public:
  AboutBox()
      : Form({.caption = Text::About,
              .size = Px(448, 204),
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen,
              .back = ui::kFooterGray}) {
    SetDefault(ok_);
    link_.Click = [] { win::OpenAddress(common::addresses::kProductPage).Ignore(); };
    ok_.Click = [this] { Close(); };
  }

 private:
  controls::lucPicture picture_{
      *this, {.at = Px(20, 20, 129, 129), .picture = art::shared_windows::kLogo}};
  ui::Label product_{
      *this, {.at = Px(172, 26, 260, 30), .text = common::kSuiteName, .font = ui::kTitleFont}};
  ui::Label version_label_{*this, {.at = Px(172, 78, 100, 16), .text = Text::CurrentVersion}};
  ui::Label version_{*this,
                     {.at = Px(276, 78, 156, 16),
                      .text = L"1.4 (Build 15012014)",
                      .font = ui::kBoldFont,
                      .color = ui::kAccent}};
  ui::Label link_label_{*this, {.at = Px(172, 106, 260, 16), .text = Text::HomePage}};
  Button ok_{*this, {.at = Px(336, 160, 96, 28), .text = Text::Ok}};
  // After OK, which takes the focus when the box opens.
  controls::LinkLabel link_{*this,
                            {.at = Px(172, 124, 260, 16),
                             .text = common::addresses::kProductPage,
                             .color = RGB(26, 113, 208),
                             .focus_ring = ui::kAccent}};
};

}  // namespace

void ShowAboutBox() { AboutBox().ShowModal(); }

}  // namespace monitor
