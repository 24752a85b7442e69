// The scan statistics, which the junk-file and the shortcut cleaner keep together.
#pragma once

#include <cstdint>

#include "common/settings.h"

namespace cleaners::statistics {

inline constexpr common::Setting kLastScan = {L"quorvanex", L"LastScan", L"LS"};
inline constexpr common::Setting kObjectsFound = {L"quorvanex", L"ObjFound", L"OF"};
inline constexpr common::Setting kTotalScans = {L"quorvanex", L"TotalScan", L"TS"};
inline constexpr common::Setting kLastShortcutScan = {L"quorvanex", L"scLastScan", L"scLS"};

// A junk scan counts once, however many drives it took; a shortcut scan counts for each drive.
void AddJunkScan(uint64_t found);
void AddShortcutWalk(uint64_t found);
// Also deletes the log.
void Clear();

}  // namespace cleaners::statistics
