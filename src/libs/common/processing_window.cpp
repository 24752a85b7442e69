#include "common/processing_window.h"

#include <algorithm>
#include <cmath>

#include "art/shared-windows.h"
#include "common/language.h"
#include "controls/styled_progress/styled_progress_bar.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/timer.h"
#include "win/bytes.h"

namespace common {
namespace {

constexpr int kFull = 100;

double RandomUpTo(double bound) {
  constexpr uint32_t kSteps = 1 << 24;
  return bound * win::RandomBelow(kSteps) / kSteps;
}

class ProcessingWindow : public ui::Form {
 public:
  explicit ProcessingWindow(int first_tick_ms)
      : Form({.caption = ui::ProgramTitle(),
              .size = {4800, 1650},
              .frame_included = true,
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen,
              .close_box = false}) {
    Closing = [](bool& refuse) { refuse = true; };
    timer_.Tick = [this] { Advance(); };
    timer_.Start(first_tick_ms);
  }

 private:
  void Advance() {
    if (value_ >= kFull) return Close();
    value_ = std::min<long>(kFull, std::lrint(value_ + RandomUpTo(7) + RandomUpTo(5.12545)));
    bar_.SetValue(value_);
    timer_.Start(std::max(1, static_cast<int>(RandomUpTo(529.6565158) + RandomUpTo(193))));
  }

  // The bar along the top; the line in the middle of what the frame leaves below it.
  int Width() const { return ui::ToTwips(client_size().cx); }
  int LineTop() const {
    constexpr int kBelowBar = 480, kLineHeight = 540;
    return kBelowBar + std::max(0, (ui::ToTwips(client_size().cy) - kBelowBar - kLineHeight) / 2);
  }

  long value_ = 0;
  controls::StyledProgressBar bar_{*this,
                                   {.at = {240, 180, Width() - 480, 300},
                                    .color = ui::kAccent,
                                    .scrolling = controls::BarLook::kSmooth}};
  ui::Picture picture_{
      *this, {.at = {240, LineTop(), 540, 540}, .picture = art::shared_windows::kHourglass}};
  ui::Label line_{*this,
                  {.at = {780, LineTop(), Width() - 1020, 540},
                   .text = Text::ProcessingPleaseWait,
                   .font = {.points = 12},
                   .align = ui::Align::kCenter,
                   .middle = true}};
  ui::Timer timer_{*this, {}};
};

}  // namespace

void ShowProcessingWindow(HWND owner, int first_tick_ms) {
  ProcessingWindow(first_tick_ms).ShowModal(dynamic_cast<ui::Form*>(ui::Control::From(owner)));
}

}  // namespace common
