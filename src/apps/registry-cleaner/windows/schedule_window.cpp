/*
 * Builds a modal dialog that edits the session's scan schedule. Opening it copies the schedule
 * into the controls; OK reads the controls back into the session and saves it, while Cancel closes
 * and leaves the session as it was. The four kinds of schedule share one frame class and are
 * reached through a table that pairs each frame with its member of Schedule, so showing, reading
 * and enabling are loops. Enabling runs downwards from the top check box through the frames to
 * their fields, and is worked out again after the values it depends on have changed.
 */
#include "apps/registry-cleaner/windows/schedule_window.h"

#include <optional>

#include "apps/registry-cleaner/windows/style.h"
#include "controls/facet_button/facet_button.h"
#include "ui/buttons.h"
#include "ui/inputs.h"
#include "ui/time_format.h"
#include "win/regional.h"

namespace registry_cleaner {
namespace {

constexpr int kScheduleTheme = 4;
constexpr int kFrameWidth = 360;
constexpr int kLeftColumn = 16;
// The left column ends at 16 + 360 = 376, so this leaves a gap of 8; the right one ends at 744, 16
// short of the window's width of 760.
constexpr int kRightColumn = 384;

// Rows are 24 pixels apart: row 0 is at 22 and row 3 at 94, ending at 114, which still fits the
// frame of height 124 that uses it.
ui::Box Line(int row) { return Px(12, 22 + row * 24, kFrameWidth - 24, 20); }

// A date picker behind its label.
class Field {
 public:
  Field(ui::Container& frame, int left, int width, Text caption, const wchar_t* format, bool arrows)
      : label_(frame, {.at = Px(left, 48, 40, 22), .text = TextOf(caption) + L":", .middle = true}),
        picker_(frame, {.at = Px(left + 42, 48, width, 22), .format = format, .time = arrows}) {}

  // Clears the time of day so that the whole of today stays allowed. At 15:00, a value of 09:00
  // today is accepted and 23:59 yesterday is not. Call it before SetValue, which checks against
  // this limit.
  void RefusePastDays() {
    SYSTEMTIME& today = earliest_.emplace(win::Now());
    today.wHour = today.wMinute = today.wSecond = today.wMilliseconds = 0;
    picker_.SetEarliest(today);
  }

  std::wstring Value() const { return win::DateTimeText(picker_.value()); }

  // What is no date, or is refused, becomes the present moment.
  void SetValue(const std::wstring& text) {
    const auto time = win::ParseDateTime(text);
    // Text that does not parse leaves time empty, and the short circuits here and below keep it
    // from being dereferenced. A value equal to the limit gives 0 seconds and is allowed.
    const bool allowed = time && (!earliest_ || win::SecondsBetween(*earliest_, *time) >= 0);
    if (!allowed || !picker_.SetValue(*time)) picker_.SetValue(win::Now());
  }

  // Two flags, because a kind can be on while its time picker is disabled: with "first start of
  // day" ticked the label stays black although the time cannot be edited.
  void SetEnabled(bool kind_on, bool enabled) {
    label_.SetColor(kind_on ? RGB(0, 0, 0) : RGB(192, 192, 192));
    picker_.SetEnabled(enabled);
  }

 private:
  ui::Label label_;
  ui::DatePicker picker_;
  // Empty for fields that accept any date.
  std::optional<SYSTEMTIME> earliest_;
};

// The frame of one kind of schedule.
class KindFrame {
 public:
  struct Args {
    ui::Box at;
    Text title;
    Text caption;
    // Without a label the frame has no day picker, and day_format is not used.
    std::optional<Text> day_label;
    const wchar_t* day_format = L"";
    bool recurs = true;
  };

  KindFrame(ui::Form& form, const Args& args)
      : frame_(form, {.at = args.at, .text = args.title}),
        on_(frame_, {.at = Line(0), .text = args.caption}) {
    // The day must be created before the time, whose place depends on it: the day picker ends at
    // 30 + 42 + 116 = 188, so the time starts at 204 beside it, or at 30 when alone.
    if (args.day_label) day_.emplace(frame_, 30, 116, *args.day_label, args.day_format, false);
    time_.emplace(frame_, day_ ? 204 : 30, 100, Text::Time, ui::TimePickerFormat().c_str(), true);
    if (args.recurs) {
      any_time_.emplace(
          frame_, ui::CheckBox::Args{.at = Px(30, 78, 322, 20), .text = Text::AtFirstStartOfDay});
      // Passing true is right here because a click can come only while the frame is enabled.
      any_time_->Click = [this] { SetEnabled(true); };
    } else {
      // A kind that does not recur must be given a day_label, since day_ is dereferenced without a
      // check.
      day_->RefusePastDays();
    }
    on_.Click = [this] { SetEnabled(true); };
  }

