#include "apps/booster/services/turbo_list.h"

#include <algorithm>

#include "common/language.h"

namespace booster {
namespace {

enum class Treatment { kIgnore, kList, kKeepRunning };

bool Holds(const auto& names, std::wstring_view name) {
  return !name.empty() && std::ranges::find(names, name) != std::end(names);
}

Treatment TreatmentOf(std::wstring_view display_name, const Answers& answers) {
  if (Holds(kUnneededServices, display_name)) return Treatment::kList;
  for (size_t i = 0; i < answers.size(); ++i) {
    if (!Holds(kQuestions[i].services, display_name)) continue;
    if (!answers[i]) return Treatment::kList;
    if (kQuestions[i].keeps_running) return Treatment::kKeepRunning;
  }
  return Treatment::kIgnore;
}

}  // namespace

TurboList TurboList::Build(ServiceManager& manager, const Answers& answers) {
  TurboList list{.answers = answers};
  for (const win::ServiceEntry& service : manager.List()) {
    const Treatment treatment = TreatmentOf(service.display_name, answers);
    if (treatment == Treatment::kList) {
      const ServiceRecord::Start start = manager.GetSvcInfo1(service.name);
      list.rows.push_back({service, start});
      list.records.push_back({service.name, start, StateCode(service.state)});
    } else if (treatment == Treatment::kKeepRunning) {
      list.records.push_back(
          {service.name, ServiceRecord::Start::kAutomatic, ServiceRecord::State::kRunning});
    }
  }
  return list;
}

int TurboList::RunningCount() const {
  return std::ranges::count(rows, SERVICE_RUNNING,
                            [](const ServiceRow& row) { return row.service.state; });
}

std::vector<std::wstring> TurboList::TickedNames() const {
  std::vector<std::wstring> names;
  for (const ServiceRow& row : rows) {
    if (row.ticked) names.push_back(row.service.name);
  }
  return names;
}

ServiceRecords TurboList::PresentRecords(ServiceManager& manager) const {
  ServiceRecords present = records;
  for (ServiceRecord& record : present) {
    record.start = StartCode(manager.StartType(record.name));
    // An old list's state would be put back as if it were the present one.
    const auto state = manager.State(record.name);
    record.state = state ? StateCode(*state) : ServiceRecord::State::kUnknown;
  }
  return present;
}

std::wstring StartTypeText(ServiceRecord::Start start) {
  switch (start) {
    case ServiceRecord::Start::kAutomatic:
      return common::TextOf(common::Text::StartTypeAutomatic);
    case ServiceRecord::Start::kManual:
      return common::TextOf(common::Text::StartTypeManual);
    case ServiceRecord::Start::kDisabled:
      return common::TextOf(common::Text::StartTypeDisabled);
    default:
      return {};
  }
}

}  // namespace booster
