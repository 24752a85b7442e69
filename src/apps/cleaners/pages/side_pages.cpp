#include "apps/cleaners/pages/side_pages.h"

#include "art/cleaners.h"
#include "common/addresses.h"
#include "common/settings.h"
#include "common/suite.h"
#include "ui/dialogs.h"
#include "ui/look.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"

namespace cleaners {
namespace {

namespace addresses = common::addresses;
using ui::Px;

// Each tells the program that is started next who has called it.
constexpr common::Setting kPrivacyCaller = {L"quorvanex", L"twk", L"typ"};
constexpr common::Setting kTweakCaller = {L"quorvanex", L"twk2", L"typ"};
constexpr wchar_t kPrivacyProgram[] = L"tracewipe.exe";
constexpr wchar_t kTweakProgram[] = L"netlift.exe";

ui::Box AboutCell(int line, int left, int width) { return Px(left, 128 + 30 * line, width, 20); }

ui::Label::Args AboutCaption(int line, const wchar_t* text) {
  return {
      .at = AboutCell(line, 24, 72), .text = text, .font = ui::kLeadFont, .color = ui::kMutedInk};
}

ui::Label::Args AboutValue(int line, const wchar_t* text) {
  return {.at = AboutCell(line, 96, 400), .text = text, .font = ui::kLeadFont};
}

constexpr int kChoiceLeft = 100;
constexpr int ChoiceTop(int line) { return 56 + 80 * line; }

ui::Picture::Args ChoicePicture(int line, ui::Asset picture) {
  return {.at = Px(kChoiceLeft, ChoiceTop(line), 40, 56), .picture = picture};
}

SkinButton::Args Choice(int line, const wchar_t* text) {
  return {.at = Px(kChoiceLeft + 56, ChoiceTop(line), 380, 56),
          .text = text,
          .font = ui::kHeadingFont,
          .look = SkinLook()};
}

}  // namespace

AboutPage::AboutPage(ui::Container& parent, ui::Box at, ui::Asset icon, const ui::Caption& tool)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      card_(*this, {.at = Px(0, 0, client_size().cx, 96), .fill = ui::kAccentPale}),
      logo_(*this, {.at = Px(24, 24, 48, 48),
                    .picture = icon,
                    .name = L"Choose a scan",
                    .tooltip = L"Choose a scan",
                    .cursor = IDC_HAND}),
      logo_stop_(*this,
                 {.at = controls::KeyboardStop::Around(logo_.bounds()), .text = logo_.tooltip()}),
      product_(*this, {.at = Px(96, 22, 400, 30),
                       .text = common::kSuiteName,
                       .font = ui::kTitleFont,
                       .color = ui::kAccentDark}),
      tool_(*this, {.at = Px(96, 54, 400, 20), .text = tool, .font = ui::kLeadFont}),
      captions_{{*this, AboutCaption(0, L"Version :")},
                {*this, AboutCaption(1, L"WWW :")},
                {*this, AboutCaption(2, L"Email :")}},
      version_(*this, AboutValue(0, L"4.0,   Build 200908")),
      web_(*this, {.at = AboutCell(1, 96, 400),
                   .text = addresses::kMakerWebText,
                   .font = ui::kLeadFont,
                   .color = ui::kAccent,
                   .auto_size = true,
                   .focus_ring = ui::kAccent}),
      mail_(*this, AboutValue(2, addresses::kMakerMail)),
      notice_(*this, {.at = Px(24, 240, client_size().cx - 48, 64),
                      .text = L"Copyright \u00A9 Quorvanex. All rights reserved.\r\n"
                              L"This program is protected by copyright law and international "
                              L"treaties.",
                      .color = ui::kMutedInk}),
      footer_(*this, {.at = Px(24, client_size().cy - ui::kButtonHeight, 400, ui::kButtonHeight),
                      .text = L"Quorvanex PC Vorlen 2014",
                      .color = ui::kMutedInk,
                      .middle = true}),
      ok_(*this, {.at = Px(client_size().cx - 96, client_size().cy - ui::kButtonHeight, 96,
                           ui::kButtonHeight),
                  .text = L"Ok",
                  .look = SkinLook()}) {
  web_.Click = [] { win::OpenAddress(addresses::kMakerWeb).Ignore(); };
  logo_stop_.Click = [this] { logo_.Click(); };
}

ScanChoicePage::ScanChoicePage(ui::Container& parent, ui::Box at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      pictures_{{*this, ChoicePicture(0, art::cleaners::kFullScan)},
                {*this, ChoicePicture(1, art::cleaners::kFastScan)},
                {*this, ChoicePicture(2, art::cleaners::kCustomScan)}},
      full_(*this, Choice(0, L"Start Scan ..................")),
      fast_(*this, Choice(1, L" Fast Disk Scan")),
      custom_(*this, Choice(2, L" Custom Scan (Select Location)")),
      rule_(*this, {.at = Px(kChoiceLeft, 320, 436, 1), .fill = ui::kRuleGray}),
      privacy_(
          *this,
          {.at = Px(kChoiceLeft, 352, 214, 36), .text = L"Privacy Cleaner", .look = SkinLook()}),
      tweaks_(*this, {.at = Px(kChoiceLeft + 222, 352, 214, 36),
                      .text = L"System Tweaks",
                      .look = SkinLook()}) {
  privacy_.Click = [this] {
    kPrivacyCaller.Write(L"1");
    StartTool(kPrivacyProgram);
  };
  tweaks_.Click = [this] {
    kTweakCaller.Write(L"1");
    StartTool(kTweakProgram);
  };
}

void ScanChoicePage::GoOnToPrivacyCleaner() {
  kPrivacyCaller.Write(L"5");
  StartTool(kPrivacyProgram);
}

void ScanChoicePage::StartTool(std::wstring_view program) {
  const win::Status started = win::StartProgram(win::InProgramFolder(program)).status();
  if (!started) ui::ShowWarning(form(), win::Format(L"{}\r\n{}", program, started.Text()));
}

}  // namespace cleaners
