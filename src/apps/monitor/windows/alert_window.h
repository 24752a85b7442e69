// Asks about one added or removed start-up entry. Ignored, it fades and closes with no answer.
#pragma once

#include <string>

#include "apps/monitor/engine/startup_watch.h"
#include "apps/monitor/windows/parts.h"
#include "art/monitor.h"
#include "controls/check_box/kq_checkbox.h"
#include "controls/keyboard_stop.h"
#include "controls/picture/luc_picture.h"
#include "ui/buttons.h"
#include "ui/inputs.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace monitor {

// Members are initialised in the order they are declared, and many read earlier ones: program_
// needs change_, name_ needs headline_, location_stop_ needs location_, and the lower buttons need
// footer_. Moving a declaration can therefore make an initialiser read a member that does not
// exist yet.
class AlertWindow : public ui::Form {
 public:
  // Counted in ticks of idle_timer_, which come once a second. Mouse movement starts the count
  // again.
  static constexpr int kTimeoutSeconds = 60;

  AlertWindow(StartupWatch& watch, Change change, bool sound);

  // Rises from the bottom of the screen, and leaves the focus where the user is typing.
  void SlideIn();

  // Raised by the settings button. The alert only reports the wish and stays open; opening the
  // manager is up to the handler.
  ui::Event<> ManagerWanted;

 private:
  // In pixels. The constructor gives the form's width in twips, 15 to the pixel at 96 DPI: 449 *
  // 15 = 6735. The two must change together.
  static constexpr int kWidth = 449;
  static constexpr int kTitleHeight = 36;

  void ShowProgram();
  void ShowVerdict();
  void ConnectLookUps();
  void Slide();
  void CountIdleSecond();
  void Wake();

  // Held by reference, so the watch must outlive the window.
  StartupWatch& watch_;
  const Change change_;
  const bool sound_;
  // Worked out once from the entry, then shared by the icon, the digest, the location and the
  // look-ups.
  const std::wstring program_ = change_.entry.ProgramPath();
  // Goes up by one a second and back to 0 in Wake; reaching kTimeoutSeconds closes the window with
  // IDCANCEL.
  int idle_seconds_ = 0;

  ui::Shape band_{*this, {.at = Px(0, 0, kWidth, kTitleHeight), .fill = ui::kAccent}};
  // Ends at 449 - 36 = 413, which leaves a square of the band's height for the close mark.
  ui::Label title_{*this,
                   {.at = Px(16, 0, kWidth - 16 - kTitleHeight, kTitleHeight),
                    .font = kBandFont,
                    .color = ui::kWhite,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}};
  CloseMark close_{*this, kTitleHeight, art::monitor::kClose};

  controls::lucPicture icon_{*this, {.at = Px(16, 54, 32, 32), .scale = controls::lcScaleDownOnly}};
  ui::Label headline_{*this,
                      {.at = Px(60, 48, 373, 22),
                       .text = OnOneLine(change_.entry.name),
                       .font = ui::kHeadingFont,
                       .overflow = ui::Overflow::kEllipsis}};
  ui::Label question_{
      *this,
      {.at = Px(60, 72, 373, 28),
       .text = change_.added() ? Text::AddedToStartupQuestion : Text::RemovedFromStartupQuestion}};
  ui::Shape rule_{*this, {.at = Px(16, 102, 417, 1), .fill = ui::kRuleGray}};

  ui::Label details_{
      *this, {.at = Px(16, 112, 417, 16), .text = Text::InformationLabel, .font = ui::kBoldFont}};
  ui::Label name_label_{
      *this, {.at = Px(16, 134, 82, 16), .text = Text::NameLabel, .color = ui::kMutedInk}};
  // Repeats the headline's text, which is already on one line.
  ui::Label name_{
      *this,
      {.at = Px(100, 134, 333, 16), .text = headline_.text(), .overflow = ui::Overflow::kEllipsis}};
  ui::Label location_label_{
      *this, {.at = Px(16, 156, 82, 16), .text = Text::LocationLabel, .color = ui::kMutedInk}};
  // Styled as a link; ConnectLookUps makes a click show the file's properties. A long path is
  // shortened here, so the tooltip carries it whole.
  ui::Label location_{*this,
                      {.at = Px(100, 156, 297, 16),
                       .text = OnOneLine(program_),
                       .font = {.underline = true},
                       .color = RGB(26, 113, 208),
                       .overflow = ui::Overflow::kPathEllipsis,
                       .tooltip = program_,
                       .cursor = IDC_HAND}};
  ui::Label key_label_{
      *this, {.at = Px(16, 178, 82, 16), .text = Text::RegistryKeyLabel, .color = ui::kMutedInk}};
  ui::Label key_{*this, {.at = Px(100, 178, 333, 16), .overflow = ui::Overflow::kEllipsis}};
  ui::Label digest_label_{*this,
                          {.at = Px(16, 200, 82, 16), .text = L"MD5: ", .color = ui::kMutedInk}};