  // Sets values only. The caller must follow with SetEnabled, since which fields are usable
  // depends on the ticks set here.
  void Show(const Schedule::Kind& kind) {
    on_.SetChecked(kind.on);
    time_->SetValue(kind.time);
    if (day_) day_->SetValue(kind.day);
    if (any_time_) any_time_->SetChecked(kind.any_time);
  }

  // Reads the fields even when the kind is off, so its day and time are kept for later. Members
  // without a control, such as the day of the daily scan, keep the value they had.
  void ReadInto(Schedule::Kind& kind) const {
    kind.on = on_.checked();
    kind.time = time_->Value();
    if (day_) kind.day = day_->Value();
    if (any_time_) kind.any_time = any_time_->checked();
  }

  void SetEnabled(bool enabled) {
    const bool on = enabled && on_.checked();
    frame_.SetEnabled(enabled);
    on_.SetEnabled(enabled);
    // The label follows the kind alone, while the picker also needs any_time_ to be absent or
    // unticked.
    time_->SetEnabled(on, on && !(any_time_ && any_time_->checked()));
    if (day_) day_->SetEnabled(on, on);
    if (any_time_) any_time_->SetEnabled(on);
  }

 private:
  ui::Frame frame_;
  ui::CheckBox on_;
  std::optional<Field> day_;
  // Optional only so that it can be built after day_; the constructor always fills it.
  std::optional<Field> time_;
  std::optional<ui::CheckBox> any_time_;
};

// The handlers and kinds_ hold pointers into this object and a reference to the session, so the
// window must stay in place and the session must outlive it.
class ScheduleWindow : public ui::Form {
 public:
  explicit ScheduleWindow(Session& session)
      : Form({.caption = session.product.application_name + (L" - " + TextOf(Text::ScheduleScan)),
              .size = Px(760, 464),
              .border = ui::Border::kDialog,
              .position = ui::Position::kCenterScreen}) {
    ShowScheduleSettings(session.schedule);
    enable_.Click = [this] { EnableControls(); };
    // Shutdown depends on repair, so unticking repair clears it as well as disabling it; otherwise
    // OK would store a hidden tick.
    auto_repair_.Click = [this] {
      if (!auto_repair_.checked()) shut_down_.SetChecked(false);
      EnableControls();
    };
    SetDefault(ok_);
    // Shows a default schedule but keeps the main switch as the user has it. Nothing reaches the
    // session until OK.
    reset_.Click = [this] { ShowScheduleSettings({.enabled = enable_.checked()}); };
    cancel_.Click = [this] { Close(IDCANCEL); };
    ok_.Click = [this, &session] {
      ReadScheduleControls(session.schedule);
      SaveScanSchedule(session.product, session.schedule);
      Close();
    };
  }

 private:
  // Places count from the right in steps of 104, a width of 96 plus a gap of 8: OK is at 648,
  // Cancel at 544 and Reset at 440.
  controls::FacetButton::Args Command(int place, Text caption) const {
    return {.at = Px(648 - place * 104, 420, 96, 28), .text = caption, .theme = kScheduleTheme};
  }

  // Any scan type other than full or custom, kNone included, is shown as quick, and OK then stores
  // it as quick.
  void ShowScheduleSettings(const Schedule& schedule) {
    enable_.SetChecked(schedule.enabled);
    (schedule.scan_type == ScanType::kFull     ? full_
     : schedule.scan_type == ScanType::kCustom ? custom_
                                               : quick_)
        .SetChecked();
    (schedule.show_window ? show_window_ : in_tray_).SetChecked();
    auto_repair_.SetChecked(schedule.auto_repair);
    // A stored shutdown without repair is shown unticked, the same rule that the click handler
    // keeps.
    shut_down_.SetChecked(schedule.auto_repair && schedule.auto_turn_off);
    for (const auto& [frame, kind] : kinds_) frame->Show(schedule.*kind);
    EnableControls();
  }

