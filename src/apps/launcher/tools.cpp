#include "apps/launcher/tools.h"

#include "art/launcher.h"
#include "art/tools.h"
#include "common/shared_settings.h"
#include "common/suite.h"

namespace launcher {
namespace {

using common::Text;
namespace icon = art::tools;

// clang-format off
constexpr Tool kCleaners[] = {
    {360,  Text::JunkwipeTitle,   Text::JunkwipeDescription,   icon::kJunkwipe,   {L"junkwipe.exe"}},
    {1320, Text::HivescrubTitle,  Text::HivescrubDescription,  icon::kHivescrub,  {L"hivescrub.exe", L"/Q"}},
    {2280, Text::TracewipeTitle,  Text::TracewipeDescription,  icon::kTracewipe,  {L"tracewipe.exe"}},
    {3240, Text::TwinseekerTitle, Text::TwinseekerDescription, icon::kTwinseeker, {L"twinseeker.exe"}},
    {4170, Text::LinkmenderTitle, Text::LinkmenderDescription, icon::kLinkmender, {L"linkmender.exe"}},
    {5160, Text::AppevictTitle,   Text::AppevictDescription,   icon::kAppevict,   {L"appevict.exe"}},
};

constexpr Tool kPerformance[] = {
    {.top = 240, .title = Text::BootwardenTitle, .description = Text::BootwardenDescription,
     .icon = icon::kBootwarden, .start = {L"bootwarden.exe"}, .asks_monitor_to_show = true},
    {1200, Text::ServicetamerTitle, Text::ServicetamerDescription, icon::kServicetamer, {L"servicetamer.exe", L"opt"}},
    {.top = 2160, .title = Text::TasklensTitle, .description = Text::TasklensDescription,
     .icon = icon::kTasklens, .start = {L"tasklens.exe"}, .plain_outline = true},
    {3120, Text::NetliftTitle,      Text::NetliftDescription,      icon::kNetlift,      {L"netlift.exe"}},
    {4080, Text::PlayliftTitle,     Text::PlayliftDescription,     icon::kPlaylift,     kBooster},
    {5040, Text::SystemInformation, Text::SysprobeDescription,     icon::kSysprobe,     kSystemInformation},
};

constexpr Tool kTweaks[] = {
    {120,  Text::LookknobsTitle,  Text::LookknobsDescription,  icon::kLookknobs,  {L"lookknobs.exe"}},
    {1200, Text::LockknobsTitle,  Text::LockknobsDescription,  icon::kLockknobs,  {L"lockknobs.exe"}},
    {2240, Text::OsknobsTitle,    Text::OsknobsDescription,    icon::kOsknobs,    {L"osknobs.exe"}},
    {3240, Text::DrivefenceTitle, Text::DrivefenceDescription, icon::kDrivefence, {L"drivefence.exe"}},
    {4275, Text::AppbarrierTitle, Text::AppbarrierDescription, icon::kAppbarrier, {L"appbarrier.exe"}},
    {5280, Text::ExtmapperTitle,  Text::ExtmapperDescription,  icon::kExtmapper,  {L"extmapper.exe"}},
};

constexpr Tool kUtilities[] = {
    {720,  Text::TracewipeTitle,   Text::TracewipeDescription,   icon::kTracewipe,   {L"tracewipe.exe"}},
    {1800, Text::FilecloakTitle,   Text::FilecloakDescription,   icon::kFilecloak,   {L"filecloak.exe"}},
    {2880, Text::FilegrinderTitle, Text::FilegrinderDescription, icon::kFilegrinder, {L"filegrinder.exe"}},
    {3960, Text::PowertimerTitle,  Text::PowertimerDescription,  icon::kPowertimer,  {L"powertimer.exe"}},
};
// clang-format on

constexpr RowStyle kWideRows{360, 1320, 8280, kPlainOutline};
constexpr RowStyle kBlueRows{360, 1320, 8040, 0x00F9D0AE};
constexpr RowStyle kCloseRows{210, 1080, 8280, kPlainOutline};

// clang-format off
constexpr Tab kTabs[] = {
    {Text::TabDashboard, {3960, 1260, 1935, 375}, 3960},
    {Text::TabSystemCleaner, {6075, 1260, 1935, 375}, 6090,
     {4500, 1760, 9375, 6240}, art::launcher::kCleanerMark, kWideRows, kCleaners},
    {Text::TabPerformance, {8235, 1260, 1815, 375}, 8205,
     {4500, 1800, 9615, 6240}, art::launcher::kPerformanceMark, kBlueRows, kPerformance},
    {Text::TabTweaks, {10275, 1260, 1935, 375}, 10305,
     {4500, 1800, 9615, 6240}, art::launcher::kTweaksMark, kCloseRows, kTweaks},
    {Text::TabUtilities, {12435, 1260, 1815, 375}, 12390,
     {4500, 1800, 8775, 6255}, art::launcher::kUtilitiesMark, kCloseRows, kUtilities},
};
// clang-format on

}  // namespace

void StartTool(const Start& start) { common::StartTool(start.program, start.argument); }

void StartTool(const Tool& tool) {
  StartTool(tool.start);
  if (!tool.asks_monitor_to_show) return;
  // Windows would open the window of a monitor that was running already behind ours.
  AllowSetForegroundWindow(ASFW_ANY);
  common::settings::kShowStartupManager.Write(L"yes");
}

std::span<const Tab> Tabs() { return kTabs; }

}  // namespace launcher