  ui::Label description_label_{*this,
                               {.at = Px(16, 228, 297, 16),
                                .text = TextOf(Text::Information) + L":",
                                .font = ui::kBoldFont}};
  // This picture and the text of verdict_ are what the user sees when ShowVerdict finds no row for
  // the code.
  ui::Picture verdict_picture_{*this,
                               {.at = Px(16, 292, 32, 32), .picture = art::monitor::kWarning}};
  ui::Label verdict_{*this,
                     {.at = Px(56, 288, 377, 40),
                      .text = Text::PreventChangesWarning,
                      .font = ui::kBoldFont,
                      .color = RGB(128, 0, 0),
                      .middle = true}};
  ui::Footer footer_{*this};
  Outline outline_{*this, ui::kAccent};

  // In tab order. The first takes the focus, and is harmless to press by accident.
  Button more_{*this, {.at = Px(317, 248, 116, 28), .text = Text::MoreInformation}};
  // Hidden for a removed entry. The click handlers keep this switch and remember_box_ in the same
  // state, and Block reads this one.
  controls::kq_checkbox remember_{*this,
                                  {.at = Px(20, 338, 0, 0),
                                   .name = Text::RememberMyAnswer,
                                   .active_color = ui::kAccent,
                                   .visible = change_.added()}};
  // It carries the caption; the switch lies over its square.
  ui::CheckBox remember_box_{*this,
                             {.at = Px(28, 338, 405, 16),
                              .text = Text::RememberMyAnswer,
                              .covered = 16,
                              .visible = change_.added()}};
  // The footer buttons share the 417 pixels between the margins: Block takes 0 to 132, Allow 140
  // to 272 and this one 329 to 417.
  Button settings_{*this, {.at = footer_.ButtonAt(329, 88), .text = Text::MonitorSetting}};
  Button allow_{*this,
                {.at = footer_.ButtonAt(140, 132),
                 .text = change_.added() ? Text::AllowAddition : Text::AllowRemoval}};
  Button block_{*this, {.at = footer_.ButtonAt(0, 132), .text = Text::BlockThisChange}};
  // Takes its place from the text of location_ and shares its click handler, so the properties can
  // also be reached from the keyboard.
  controls::KeyboardStop location_stop_{
      *this,
      {.at = controls::KeyboardStop::Around(location_.TextBox()), .text = Text::LocationLabel}};
  Button browse_{*this,
                 {.at = Px(405, 152, 28, 22), .text = L"..", .tooltip = Text::OpenFileLocation}};
  // An edit box rather than a label, so the digest can be selected and copied. It stays empty when
  // the program's path is not a file.
  ui::Edit digest_{
      *this, {.at = Px(100, 200, 264, 16), .back = ui::kWhite, .read_only = true, .border = false}};
  Button report_{*this,
                 {.at = Px(373, 196, 28, 22),
                  .name = L"Report",
                  .picture = art::monitor::kReport,
                  .tooltip = L"Report on this MD5 digest"}};
  Button search_digest_{*this,
                        {.at = Px(405, 196, 28, 22),
                         .name = L"Search",
                         .picture = art::monitor::kSearch,
                         .tooltip = L"Search the web for this MD5 digest"}};
  ui::Edit description_{*this,
                        {.at = Px(16, 248, 293, 30),
                         .font = {.italic = true},
                         .back = ui::kWhite,
                         .multiline = true,
                         .read_only = true,
                         .border = false}};

  // Stays idle until SlideIn starts it. USER_TIMER_MINIMUM is 10 ms, the shortest interval that
  // Windows timers accept.
  ui::Timer slide_timer_{*this, {.interval_ms = USER_TIMER_MINIMUM}};
  // Runs from construction on, so the time spent sliding in counts towards the timeout.
  ui::Timer idle_timer_{*this, {.interval_ms = 1000, .running = true}};
};

}  // namespace monitor
