#include "apps/shred-encrypt/progress_panel.h"

#include "win/format.h"

namespace shred {

using common::Text;

ProgressPanel::ProgressPanel(ui::Container& parent, int top)
    : Panel(parent, {.at = ui::Px(0, top, kWidth, kHeight), .back = ui::kWhite}) {}

controls::ring::Look ProgressPanel::RingLook() {
  return {.progress_color = ui::kAccent,
          .inactive_color = ui::kRuleGray,
          .outer_color = ui::kWhite,
          .inner_color = ui::kWhite,
          .back_color = ui::kWhite,
          .thickness = 7};
}

void ProgressPanel::Begin(const std::wstring& path, std::uint64_t size) {
  path_.SetText(path);
  size_.SetText(SizeNote(size));
  figures_.SetText({});
  ring_.SetValue(0);
}

void ProgressPanel::Show(const Progress& progress) {
  figures_.SetText(win::Format(L"{}: {}%        {} : {}s          {} : {}/s",
                               TextOf(Text::PercentDone), PercentDone(progress),
                               TextOf(Text::TimeLeft), SecondsLeft(progress), TextOf(Text::Speed),
                               ThroughputText(progress)));
  ring_.SetValue(PercentDone(progress));
}

void ProgressPanel::ShowDone() {
  figures_.SetText(TextOf(Text::PercentDone) + L": 100%");
  ring_.SetValue(100);
}

}  // namespace shred
