#include "apps/one-click/windows/processing_window.h"

#include "win/process.h"

namespace quickaudit {
namespace {

constexpr wchar_t kYes[] = L"yes";

}  // namespace

RegVorlen_ProcessingForm::RegVorlen_ProcessingForm(Audit& audit, bool shut_down)
    : Form({.caption = Text::FixNow,
            .size = {9180, 6405},
            .frame_included = true,
            .border = ui::Border::kDialog,
            .position = ui::Position::kCenterScreen,
            .opacity = kOpacity,
            .close_box = false}),
      audit_(audit),
      shut_down_(shut_down) {
  Closing = [](bool& refuse) { refuse = true; };
  fix_watch_.Tick = [this] { WatchFix(); };
  busy_timer_.Tick = [this] { MoveBusyBar(); };
  shutdown_watch_.Tick = [this] { WatchShutdown(); };
  give_up_.Tick = [this] { Close(); };
}

void RegVorlen_ProcessingForm::WatchFix() {
  since_order_ += std::chrono::milliseconds(kWatchMs);
  if (!audit_.IsFixOver(since_order_)) {
    const int percent = audit_.FixPercent();
    if (percent != ring_.value()) ring_.SetValue(percent);
    return;
  }
  fix_watch_.Stop();
  ring_.SetValue(ring_.max());
  FixOver();
  if (!shut_down_) return Close();
  exchange::kAutoFixFinished.Write(kYes);
  shutdown_watch_.Start();
  give_up_.Start();
}

void RegVorlen_ProcessingForm::WatchShutdown() {
  if (!exchange::kAutoFixFinished.Is(kYes)) return;
  shutdown_watch_.Stop();
  if (!win::EndSession(win::SessionEnd::kShutDown)) Close();
}

void RegVorlen_ProcessingForm::MoveBusyBar() {
  busy_bar_.SetValue(busy_bar_.percent() + busy_step_);
  if (busy_bar_.percent() == 0 || busy_bar_.percent() == 100) busy_step_ = -busy_step_;
}

std::optional<LRESULT> RegVorlen_ProcessingForm::OnMessage(UINT message, WPARAM wparam,
                                                           LPARAM lparam) {
  const bool shutdown_refused = message == WM_ENDSESSION && !wparam && give_up_.running();
  if (shutdown_refused) Close();
  return Form::OnMessage(message, wparam, lparam);
}

}  // namespace quickaudit
