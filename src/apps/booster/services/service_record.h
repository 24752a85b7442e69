// A service's start type and state as one line, "Themes**wa**2**wa**1", and files of such lines:
// the turbo record, snapshots and profiles.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace booster {

struct ServiceRecord {
  // These are not Windows' start types. A file may hold any other number, which changes nothing.
  enum class Start : int64_t { kDisabled = 0, kManual = 1, kAutomatic = 2, kUnknown = 9 };
  enum class State : int64_t { kStopped = 0, kRunning = 1, kUnknown = 9 };

  std::wstring name;
  Start start = Start::kUnknown;
  State state = State::kStopped;

  // Nothing for a damaged line.
  static std::optional<ServiceRecord> Parse(std::wstring_view line);
  std::wstring Line() const;

  friend bool operator==(const ServiceRecord&, const ServiceRecord&) = default;
};

using ServiceRecords = std::vector<ServiceRecord>;

// Between the codes of a record and Windows' own numbers.
ServiceRecord::Start StartCode(const win::Result<DWORD>& start_type);
ServiceRecord::State StateCode(DWORD state);
std::optional<DWORD> WindowsStartType(ServiceRecord::Start code);

// Skips damaged lines. A missing file holds no records; one that cannot be read is a failure.
win::Result<ServiceRecords> LoadRecords(const std::wstring& path);
win::Status SaveRecords(const std::wstring& path, const ServiceRecords& records);

}  // namespace booster
