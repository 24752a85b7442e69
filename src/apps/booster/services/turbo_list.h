// The installed services that may be stopped, given the answers to the questionnaire.
#pragma once

#include <string>
#include <vector>

#include "apps/booster/services/catalogue.h"
#include "apps/booster/services/service_manager.h"
#include "apps/booster/services/service_record.h"

namespace booster {

struct ServiceRow {
  win::ServiceEntry service;
  ServiceRecord::Start start = ServiceRecord::Start::kUnknown;
  bool ticked = true;
};

struct TurboList {
  static TurboList Build(ServiceManager& manager, const Answers& answers = {});

  Answers answers;
  std::vector<ServiceRow> rows;
  // One for each row, and "automatic, running" for the services that the answers keep.
  ServiceRecords records;

  int RunningCount() const;
  std::vector<std::wstring> TickedNames() const;
  // The services of `records` as they really are now: the list may have been built hours ago.
  ServiceRecords PresentRecords(ServiceManager& manager) const;
};

// Empty for a start type that a record cannot hold.
std::wstring StartTypeText(ServiceRecord::Start start);

}  // namespace booster
