#include "apps/booster/services/turbo_mode.h"

#include "common/shared_settings.h"
#include "win/path.h"

namespace booster {
namespace {

using common::settings::kTurboMode;

constexpr wchar_t kOn[] = L"On";
constexpr wchar_t kOff[] = L"Off";

constexpr DWORD kFinalPauseMs = 100;

}  // namespace

std::wstring TurboRecordPath(std::wstring_view folder) {
  return win::JoinPath(folder, L"TurboBoost.tbs");
}

bool IsTurboOn() { return !kTurboMode.Is(kOff); }

Outcome StartTurbo(ServiceManager& manager, std::wstring_view folder, const TurboList& list,
                   const Pace& pace) {
  const bool was_on = IsTurboOn();
  if (!was_on) {
    // The record counts only together with the mark, and both precede the first change.
    win::Status saved = SaveRecords(TurboRecordPath(folder), list.PresentRecords(manager));
    if (saved) saved = kTurboMode.TryWrite(kOn);
    if (!saved) return {Outcome::Kind::kRecordNotSaved, saved};
  }
  Outcome outcome = StopServices(manager, list.TickedNames(), {.ask_twice = true}, pace);
  if (!outcome.TookPlace() && !was_on) kTurboMode.Write(kOff);
  pace.wait(kFinalPauseMs);
  return outcome;
}

Outcome EndTurbo(ServiceManager& manager, std::wstring_view folder, const Pace& pace) {
  if (!IsTurboOn()) return {};
  Outcome outcome = RestoreFile(manager, TurboRecordPath(folder), pace);
  // Should the mark stay on, the same record is merely applied once more.
  if (outcome.TookPlace()) kTurboMode.Write(kOff);
  return outcome;
}

}  // namespace booster
