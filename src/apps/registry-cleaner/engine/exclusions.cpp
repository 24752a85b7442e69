#include "apps/registry-cleaner/engine/exclusions.h"

#include <algorithm>
#include <span>

#include "win/text.h"

namespace registry_cleaner {
namespace {

// Scanned by a category of their own, under its own rules.
constexpr std::wstring_view kCategoryKeys[] = {
    LR"(HKEY_CLASSES_ROOT\CLSID)",
    LR"(HKEY_CLASSES_ROOT\TypeLib)",
    LR"(HKEY_CLASSES_ROOT\Interface)",
    LR"(HKEY_CLASSES_ROOT\Software\Microsoft\Windows\CurrentVersion\Explorer\FileExts)",
    LR"(HKEY_CLASSES_ROOT\Installer\Products)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\SharedDlls)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App Paths)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Fonts)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\Help)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\HTML Help)",
    LR"(HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\Installer\Folders)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Run)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\RunOnce)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\RunOnceEx)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\RunServices)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Shared Tools)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Classes\Installer\Products)",
    LR"(HKEY_CURRENT_USER\AppEvents)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Run)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Runonce)",
    (LR"(HKEY_CURRENT_USER\)"
     LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders)"),
    LR"(HKEY_CURRENT_USER\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders)",
    LR"(HKEY_USERS\.DEFAULT\AppEvents)",
};

// Kept by Windows itself.
constexpr std::wstring_view kSystemKeys[] = {
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Tracing)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows NT\CurrentVersion\Tracing)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Speech\Recognizers\Tokens)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\ControlSet001\Control)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\ControlSet001\Services)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\ControlSet002\Control)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\ControlSet002\Services)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Control)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\CurrentControlSet\Services)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Classes\Software\Microsoft\MasterAggregatorForIPP\MSDAIPP)",
    LR"(HKEY_CURRENT_USER\SOFTWARE\Microsoft\Tracing)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Explorer\UserAssist)",
};

// Settings, whose paths need not exist.
constexpr std::wstring_view kSettingsKeys[] = {
    LR"(HKEY_CURRENT_USER\Console)",
    LR"(HKEY_CURRENT_USER\Control Panel\Accessibility)",
    LR"(HKEY_CURRENT_USER\Control Panel\Appearance)",
    LR"(HKEY_CURRENT_USER\Control Panel\Colors)",
    LR"(HKEY_CURRENT_USER\Control Panel\Current)",
    LR"(HKEY_CURRENT_USER\Control Panel\Cursors)",
    LR"(HKEY_CURRENT_USER\Control Panel\Custom Colors)",
    LR"(HKEY_CURRENT_USER\Control Panel\Desktop)",
    LR"(HKEY_CURRENT_USER\Control Panel\don't load)",
    LR"(HKEY_CURRENT_USER\Control Panel\Input Method)",
    LR"(HKEY_CURRENT_USER\Control Panel\International)",
    LR"(HKEY_CURRENT_USER\Control Panel\IOProcs)",
    LR"(HKEY_CURRENT_USER\Control Panel\Keyboard)",
    LR"(HKEY_CURRENT_USER\Control Panel\Microsoft Input Devices)",
    LR"(HKEY_CURRENT_USER\Control Panel\Mouse)",
    LR"(HKEY_CURRENT_USER\Control Panel\Patterns)",
    LR"(HKEY_CURRENT_USER\Identities)",
    LR"(HKEY_CURRENT_USER\Keyboard Layout)",
    LR"(HKEY_CURRENT_USER\Printers)",
    LR"(HKEY_CURRENT_USER\SessionInformation)",
    LR"(HKEY_CURRENT_USER\UNICODE Program Groups)",
    LR"(HKEY_CURRENT_USER\Volatile Environment)",
    LR"(HKEY_CURRENT_USER\Windows 3.1 Migration Status)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Active Setup)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\ActiveMovie)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Advanced INF Setup)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Conferencing)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\ConferencingRTC)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\CTF)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\DataEnvironment Designer)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\FrontPage)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\GDIPlus)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\IdentityCRL)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\IMEMIP)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Installer)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\IntelliForms)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\International)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\Media)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\Security)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Microsoft SQL Server)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\MSNMessenger)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Multimedia)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\NetDDE)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Applets)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Internet Settings)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Policies)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\Shell)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\ShellNoRoam)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Wisp)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\App Management)",
    LR"(HKEY_LOCAL_MACHINE\HARDWARE)",
    LR"(HKEY_LOCAL_MACHINE\SAM)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\LastKnownGoodRecovery)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\MountedDevices)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\Select)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\Setup)",
    LR"(HKEY_LOCAL_MACHINE\SYSTEM\WPA)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows Media Player NSS)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows Messaging Subsystem)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Shell Extensions)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\ShellCompatibility)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\ShellScrap)",
    (LR"(HKEY_LOCAL_MACHINE\)"
     LR"(SOFTWARE\Microsoft\Windows\CurrentVersion\ShellServiceObjectDelayLoad)"),
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\SideBySide)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\SMDEn)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Telephony)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Unimodem)",
};

// These name paths that are meant not to exist, or not yet: a policy that forbids a program, a
// folder for Disk Cleanup to empty, what the suite keeps in order to undo a change.
constexpr std::wstring_view kRuleKeys[] = {
    LR"(HKEY_CURRENT_USER\Software\Policies)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Group Policy)",
    LR"(HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Group Policy Objects)",
    LR"(HKEY_CURRENT_USER\Software\Quorvanex)",
    LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\Windows\CurrentVersion\Explorer\VolumeCaches)",
};

bool IsListed(std::span<const std::wstring_view> table, std::wstring_view key_path) {
  return std::ranges::any_of(table, [&](std::wstring_view row) {
    return row.size() == key_path.size() && win::EqualsNoCase(row, key_path);
  });
}

}  // namespace

bool IsExcludedFromDeepScan(std::wstring_view key_path) {
  return IsListed(kCategoryKeys, key_path) || IsListed(kSystemKeys, key_path) ||
         IsListed(kSettingsKeys, key_path) || IsListed(kRuleKeys, key_path);
}

}  // namespace registry_cleaner
