#include "apps/cleaners/frame/remote_control.h"

#include "common/hidden_cleaner.h"

namespace cleaners {

RemoteControl::RemoteControl(ui::Form& window, const Args& args)
    : window_(window), args_(args), timer_(window, {.interval_ms = args.poll_ms, .running = true}) {
  args.channel.fix.Remove();
  timer_.Tick = [this] { Poll(); };
  if (!args.hidden) return;
  window.Closing = [this](bool& refuse) {
    refuse = true;
    Conceal();
  };
}

void RemoteControl::Exit() {
  if (args_.hidden) Conceal();
  window_.Close();
}

void RemoteControl::Poll() {
  using Command = common::one_click::Channel::Command;
  // Nobody reads the exchange any more. A fix runs within this handler, so it ends first.
  if (common::one_click::ScanHasGone()) return window_.Close();
  const Command command = args_.channel.TakeCommand();
  if (command == Command::kExit) return Exit();
  if (command == Command::kShow) {
    window_.SetOpacity(args_.shown_opacity);
    window_.Show();
  }
  if (args_.channel.TakeFix()) Fix();
}

void RemoteControl::Conceal() { common::one_click::ConcealCleaner(window_); }

}  // namespace cleaners
