// Turbo mode: services stopped for a gaming session, with a record from which they come back even
// when the program is killed in between.
#pragma once

#include <string>
#include <string_view>

#include "apps/booster/services/service_changes.h"
#include "apps/booster/services/turbo_list.h"

namespace booster {

// `folder` is the program folder throughout.
std::wstring TurboRecordPath(std::wstring_view folder);
bool IsTurboOn();

// Stops the ticked services. Only the first start writes the record, so that it keeps the state
// from before turbo mode.
[[nodiscard]] Outcome StartTurbo(ServiceManager& manager, std::wstring_view folder,
                                 const TurboList& list, const Pace& pace);

// Normal mode: applies the record, unless turbo mode is off.
[[nodiscard]] Outcome EndTurbo(ServiceManager& manager, std::wstring_view folder, const Pace& pace);

}  // namespace booster
