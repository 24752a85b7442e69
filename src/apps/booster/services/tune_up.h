// The services tune-up and its files in `folder`, the program folder: a snapshot of the state
// before each tune-up, and a named profile of the state after it.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "apps/booster/services/service_changes.h"
#include "apps/booster/services/turbo_list.h"

namespace booster {

struct SavedState {
  std::wstring path;
  std::wstring title;
  std::wstring date = {};  // snapshots only
};

std::vector<SavedState> ListSnapshots(std::wstring_view folder);
std::vector<SavedState> ListProfiles(std::wstring_view folder);

// "Default Snapshot#03-15-2014  09.05.07 PM.bac", in every locale.
std::wstring SnapshotFileName(std::wstring_view title, const SYSTEMTIME& time);

// False for a name that is no plain file name, or that Windows takes for a device.
bool IsValidProfileName(std::wstring_view name);
std::wstring ProfilePath(std::wstring_view folder, std::wstring_view name);

struct TuneUpOptions {
  std::wstring profile_name = {};
  bool permanently = false;
};

// Changes nothing unless the snapshot was written.
[[nodiscard]] Outcome TuneUp(ServiceManager& manager, std::wstring_view folder,
                             const TurboList& list, const TuneUpOptions& options, const Pace& pace);

}  // namespace booster
