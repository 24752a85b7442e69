// When the unattended build starts a scan by itself.
#pragma once

#include <windows.h>

#include <string>

#include "apps/registry-cleaner/engine/product.h"

namespace registry_cleaner {

// Dates and times are texts in the user's notation, of which only the named part counts.
struct Schedule {
  struct Kind {
    bool on = false;
    bool any_time = false;       // As soon as the program runs on its day. Not for `fixed`.
    std::wstring day = {};       // The date, its weekday or its day of the month. Not for `daily`.
    std::wstring time = {};      // Hour and minute.
    std::wstring last_day = {};  // When it last started, as yyyymmdd. Not for `fixed`.
  };

  ScanType scan_type = ScanType::kNone;
  bool enabled = false;
  bool auto_repair = false;
  bool auto_turn_off = false;  // Only together with `auto_repair`.
  bool in_tray = false;
  bool show_window = false;
  Kind fixed;
  Kind daily;
  Kind weekly;
  Kind monthly;

  bool HasWork() const { return enabled && (fixed.on || daily.on || weekly.on || monthly.on); }
};

// Dates and times that are not stored read as the present moment.
Schedule LoadScanSchedule(const Product& product);
// Leaves the stored last days alone.
void SaveScanSchedule(const Product& product, const Schedule& schedule);

// How many kinds fall due at `now`. Each is recorded as started, in `schedule` and in the registry.
int TakeDueScans(const Product& product, Schedule& schedule, const SYSTEMTIME& now);

}  // namespace registry_cleaner
