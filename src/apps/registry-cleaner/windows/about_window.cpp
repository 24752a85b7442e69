#include "apps/registry-cleaner/windows/about_window.h"

#include "apps/registry-cleaner/windows/style.h"
#include "art/registry-cleaner.h"
#include "common/addresses.h"
#include "common/sounds.h"
#include "controls/facet_button/facet_button.h"
#include "ui/picture.h"
#include "ui/shape.h"
#include "win/format.h"
#include "win/launch.h"

namespace registry_cleaner {
namespace {

namespace addresses = common::addresses;
namespace pictures = art::registry_cleaner;

void Open(const std::wstring& address) {
  common::Play(common::Sound::kClick);
  win::OpenAddress(address).Ignore();
}

constexpr wchar_t kProductTitle[] = L"PC Vorlen Registry Cleaner";

ui::Label::Args TitleLabel(int top, COLORREF color) {
  return {.at = Px(20, top, 440, 36),
          .text = kProductTitle,
          .font = {.face = L"Trebuchet MS", .points = 18, .bold = true},
          .color = color,
          .middle = true};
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

  ui::Picture background_{*this, {.at = Px(0, 0, 520, 320), .picture = pictures::kAbout}};
  // The lower title is the shadow of the upper one.
  ui::Label title_shadow_{*this, TitleLabel(26, ui::Rgb(0x064A61))};
  ui::Label title_{*this, TitleLabel(24, ui::kWhite)};
  controls::FacetButton close_{*this,
                               {.at = Px(484, 12, 24, 24),
                                .text = L"X",
                                .theme = kButtonTheme,
                                .tooltip = Text::CloseButton}};
  ui::Picture hive_{*this, {.at = Px(284, 96, 220, 140), .picture = pictures::kHive}};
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