  void ReadScheduleControls(Schedule& schedule) const {
    schedule.enabled = enable_.checked();
    schedule.scan_type = full_.checked()     ? ScanType::kFull
                         : custom_.checked() ? ScanType::kCustom
                                             : ScanType::kQuick;
    schedule.in_tray = in_tray_.checked();
    schedule.show_window = show_window_.checked();
    schedule.auto_repair = auto_repair_.checked();
    schedule.auto_turn_off = shut_down_.checked();
    for (const auto& [frame, kind] : kinds_) frame->ReadInto(schedule.*kind);
  }

  void EnableControls() {
    const bool on = enable_.checked();
    // The children are switched together first. shut_down_ is one of them, so its narrower
    // condition below has to come after this loop.
    for (ui::Frame* frame : {&mode_, &action_}) {
      frame->SetEnabled(on);
      for (ui::Element* child : frame->children()) child->SetEnabled(on);
    }
    shut_down_.SetEnabled(on && auto_repair_.checked());
    for (const auto& [frame, kind] : kinds_) frame->SetEnabled(on);
  }

  ui::CheckBox enable_{
      *this, {.at = Px(16, 14, 360, 20), .text = L"Enable Scan Schedule", .font = ui::kBoldFont}};

  ui::Frame mode_{*this, {.at = Px(kLeftColumn, 44, kFrameWidth, 112), .text = Text::ScanMode}};
  ui::OptionButton quick_{mode_, {.at = Line(0), .text = Text::QuickScan}};
  ui::OptionButton custom_{mode_, {.at = Line(1), .text = Text::CustomScan}};
  ui::OptionButton full_{mode_, {.at = Line(2), .text = Text::FullScan}};

  KindFrame fixed_{*this,
                   {.at = Px(kRightColumn, 44, kFrameWidth, 112),
                    .title = Text::ScheduleDateTime,
                    .caption = Text::SpecificDateTime,
                    .day_label = Text::Date,
                    .recurs = false}};
  KindFrame daily_{*this,
                   {.at = Px(kLeftColumn, 164, kFrameWidth, 108),
                    .title = Text::DailyScan,
                    .caption = Text::DailyScanAt}};
  // The format shows only the name of the weekday, but the picker still holds a full date, and
  // that is what is stored.
  KindFrame weekly_{*this,
                    {.at = Px(kRightColumn, 164, kFrameWidth, 108),
                     .title = Text::RegistryWeeklyScan,
                     .caption = Text::RegistryWeeklyScanAt,
                     .day_label = Text::WeekdayDate,
                     .day_format = L"dddd"}};
  KindFrame monthly_{*this,
                     {.at = Px(kLeftColumn, 280, kFrameWidth, 124),
                      .title = Text::MonthlyScan,
                      .caption = Text::MonthlyScanAt,
                      .day_label = Text::DayOfMonthDate,
                      .day_format = L"dd"}};

  ui::Frame action_{*this,
                    {.at = Px(kRightColumn, 280, kFrameWidth, 124), .text = Text::CustomAction}};
  ui::OptionButton in_tray_{action_, {.at = Line(0), .text = Text::MinimizeToTray}};
  ui::OptionButton show_window_{action_, {.at = Line(1), .text = Text::LoadScanWindow}};
  ui::CheckBox auto_repair_{
      action_, {.at = Line(2), .text = Text::RepairAfterScan, .tooltip = Text::RepairAfterScanTip}};
  ui::CheckBox shut_down_{
      action_,
      {.at = Line(3), .text = Text::ShutDownAfterRepair, .tooltip = Text::ShutDownAfterRepairTip}};

  controls::FacetButton reset_{*this, Command(2, Text::Reset)};
  controls::FacetButton cancel_{*this, Command(1, Text::Cancel)};
  controls::FacetButton ok_{*this, Command(0, Text::Ok)};

  // A new kind needs a frame and a row here; the loops that show, read and enable then cover it.
  const std::pair<KindFrame*, Schedule::Kind Schedule::*> kinds_[4] = {
      {&fixed_, &Schedule::fixed},
      {&daily_, &Schedule::daily},
      {&weekly_, &Schedule::weekly},
      {&monthly_, &Schedule::monthly},
  };
};

}  // namespace

// The window is a temporary that lives until ShowModal returns, so the outcome is to be found in
// the session.
void ShowSchedule(const ui::Form& owner, Session& session) {
  ScheduleWindow(session).ShowModal(&owner);
}

}  // namespace registry_cleaner
