// What the windows of one running cleaner share.
#pragma once

#include <string>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "apps/registry-cleaner/engine/ignore_list.h"
#include "apps/registry-cleaner/engine/product.h"
#include "apps/registry-cleaner/engine/schedule.h"
#include "apps/registry-cleaner/engine/settings.h"
#include "apps/registry-cleaner/engine/switches.h"

namespace registry_cleaner {

struct Session {
  const Product& product;
  Switches switches;
  ScanStatistics statistics{product};
  MainSettings settings = LoadMainSettings(product);
  Schedule schedule = LoadScanSchedule(product);
  IgnoreList ignored = IgnoreList::Load(IgnoreListFile());
  // Only shown by the notification-area menu, as it was at the start.
  bool monitoring = settings.auto_start_monitor;
  // The file last loaded on the language page.
  std::wstring language_file = {};
  // Of the running scan.
  ScanType scan_type = ScanType::kNone;
  int scan_percent = 0;

  // Whether every scan is to be followed by a fix, and that by a shutdown.
  bool AutoRepair() const { return settings.auto_repair || switches.automatic; }
  bool AutoShutDown() const {
    return (settings.auto_repair && settings.shut_down) ||
           (switches.automatic && switches.shut_down);
  }

  BackupOrigin Origin() const { return {product, scan_type, language_file}; }
};

}  // namespace registry_cleaner
