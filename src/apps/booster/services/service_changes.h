// Stops services, and puts them back as records describe them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "apps/booster/services/service_manager.h"
#include "apps/booster/services/service_record.h"

namespace booster {

// How long work shows its progress and passes its pauses.
struct Pace {
  std::function<void(size_t done, size_t total)> progress = [](size_t, size_t) {};
  std::function<void(DWORD milliseconds)> wait = Sleep;
};

struct Outcome {
  enum class Kind {
    kDone,
    kAccessDenied,     // to every request: nothing was changed
    kRecordNotSaved,   // nothing was changed
    kRecordNotRead,    // nothing was changed
    kProfileNotSaved,  // the services were changed
  };

  Kind kind = Kind::kDone;
  win::Status why = {};
  std::vector<std::wstring> not_restored = {};

  bool TookPlace() const { return kind == Kind::kDone || kind == Kind::kProfileNotSaved; }
  // What the user has to be told; empty when all went well.
  std::wstring Message() const;
};

struct StopOptions {
  bool permanently = false;  // also set each service to start on demand
  bool ask_twice = false;    // a service that is still starting refuses the first request
};

// Single refusals are passed over.
[[nodiscard]] Outcome StopServices(ServiceManager& manager, const std::vector<std::wstring>& names,
                                   const StopOptions& options, const Pace& pace);

// A service that is missing, or already as recorded, is no failure.
[[nodiscard]] Outcome RestoreServices(ServiceManager& manager, const ServiceRecords& records,
                                      const Pace& pace);
[[nodiscard]] Outcome RestoreFile(ServiceManager& manager, const std::wstring& path,
                                  const Pace& pace);

}  // namespace booster
