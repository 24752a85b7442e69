#include "apps/booster/turbo/work_guard.h"

#include <utility>

#include "win/handle.h"

namespace booster {

void WorkGuard::Run(const std::function<void()>& work) {
  if (busy_) return;
  {
    busy_ = true;
    const win::ScopeExit idle([this] { busy_ = false; });
    work();
  }
  for (const auto& action : std::exchange(waiting_, {})) action();
}

void WorkGuard::WhenIdle(std::function<void()> action) {
  busy_ ? waiting_.push_back(std::move(action)) : action();
}

void WorkGuard::Protect(ui::Form& form) {
  form.Closing = [this, &form](bool& refuse) {
    refuse = true;
    WhenIdle([&form, alive = form.lifetime()] {
      if (!alive.expired()) form.Close(IDCANCEL);
    });
  };
}

}  // namespace booster
