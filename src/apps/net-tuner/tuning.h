// What netlift can tune, and writing the user's choices to the registry.
#pragma once

#include <array>
#include <string>

#include "win/status.h"

namespace netlift {

// One for each check box, in the order of the manual page.
enum Tweak {
  // Recommended
  kEndHungApplications,
  kUdma66,
  kInternetConnections,
  kUnloadDlls,
  kWindowsRefresh,
  kRemoteBrowsing,
  kPageLoading,
  kShutdown,
  kMenuShowDelay,
  kPrefetcher,
  // Memory and file system
  kIoPageLockLimit,
  kExecutivePaging,
  kShortFileNames,
  kLastAccessUpdate,
  kL2Cache,
  kRealTimeClock,
  kClearPageFile,
  // Network
  kLargeTcpWindow,
  kTcpWindowSize,
  kMtuDiscovery,
  kSelectiveAck,
  kMaxDuplicateAcks,
  kAdapterProcessor,
  kMaxConnections,
  kTweakCount,
};

inline constexpr Tweak kFirstSystemTweak = kIoPageLockLimit;
inline constexpr Tweak kFirstNetworkTweak = kLargeTcpWindow;

struct Choice {
  bool checked = false;
  std::wstring number = {};  // As typed, for the three tweaks that take one.
};
using Choices = std::array<Choice, kTweakCount>;

enum class Connection { kDialUp, kCable, kPppoe, kWireless };

// The recommended tweaks, the memory and file-system ones that are in force, and the PPPoE preset.
Choices StartingChoices();
// What a reset leaves checked.
Choices DefaultChoices();
void CheckRecommended(Choices& choices);
void ApplyPreset(Connection connection, Choices& choices);

// Both make every write that they can and give the first failure. A missing key is none.
win::Status Optimize(const Choices& choices);
win::Status ResetToDefaults();

}  // namespace netlift
