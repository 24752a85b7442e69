#include "apps/launcher/pages.h"
#include "apps/launcher/schedule.h"
#include "apps/launcher/style.h"
#include "common/shared_settings.h"
#include "ui/buttons.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "ui/look.h"
#include "ui/time_format.h"

namespace launcher {
namespace {

using namespace common::settings;

ui::Label::Args StoredValue(int top, Text caption, const common::Setting& setting) {
  return {.at = {600, top, 5055, 285},
          .text = TextOf(caption) + L": " + setting.Read(),
          .font = TrebuchetBold(8.25f)};
}

class SchedulePage : public ui::Form {
 public:
  SchedulePage() : Form(Page(L"Schedule", {5940, 3945}, ui::kWhite, /*frame_included=*/true)) {
    const SYSTEMTIME stored = ScheduledMoment(kScheduleDay.Read(), kScheduleTime.Read());
    day_.SetValue(stored);
    time_.SetValue(stored);
    minimized_.Click = [this] { kScheduleMinimized.Write(minimized_.checked() ? L"1" : L"0"); };
    SetDefault(ok_);
    ok_.Click = [this] { Save(); };
  }

 private:
  void Save() {
    kScheduleActive.Write(active_.checked() ? L"1" : L"0");
    if (active_.checked()) {
      kScheduleDay.Write(StoredDay(day_.value()));
      kScheduleTime.Write(StoredTime(time_.value()));
    }
    Close();
  }

  ui::Label title_{
      *this, {.at = {240, 120, 3015, 375}, .text = Text::WeeklyScan, .font = TrebuchetBold(12)}};
  ui::CheckBox active_{*this,
                       {.at = {240, 720, 5415, 255},
                        .text = Text::WeeklyScanAt,
                        .font = TrebuchetBold(8.25f),
                        .checked = kScheduleActive.Is(L"1")}};
  ui::Label stored_day_{*this, StoredValue(1080, Text::Day, kScheduleDay)};
  ui::DatePicker day_{*this,
                      {.at = {600, 1440, 2895, 375}, .font = Trebuchet(8.25f), .format = L"dddd"}};
  ui::Label stored_time_{*this, StoredValue(1920, Text::Time, kScheduleTime)};
  ui::DatePicker time_{*this,
                       {.at = {600, 2280, 2895, 375},
                        .font = Trebuchet(8.25f),
                        .format = ui::TimePickerFormat(),
                        .time = true}};
  ui::CheckBox minimized_{*this,
                          {.at = {360, 2880, 4200, 255},
                           .text = Text::MinimizeWhenStart,
                           .font = Trebuchet(8.25f),
                           .checked = kScheduleMinimized.Is(L"1")}};
  // Beside the last box, at the bottom of the client that the frame leaves.
  PushButton ok_{*this,
                 PlainButton({4800, ui::ToTwips(client_size().cy) - 465, 975, 405}, Text::Ok)};
};

}  // namespace

void ShowSchedulePage(const ui::Form& owner) { SchedulePage().ShowModal(&owner); }

}  // namespace launcher
