// The texts, pictures and colours that the one-click scan's windows share.
#pragma once

#include "apps/one-click/engine/audit.h"
#include "art/one-click.h"
#include "art/tools.h"
#include "common/language.h"
#include "controls/rvbutton/current.h"
#include "ui/look.h"

namespace quickaudit {

namespace pictures = art::one_click;
using common::Text;
using common::TextOf;
using ui::Px;

inline constexpr int kOpacity = 248;

// What every push button of these windows has: colours that all derive from its back colour, a
// caption in a dark outline, and a picture drawn slightly see-through.
inline controls::current::rvbutton::Args Designed(controls::current::rvbutton::Args args) {
  args.color_scheme = controls::current::ColorScheme::kCustom;
  args.caption_effects = controls::current::CaptionEffects::kDarkOutline;
  args.picture_opacity = 240;
  return args;
}

// The push button of these windows: a rounded gradient (style 3) whose colours all derive from the
// back colour (scheme 3), which is the system's button face unless a window gives another, under a
// hand pointer.
class Button : public controls::current::rvbutton {
 public:
  Button(ui::Container& parent, Args args, std::wstring name = {})
      : rvbutton(parent, Styled(std::move(args))) {
    SetName(std::move(name));  // For a button without a caption.
  }

 private:
  static Args Styled(Args args) {
    args.style = controls::current::Style::kBlueGlow;
    args.cursor = IDC_HAND;
    return Designed(std::move(args));
  }
};

inline constexpr COLORREF kRed = RGB(255, 0, 0);
inline constexpr COLORREF kGreen = RGB(33, 214, 18);
inline constexpr COLORREF kOrange = RGB(255, 128, 0);

struct CategoryLook {
  ui::Asset icon;
  Text title;
  Text skipped_title;
  Text details;
  Text choice;
};

inline constexpr PerCategory<CategoryLook> kCategoryLooks{{
    {art::tools::kJunkwipe, Text::DiskRowTitle, Text::DiskScanSkipped, Text::RowDetails,
     Text::DiskIssues},
    {art::tools::kHivescrub, Text::RegistryRowTitle, Text::RegistryScanSkipped, Text::RowDetails,
     Text::RegistryIssues},
    {art::tools::kLinkmender, Text::ShortcutRowTitle, Text::ShortcutScanSkipped, Text::RowDetails,
     Text::ShortcutIssues},
    {art::tools::kTracewipe, Text::PrivacyRowTitle, Text::PrivacyScanSkipped, Text::RowDetails,
     Text::PrivacyIssues},
    {art::tools::kNetlift, Text::NetliftTitle, Text::NetliftTitle, Text::Details,
     Text::TunerIssues},
}};

struct SeverityLook {
  Text name;
  ui::Asset gauge;
  COLORREF color;
};

constexpr SeverityLook LookOf(Severity severity) {
  constexpr SeverityLook kLooks[] = {{Text::IdealState, pictures::kGaugeIdeal, kGreen},
                                     {Text::RiskLow, pictures::kGaugeLow, RGB(251, 235, 119)},
                                     {Text::RiskMedium, pictures::kGaugeMedium, kOrange},
                                     {Text::RiskHigh, pictures::kGaugeHigh, kRed}};
  return kLooks[static_cast<int>(severity)];
}

// "Issues: 12", or what has become of them: "Partly fixed: 2 left", "Not fixed: 12 left", with
// `separator` after the colon of the last two.
std::wstring CountText(const Audit& audit, Category category, std::wstring_view separator = L" ");
COLORREF CountColor(const Row& row);
// "Issues: 120" and "(12.5 MB )", with `separator` between them; after a fix that left some,
// "Issues: 12 left" and the size of what is left.
std::wstring TotalText(const Audit& audit, std::wstring_view separator);

}  // namespace quickaudit
