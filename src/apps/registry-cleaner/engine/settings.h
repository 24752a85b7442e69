// What each build remembers between runs: its statistics, its main settings and its first run.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "apps/registry-cleaner/engine/categories.h"
#include "apps/registry-cleaner/engine/product.h"

namespace registry_cleaner {

class ScanStatistics {
 public:
  explicit ScanStatistics(const Product& product);

  // Empty when no scan is recorded.
  const std::wstring& last_scan() const { return last_scan_; }
  int last_errors() const { return last_errors_; }
  int total_errors() const { return total_errors_; }

  void RecordStart();
  // The counts are stored as 16-bit numbers; one that would not fit keeps its old value.
  void RecordEnd(size_t problems);
  // `never` is stored and shown in place of a date.
  void Reset(std::wstring never);

 private:
  void SaveCounts() const;

  const Product& product_;
  std::wstring last_scan_;
  int last_errors_ = 0;
  int total_errors_ = 0;
};

// What the count of a custom scan takes in. The scan itself always runs every category.
struct CustomScanFlags {
  std::array<bool, kCategoryCount> categories = {};
  std::array<bool, 5> roots = {};  // For the Deep Scan: HKCR, HKCU, HKLM, HKCC and HKU.

  static CustomScanFlags All();
};

// Without any root, the Deep Scan is off.
CustomScanFlags LoadCustomScanSettings(const Product& product);
void SaveCustomScanSettings(const Product& product, const CustomScanFlags& flags);

struct MainSettings {
  bool run_at_startup = false;
  bool auto_start_monitor = false;
  bool add_tray = false;
  bool main_tray_close = false;
  bool main_tray_min = false;
  bool main_end_close = false;
  bool scan_tray_close = false;
  bool scan_tray_min = false;
  bool auto_repair = false;
  bool shut_down = false;  // Only together with `auto_repair`.

  friend bool operator==(const MainSettings&, const MainSettings&) = default;
};

inline constexpr MainSettings kDefaultMainSettings{.run_at_startup = true,
                                                   .auto_start_monitor = true,
                                                   .add_tray = true,
                                                   .main_tray_close = true,
                                                   .scan_tray_min = true};

// A value that is missing or no flag stays off.
MainSettings LoadMainSettings(const Product& product);
void SaveMainSettings(const Product& product, const MainSettings& settings);

// This program's entry in the user's Run key. An entry with any other command is not its own.
bool HasRunEntry();
void SetRunEntry(bool present);

// Stores the defaults, once for each user.
void SetUpFirstRun(const Product& product);

}  // namespace registry_cleaner
