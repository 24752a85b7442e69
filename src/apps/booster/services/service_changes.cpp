#include "apps/booster/services/service_changes.h"

#include "win/text.h"

namespace booster {
namespace {

constexpr DWORD kRequestPauseMs = 50;
constexpr DWORD kSecondStopPauseMs = 100;
// A service gets ten seconds to finish starting or stopping.
constexpr int kSettlePauses = 10'000 / kRequestPauseMs;

bool IsMissing(win::Status status) {
  return status.code() == ERROR_SERVICE_DOES_NOT_EXIST || status.code() == ERROR_INVALID_NAME;
}

// Tells a user without the rights from one whom a few protected services turn away.
class Tally {
 public:
  win::Status Note(win::Status status) {
    if (status.code() == ERROR_ACCESS_DENIED) {
      denied_ = true;
    } else if (!IsMissing(status)) {
      admitted_ = true;
    }
    return status;
  }
  bool AllDenied() const { return denied_ && !admitted_; }

 private:
  bool denied_ = false;
  bool admitted_ = false;
};

class Restorer {
 public:
  Restorer(ServiceManager& manager, const Pace& pace) : manager_(manager), pace_(pace) {}

  // True when the service is missing or now as recorded.
  bool Apply(const ServiceRecord& record) {
    if (IsMissing(manager_.State(record.name).status())) return true;
    const bool type_restored = ApplyStartType(record);
    return ApplyState(record) && type_restored;
  }

  bool AllDenied() const { return tally_.AllDenied(); }

 private:
  bool ApplyStartType(const ServiceRecord& record) {
    const std::optional<DWORD> type = WindowsStartType(record.start);
    return !type || tally_.Note(manager_.SetStartType(record.name, *type)) ||
           StartCode(manager_.StartType(record.name)) == record.start;
  }

  bool ApplyState(const ServiceRecord& record) {
    const bool run = record.state == ServiceRecord::State::kRunning;
    if (!run && record.state != ServiceRecord::State::kStopped) return true;
    if (const auto state = SettledState(record.name); state && StateCode(*state) == record.state) {
      return true;
    }
    const bool accepted = run ? Start(record) : tally_.Note(manager_.Stop(record.name)).ok();
    pace_.wait(kRequestPauseMs);
    if (accepted) return true;
    const auto state = manager_.State(record.name);
    return state && StateCode(*state) == record.state;
  }

  bool Start(const ServiceRecord& record) {
    if (record.start != ServiceRecord::Start::kDisabled) {
      return tally_.Note(manager_.Start(record.name)).ok();
    }
    // It was disabled while running, and a disabled service cannot be started.
    if (!tally_.Note(manager_.SetStartType(record.name, SERVICE_DEMAND_START))) return false;
    const bool started = manager_.Start(record.name).ok();
    return manager_.SetStartType(record.name, SERVICE_DISABLED) && started;
  }

  // A service that is on its way up or down refuses every request.
  win::Result<DWORD> SettledState(const std::wstring& name) {
    for (int pauses = 0;; ++pauses) {
      const win::Result<DWORD> state = manager_.State(name);
      const bool pending =
          state && (*state == SERVICE_START_PENDING || *state == SERVICE_STOP_PENDING);
      if (!pending || pauses == kSettlePauses) return state;
      pace_.wait(kRequestPauseMs);
    }
  }

  ServiceManager& manager_;
  const Pace& pace_;
  Tally tally_;
};

}  // namespace

std::wstring Outcome::Message() const {
  switch (kind) {
    case Kind::kAccessDenied:
      return L"Windows denied access to the services, so nothing was changed.\n\n"
             L"Please run this program as an administrator.";
    case Kind::kRecordNotSaved:
      return L"The present state of the services could not be saved, so nothing was changed.\n\n" +
             why.Text();
    case Kind::kRecordNotRead:
      return L"The saved state of the services could not be read, so nothing was changed.\n\n" +
             why.Text();
    case Kind::kProfileNotSaved:
      return L"The services were tuned, but the profile could not be saved.\n\n" + why.Text();
    case Kind::kDone:
      break;
  }
  if (not_restored.empty()) return {};
  return L"These services could not be put back as they were:\n\n" + win::Join(not_restored, L", ");
}

Outcome StopServices(ServiceManager& manager, const std::vector<std::wstring>& names,
                     const StopOptions& options, const Pace& pace) {
  Tally tally;
  size_t done = 0;
  for (const std::wstring& name : names) {
    if (options.permanently) tally.Note(manager.SetStartType(name, SERVICE_DEMAND_START)).Ignore();
    tally.Note(manager.Stop(name)).Ignore();
    pace.wait(options.ask_twice ? kSecondStopPauseMs : kRequestPauseMs);
    if (options.ask_twice) tally.Note(manager.Stop(name)).Ignore();
    pace.progress(++done, names.size());
  }
  return {tally.AllDenied() ? Outcome::Kind::kAccessDenied : Outcome::Kind::kDone};
}

Outcome RestoreServices(ServiceManager& manager, const ServiceRecords& records, const Pace& pace) {
  Restorer restorer(manager, pace);
  ServiceRecords failed;
  size_t done = 0;
  for (const ServiceRecord& record : records) {
    if (!restorer.Apply(record)) failed.push_back(record);
    pace.progress(++done, records.size());
  }
  if (!failed.empty() && restorer.AllDenied()) return {Outcome::Kind::kAccessDenied};

  // Services depend on each other, so a later record may have cleared the way for an earlier one.
  while (std::erase_if(failed, [&](const ServiceRecord& one) { return restorer.Apply(one); })) {
  }
  Outcome outcome;
  for (const ServiceRecord& record : failed) outcome.not_restored.push_back(record.name);
  return outcome;
}

Outcome RestoreFile(ServiceManager& manager, const std::wstring& path, const Pace& pace) {
  const win::Result<ServiceRecords> records = LoadRecords(path);
  if (!records) return {Outcome::Kind::kRecordNotRead, records.status()};
  return RestoreServices(manager, *records, pace);
}

}  // namespace booster
