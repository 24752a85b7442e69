#include "apps/registry-cleaner/engine/categories.h"

namespace registry_cleaner {
namespace {

using common::Text;
using enum Category;
using enum Progress;
using enum Risk;
using enum Rule;

constexpr std::wstring_view kAny;
constexpr std::wstring_view kDrive = L":\\";
constexpr bool kOwnValues = false;
constexpr bool kWholeTree = true;

#define WINDOWS_KEY(name) L"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\" name
#define USER_WINDOWS_KEY(name) L"Software\\Microsoft\\Windows\\CurrentVersion\\" name

// clang-format off
const Search kSearches[] = {
    {kSystemStartup, HKEY_CURRENT_USER, USER_WINDOWS_KEY("Run"),
     kNames, kAny, kValues, kStartup, kHigh, kOwnValues},
    {kSystemStartup, HKEY_CURRENT_USER, USER_WINDOWS_KEY("Runonce"),
     kData, kAny, kValues, kStartup, kHigh, kOwnValues},
    {kSystemStartup, HKEY_LOCAL_MACHINE, WINDOWS_KEY("Run"),
     kData, kAny, kValues, kStartup, kHigh, kOwnValues},
    {kSystemStartup, HKEY_LOCAL_MACHINE, WINDOWS_KEY("RunOnce"),
     kData, kAny, kValues, kStartup, kHigh, kOwnValues},
    {kSystemStartup, HKEY_LOCAL_MACHINE, WINDOWS_KEY("RunOnceEx"),
     kData, kAny, kValues, kStartup, kHigh, kOwnValues},
    {kSystemStartup, HKEY_LOCAL_MACHINE, WINDOWS_KEY("RunServices"),
     kData, kAny, kValues, kStartup, kHigh, kOwnValues},

    {kSharedDlls, HKEY_LOCAL_MACHINE, WINDOWS_KEY("SharedDlls"),
     kNames, kDrive, kValues, kNameIsPath, kHigh, kOwnValues},

    {kInstallFolders, HKEY_CLASSES_ROOT, LR"(Installer\Products)",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kInstallFolders, HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Classes\Installer\Products)",
     kData, kDrive, kMainKeys, kPathInText, kHigh, kWholeTree},
    {kInstallFolders, HKEY_LOCAL_MACHINE, USER_WINDOWS_KEY("Installer\\Folders"),
     kNames, kDrive, kValues, kNameIsPath, kHigh, kOwnValues},

    {kAddRemove, HKEY_LOCAL_MACHINE, WINDOWS_KEY("Uninstall"),
     kData, kDrive, kAllKeys, kCommand, kHigh, kWholeTree},

    {kFileExtensions, HKEY_CURRENT_USER, USER_WINDOWS_KEY("Explorer\\FileExts"),
     0, kAny, kMainKeys, kOpenWithList, kMedium, kWholeTree},

    {kFonts, HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Fonts)",
     kNames, kAny, kValues, kFont, kHigh, kOwnValues},

    {kHelpFiles, HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows\Help)",
     kData, kAny, kValues, kHelpFile, kLow, kOwnValues},
    {kHelpFiles, HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Windows\HTML Help)",
     kData, kAny, kValues, kHelpFile, kLow, kOwnValues},

    {kAppPaths, HKEY_LOCAL_MACHINE, WINDOWS_KEY("App Paths"),
     kData, kDrive, kMainKeys, kCommand, kHigh, kWholeTree},

    {kAppEvents, HKEY_CURRENT_USER, LR"(AppEvents\Schemes\Apps)",
     kData, kDrive, kAllKeys, kCommand, kHigh, kWholeTree},
    {kAppEvents, HKEY_USERS, LR"(.DEFAULT\AppEvents\Schemes\Apps)",
     kData, kDrive, kAllKeys, kCommand, kHigh, kWholeTree},

    {kSharedTools, HKEY_LOCAL_MACHINE, LR"(SOFTWARE\Microsoft\Shared Tools)",
     kNames | kData, kDrive, kAllKeys, kPathInText, kHigh, kWholeTree},

    {kShellFolders, HKEY_LOCAL_MACHINE, WINDOWS_KEY("Explorer\\User Shell Folders"),
     kData, kDrive, kValues, kDataIsPath, kHigh, kOwnValues},
    {kShellFolders, HKEY_LOCAL_MACHINE, WINDOWS_KEY("Explorer\\Shell Folders"),
     kData, kDrive, kValues, kDataIsPath, kHigh, kOwnValues},

    {kActiveX, HKEY_CLASSES_ROOT, L"CLSID",
     kData, kDrive, kMainKeys, kPathInText, kHigh, kWholeTree},
    {kActiveX, HKEY_CLASSES_ROOT, L"TypeLib",
     kData, kDrive, kMainKeys, kPathInText, kHigh, kWholeTree},

    {kDeepScan, HKEY_CLASSES_ROOT, L"SOFTWARE",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_CURRENT_USER, L"SOFTWARE",
     kNames | kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, LR"(Software\Classes\Applications)",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, LR"(Software\Classes\CLSID)",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, LR"(Software\Classes\Software)",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, LR"(Software\Classes\TypeLib)",
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, WINDOWS_KEY("Explorer"),
     kData, kDrive, kMainKeys, kPathInText, kMedium, kWholeTree},
    {kDeepScan, HKEY_LOCAL_MACHINE, WINDOWS_KEY("SideBySide\\PatchedComponents"),
     kData, kDrive, kValues, kPathInText, kMedium, kWholeTree},
};
// clang-format on

#undef USER_WINDOWS_KEY
#undef WINDOWS_KEY

constexpr Text kTitles[kCategoryCount] = {
    Text::CategorySystemStartup, Text::CategorySharedDlls,       Text::CategoryInstallFolders,
    Text::CategoryAddRemove,     Text::CategoryFileExtensions,   Text::CategoryFonts,
    Text::CategoryHelpFiles,     Text::CategoryApplicationPaths, Text::CategoryApplicationEvents,
    Text::CategorySharedTools,   Text::CategoryShellFolders,     Text::CategoryActiveX,
    Text::CategoryDeepScan,
};
constexpr Text kRiskTexts[] = {Text::RiskLow, Text::RiskMedium, Text::RiskHigh};

}  // namespace

std::span<const Search> Searches() { return kSearches; }

Text CategoryTitle(Category category) { return kTitles[static_cast<size_t>(category)]; }

Text RiskText(Risk risk) { return kRiskTexts[static_cast<size_t>(risk)]; }

}  // namespace registry_cleaner
