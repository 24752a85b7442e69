#include "ui/timer.h"

#include <map>
#include <utility>

#include "ui/app.h"
#include "ui/form.h"

namespace ui {
namespace {

// Never destroyed, since a timer may outlive any static object.
std::map<UINT_PTR, Timer*>& RunningTimers() {
  static auto& timers = *new std::map<UINT_PTR, Timer*>;
  return timers;
}

}  // namespace

Timer::Timer(const Args& args) : interval_ms_(args.interval_ms) { SetRunning(args.running); }

Timer::Timer(Element& owner, const Args& args) : Timer(args) { owner_ = &owner; }

void Timer::Start() {
  id_ = SetTimer(nullptr, id_, static_cast<UINT>(interval_ms_), Procedure);
  if (id_) RunningTimers()[id_] = this;
}

void Timer::Start(int interval_ms) {
  interval_ms_ = interval_ms;
  Start();
}

void Timer::Stop() {
  if (!id_) return;
  KillTimer(nullptr, id_);
  RunningTimers().erase(std::exchange(id_, 0));
}

void Timer::SetRunning(bool run) {
  if (run != running()) run ? Start() : Stop();
}

void Timer::SetInterval(int interval_ms) {
  if (std::exchange(interval_ms_, interval_ms) != interval_ms && running()) Start();
}

void CALLBACK Timer::Procedure(HWND, UINT, UINT_PTR id, DWORD) {
  const auto found = RunningTimers().find(id);
  if (found == RunningTimers().end()) return;
  Timer& timer = *found->second;
  const Form* form = timer.owner_ ? timer.owner_->form() : nullptr;
  if (*timer.ticking_ || (form && form->closed())) return;

  const std::shared_ptr<bool> ticking = timer.ticking_;
  *ticking = true;
  Guarded([&] { timer.Tick(); });
  *ticking = false;
}

}  // namespace ui
