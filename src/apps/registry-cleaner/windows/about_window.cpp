#include "apps/registry-cleaner/windows/about_window.h"

#include "apps/registry-cleaner/windows/style.h"
#include "art/registry-cleaner.h"
#include "art/tools.h"
#include "common/addresses.h"
#include "common/sounds.h"
#include "controls/facet_button/facet_button.h"
#include "ui/shape.h"
#include "win/format.h"
#include "win/launch.h"

namespace registry_cleaner {
namespace {

namespace addresses = common::addresses;

void Open(const std::wstring& address) {
  common::Play(common::Sound::kClick);
  win::OpenAddress(address).Ignore();
}

std::wstring Notice(const Product& product) {
  return win::Format(L"Copyright \u00A9 {}-{} {}. All rights reserved.", kFirstNoticeYear,
                     product.last_notice_year, kMakerName);
}

class AboutWindow : public ui::Form {
 public:
  explicit AboutWindow(const Product& product)
      : Form({.caption = Text::About,
              .size = Px(520, 320),
              .border = ui::Border::kNone,
              .position = ui::Position::kCenterScreen}),
        product_(product) {
    close_.Click = [this] { Close(); };
    SetCancel(close_);
    site_.Click = [] { Open(addresses::kMakerWeb); };
    mail_.Click = [] { Open(std::wstring(L"mailto:") + addresses::kMakerMail); };
    for (ui::Element* element : children()) {
      if (!element->Click) element->MouseDown = [this] { BeginDrag(); };
    }
    MouseDown = [this] { BeginDrag(); };
    outline_.MouseDown = nullptr;
  }

 private:
  const Product& product_;

  ui::HeaderBand header_{*this,
                         {.icon = art::tools::kHivescrub,
                          .title = kDisplayName,
                          .subtitle = L"PC Vorlen",
                          .reserved = 32}};
  controls::FacetButton close_{*this,
                               {.at = Px(484, 12, 24, 24),
                                .text = L"X",
                                .theme = kButtonTheme,
                                .tooltip = Text::CloseButton}};
  ui::Picture hive_{*this, {.at = Px(284, 88, 220, 140), .picture = art::registry_cleaner::kHive}};
  ui::Label version_{
      *this, {.at = Px(16, 96, 260, 16), .text = L"Version: " + std::wstring(product_.version)}};
  ui::Label build_{*this,
                   {.at = Px(16, 118, 260, 16), .text = L"Build: " + std::wstring(product_.build)}};
  ui::Label engine_{
      *this,
      {.at = Px(16, 140, 260, 16), .text = TextOf(Text::ScanEngine) + L": " + kScanEngineVersion}};
  ui::Label site_caption_{*this, {.at = Px(16, 176, 48, 16), .text = L"WWW :"}};
  controls::LinkLabel site_{*this,
                            {.at = Px(68, 176, 208, 16),
                             .text = addresses::kMakerWebText,
                             .color = ui::kAccent,
                             .focus_ring = ui::kAccent}};
  ui::Label mail_caption_{*this, {.at = Px(16, 198, 48, 16), .text = L"Email :"}};
  controls::LinkLabel mail_{*this,
                            {.at = Px(68, 198, 208, 16),
                             .text = addresses::kMakerMail,
                             .color = ui::kAccent,
                             .focus_ring = ui::kAccent}};
  ui::Label rights_{*this, {.at = Px(16, 240, 488, 16), .text = Notice(product_)}};
  ui::Label warning_{*this,
                     {.at = Px(16, 272, 488, 44),
                      .text = TextOf(Text::ProtectedByLaw) + L" " + Notice(product_),
                      .color = ui::kMutedInk,
                      .middle = true}};
  ui::Shape outline_{*this, {.at = Px(0, 0, 520, 320), .border = ui::kAccentDark}};
};

}  // namespace

void ShowAbout(const ui::Form* owner, const Product& product) {
  Present<AboutWindow>(owner, product);
}

}  // namespace registry_cleaner
