// Every registry value that netlift writes.
#pragma once

#include <cstdint>

#include "apps/net-tuner/tuning.h"

namespace netlift {

// What becomes of a value, or of a key.
struct Data {
  // Says which other field counts: `number` for `kDword`, `text` for `kString`, and neither for
  // the rest. A typed number comes from the user's choice instead.
  enum class Kind { kUntouched, kDword, kString, kTypedNumber, kDeleted, kKeyCreated, kKeyDeleted };
  Kind kind;
  uint32_t number = 0;
  // Null unless `kind` is `kString`, so the kind must be looked at first. Points at a literal,
  // which nobody frees.
  const wchar_t* text = nullptr;
};

constexpr Data Dword(uint32_t number) { return {Data::Kind::kDword, number}; }
constexpr Data String(const wchar_t* text) { return {Data::Kind::kString, 0, text}; }
inline constexpr Data kUntouched = {Data::Kind::kUntouched};
// A tweak with this in its row also needs a digit count in the manual page's wordings, or there is
// no field to type in.
inline constexpr Data kTypedNumber = {Data::Kind::kTypedNumber};
inline constexpr Data kDeleted = {Data::Kind::kDeleted};
// This and the next act on the whole key, so the row's `name` plays no part.
inline constexpr Data kKeyCreated = {Data::Kind::kKeyCreated};
inline constexpr Data kKeyDeleted = {Data::Kind::kKeyDeleted};

// One registry value under one tweak. A tweak may have several rows, and a value may appear under
// several tweaks, in which case the row written last decides.
struct TunedValue {
  Tweak tweak;
  const wchar_t* key;
  const wchar_t* name;
  Data checked;
  Data unchecked;
  // Windows has the feature on while the value is absent, so a reset deletes it.
  bool on_by_default = false;
};
inline constexpr bool kOnByDefault = true;

struct ExtraValue {
  const wchar_t* key;
  const wchar_t* name;
  Data data;
};

// Text, since it goes into a `Choice` and through a number field limited to 6 digits. It is above
// 65535, the most that a TCP header can state without window scaling, so `ApplyPreset` also checks
// `kLargeTcpWindow` for broadband, which writes `Tcp1323Opts` as 1.
inline constexpr wchar_t kBroadbandWindowSize[] = L"92928";
inline constexpr wchar_t kDialUpWindowSize[] = L"5840";

namespace keys {

// Macros, because only literals can be joined by placing them side by side. Both are undefined
// after the last path, so that they do not reach the files that include this one.
#define CONTROL L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control"
#define EXPLORER L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer"

inline constexpr wchar_t kControl[] = CONTROL;
// Names only the subkey 0000; controllers under other numbers are not touched.
inline constexpr wchar_t kDiskController[] =
    CONTROL L"\\Class\\{4D36E96A-E325-11CE-BFC1-08002BE10318}\\0000";
inline constexpr wchar_t kFileSystem[] = CONTROL L"\\FileSystem";
inline constexpr wchar_t kMemory[] = CONTROL L"\\Session Manager\\Memory Management";
inline constexpr wchar_t kPrefetch[] =
    CONTROL L"\\Session Manager\\Memory Management\\PrefetchParameters";
inline constexpr wchar_t kPriority[] = CONTROL L"\\PriorityControl";
inline constexpr wchar_t kShutdown[] = CONTROL L"\\Shutdown";
inline constexpr wchar_t kUpdate[] = CONTROL L"\\Update";
inline constexpr wchar_t kExplorer[] = EXPLORER;
// This key and the next are deleted whole when `kRemoteBrowsing` is checked and created when it is
// not. A key made anew is empty, so what it once held does not come back.
inline constexpr wchar_t kRemotePrinters[] =
    EXPLORER L"\\RemoteComputer\\NameSpace\\{2227A280-3AEA-1069-A2DE-08002B30309D}";
inline constexpr wchar_t kRemoteTasks[] =
    EXPLORER L"\\RemoteComputer\\NameSpace\\{D6277990-4C6A-11CF-8D87-00AA0060F5BF}";
inline constexpr wchar_t kTcpip[] =
    L"HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters";
inline constexpr wchar_t kBootOptimize[] =
    L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Dfrg\\BootOptimizeFunction";
// Belongs to the user whose account runs the program, so other users keep their own values.
inline constexpr wchar_t kDesktop[] = L"HKEY_CURRENT_USER\\Control Panel\\Desktop";
inline constexpr wchar_t kInternet[] =
    L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";

#undef CONTROL
#undef EXPLORER

}  // namespace keys

// Written before `kManualValues`, so a row here lasts only where the later table leaves the same
// value alone. For example, `kPageLoading` writes `MaxConnectionsPerServer` as the text 10, and
// `kMaxConnections` then replaces it with the DWORD 20 or deletes it.
inline constexpr TunedValue kRecommendedValues[] = {
    {kEndHungApplications, keys::kControl, L"WaitToKillServiceTimeout", String(L"5000"),
     String(L"20000")},
    {kEndHungApplications, keys::kDesktop, L"WaitToKillAppTimeout", String(L"5000"),
     String(L"20000")},
    {kEndHungApplications, keys::kDesktop, L"AutoEndTasks", String(L"1"), String(L"0")},
    {kEndHungApplications, keys::kDesktop, L"HungAppTimeout", String(L"4000"), String(L"5000")},
    {kUdma66, keys::kDiskController, L"EnableUDMA66", Dword(1), Dword(0)},
    {kInternetConnections, keys::kTcpip, L"DefaultTTL", Dword(128), kDeleted},
    {kInternetConnections, keys::kTcpip, L"GlobalMaxTcpWindowSize", Dword(32767), kDeleted},
    {kInternetConnections, keys::kTcpip, L"TcpMaxDupAcks", Dword(2), kDeleted},
    {kInternetConnections, keys::kTcpip, L"Tcp1323Opts", Dword(1), kDeleted},
    {kInternetConnections, keys::kTcpip, L"TcpWindowSize", Dword(32767), kDeleted},
    {kInternetConnections, keys::kTcpip, L"SackOpts", Dword(1), Dword(0), kOnByDefault},
    {kInternetConnections, keys::kTcpip, L"EnablePMTUDiscovery", Dword(1), Dword(0), kOnByDefault},
    {kUnloadDlls, keys::kExplorer, L"AlwaysUnloadDLL", String(L"1"), String(L"0")},
    {kWindowsRefresh, keys::kUpdate, L"UpdateMode", Dword(0), Dword(1)},
    {kRemoteBrowsing, keys::kRemotePrinters, L"", kKeyDeleted, kKeyCreated},
    {kRemoteBrowsing, keys::kRemoteTasks, L"", kKeyDeleted, kKeyCreated},
    {kPageLoading, keys::kInternet, L"MaxConnectionsPerServer", String(L"10"), kDeleted},
    {kShutdown, keys::kShutdown, L"FastReboot", String(L"1"), kDeleted},
    {kMenuShowDelay, keys::kDesktop, L"MenuShowDelay", String(L"200"), String(L"800")},
    {kPrefetcher, keys::kPrefetch, L"EnablePrefetcher", Dword(5), kDeleted},
};

// `StartingChoices` also reads the memory and file-system rows: without a typed number, such a
// tweak counts as on when the stored value equals the number in `checked`. A second row for the
// same tweak would override the verdict of the first.
inline constexpr TunedValue kManualValues[] = {
    {kIoPageLockLimit, keys::kMemory, L"IOPageLockLimit", kTypedNumber, Dword(0)},
    {kExecutivePaging, keys::kMemory, L"DisablePagingExecutive", Dword(1), Dword(0)},
    {kClearPageFile, keys::kMemory, L"ClearPageFileAtShutdown", Dword(1), Dword(0)},
    {kL2Cache, keys::kMemory, L"SecondLevelDataCache", kTypedNumber, kUntouched},
    {kShortFileNames, keys::kFileSystem, L"NtfsDisable8dot3NameCreation", Dword(1), Dword(0)},
    {kLastAccessUpdate, keys::kFileSystem, L"NtfsDisableLastAccessUpdate", Dword(1), Dword(0)},
    {kRealTimeClock, keys::kPriority, L"IRQ8Priority", Dword(1), kDeleted},
    {kUdma66, keys::kDiskController, L"EnableUDMA66", Dword(1), Dword(0)},
    {kLargeTcpWindow, keys::kTcpip, L"Tcp1323Opts", Dword(1), kDeleted},
    {kTcpWindowSize, keys::kTcpip, L"GlobalMaxTcpWindowSize", kTypedNumber, kDeleted},
    {kTcpWindowSize, keys::kTcpip, L"TcpWindowSize", kTypedNumber, kDeleted},
    {kMtuDiscovery, keys::kTcpip, L"EnablePMTUDiscovery", Dword(1), Dword(0), kOnByDefault},
    {kSelectiveAck, keys::kTcpip, L"SackOpts", Dword(1), Dword(0), kOnByDefault},
    {kMaxDuplicateAcks, keys::kTcpip, L"TcpMaxDupAcks", Dword(2), kDeleted},
    {kAdapterProcessor, keys::kTcpip, L"DisableTaskOffload", Dword(0), kDeleted},
    {kMaxConnections, keys::kInternet, L"MaxConnectionsPerServer", Dword(20), kDeleted},
    {kMaxConnections, keys::kInternet, L"MaxConnectionsPer1_0Server", Dword(20), kDeleted},
};

// Written whenever the system is optimized, and left alone by a reset.
inline constexpr ExtraValue kExtraValues[] = {
    {keys::kPriority, L"Win32PrioritySeparation", Dword(38)},
    {keys::kBootOptimize, L"Enable", String(L"Y")},
};

}  // namespace netlift
