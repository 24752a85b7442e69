/*
 * Fills a borderless alert with what is known of one start-up program, then raises it from below
 * the screen and lets it fade. The constructor sets the texts and connects the buttons; SlideIn
 * starts a timer that calls Slide until the resting place is reached. A second timer counts idle
 * seconds, lowers the opacity and finally cancels the window, while Wake sets the count back.
 * Allow and Block pass the change to the watch and close the window.
 */
#include "apps/monitor/windows/alert_window.h"

#include <algorithm>
#include <utility>

#include "apps/monitor/engine/known_entries.h"
#include "apps/monitor/engine/settings.h"
#include "common/alert_sound.h"
#include "common/file_icons.h"
#include "common/md5_hash.h"
#include "ui/background_drag.h"
#include "win/exists.h"
#include "win/format.h"
#include "win/launch.h"
#include "win/path.h"

namespace monitor {
namespace {

constexpr ui::Size kMargin{100, 700};
constexpr int kSlideStep = 160;
constexpr int kOpacity = 250;
// From 250, losing 2 a second, the opacity is still 250 - 2 * 59 = 132 at the last tick before the
// window closes.
constexpr int kFadePerSecond = 2;

struct Verdict {
  std::wstring_view code;
  ui::Asset picture;
  Text text;
  COLORREF color;
};

constexpr Verdict kVerdicts[] = {
    {L"Y", art::monitor::kSafe, Text::VerdictSafe, RGB(33, 214, 18)},
    {L"N", art::monitor::kDangerous, Text::VerdictNotNeeded, RGB(255, 0, 0)},
    {L"X", art::monitor::kDangerous, Text::VerdictHarmful, RGB(255, 0, 0)},
    {L"U", art::monitor::kUsersChoice, Text::VerdictUsersChoice, RGB(33, 214, 18)},
    {L"?", art::monitor::kUnknown, Text::VerdictUnknown, RGB(255, 128, 0)},
};

void SearchTheWeb(std::wstring_view query) {
  win::OpenAddress(common::addresses::WebSearch(query, kSearchSite.Read())).Ignore();
}

}  // namespace

AlertWindow::AlertWindow(StartupWatch& watch, Change change, bool sound)
    : Form({.caption = L"PC Vorlen 2013 - bootwarden",
            .size = {6735, 6300},
            .border = ui::Border::kNone,
            .position = ui::Position::kManual,
            .opacity = kOpacity,
            .topmost = true,
            .in_taskbar = false}),
      watch_(watch),
      change_(std::move(change)),
      sound_(sound) {
  title_.SetText(L"PC Vorlen 2014 - bootwarden - " + TextOf(change_.added()
                                                                ? Text::StartupEntryAddedTitle
                                                                : Text::StartupEntryRemovedTitle));
  key_.SetText(
      win::Format(LR"({}\SOFTWARE\Microsoft\Windows\CurrentVersion\Run)", change_.entry.Root()));
  ShowProgram();
  ShowVerdict();
  ConnectLookUps();

  // A Block that could not be applied leaves the change pending, so the alert comes back.
  allow_.Click = [this] {
    watch_.Allow(change_).Ignore();
    Close();
  };
  block_.Click = [this] {
    watch_.Block(change_, remember_.checked()).Ignore();
    Close();
  };
  settings_.Click = [this] { ManagerWanted(); };
  remember_box_.Click = [this] { remember_.SetChecked(remember_box_.checked()); };
  remember_.Click = [this] { remember_box_.SetChecked(remember_.checked()); };
  ui::DragBy(title_, *this);

  MouseMove = [this] { Wake(); };
  // Movement over a child control has to count as activity too, so each child gets the same
  // handler as the form.
  for (ui::Element* child : children()) child->MouseMove = [this] { Wake(); };
  slide_timer_.Tick = [this] { Slide(); };
  idle_timer_.Tick = [this] { CountIdleSecond(); };
}

void AlertWindow::ShowProgram() {
  icon_.SetIcon(common::ProgramIcon(program_).get());
  if (win::IsFile(program_)) digest_.SetText(common::MD5Hash().HashFile(program_));
  digest_.Send(EM_SETMARGINS, EC_LEFTMARGIN, 0);
}

void AlertWindow::ShowVerdict() {
  std::vector<std::wstring> known =
      win::Split(LookUpKnownEntry(win::InProgramFolder(kKnownEntriesFile), change_.entry.name,
                                  win::FileName(program_)),
                 kKnownEntrySeparator);
  // The first part is the verdict's code and the second its description. A missing or incomplete
  // record is shown as unknown.
  if (known.size() < 2 || known[1].empty()) known = {L"?", TextOf(Text::VerdictUnknown)};
  description_.SetText(known[1]);
  description_.Send(EM_SETMARGINS, EC_LEFTMARGIN, 0);
  // The line count depends on the text, so this must follow SetText. The box has room for two
  // lines.
  ShowScrollBar(description_.hwnd(), SB_VERT, description_.Send(EM_GETLINECOUNT) > 2);

  const Verdict* verdict = std::ranges::find(kVerdicts, known[0], &Verdict::code);
  // A code outside the table leaves the warning picture and text that the controls were built
  // with.
  if (verdict == std::end(kVerdicts)) return;
  verdict_picture_.SetPicture(verdict->picture);
  verdict_.SetText(verdict->text);
  verdict_.SetColor(verdict->color);
}

void AlertWindow::ConnectLookUps() {
  location_.Click = location_stop_.Click = [this] { ShowFileProperties(program_); };
  browse_.Click = [this] { win::ShowInExplorer(program_).Ignore(); };
  more_.Click = [this] {
    SearchTheWeb(TextOf(Text::WebSearchPrefix) + L" " + win::FileName(program_));
  };
  search_digest_.Click = [this] { SearchTheWeb(L" MD5= " + digest_.text() + L" ?"); };
  report_.Click = [this] {
    win::OpenAddress(kReportSite.Read() + L"latest-report.html?resource=" + digest_.text())
        .Ignore();
  };
}

void AlertWindow::SlideIn() {
  // The window is placed just below the screen before it is shown, so it does not flash up
  // elsewhere first.
  Move(CornerPlace(*this, kMargin).left, ui::ToTwips(GetSystemMetrics(SM_CYSCREEN)));
  Show(ShowAs::kInactive);
  slide_timer_.Start();
}

void AlertWindow::Slide() {
  const int target = CornerPlace(*this, kMargin).top;
  // The last step is cut short: with a target of 9000 and a top of 9100, 9100 - 160 = 8940 becomes
  // 9000. The timer then stops, so the sound plays once.
  const int top = std::max(target, bounds().top - kSlideStep);
  Move(bounds().left, top);
  if (top > target) return;
  slide_timer_.Stop();
  Refresh();
  if (sound_) common::PlayAlertSound();
}

void AlertWindow::CountIdleSecond() {
  if (++idle_seconds_ >= kTimeoutSeconds) return Close(IDCANCEL);
  SetOpacity(kOpacity - kFadePerSecond * idle_seconds_);
}

// The first movement after a counted second restores kOpacity; further movement before the next
// tick makes the window fully opaque.
void AlertWindow::Wake() { SetOpacity(std::exchange(idle_seconds_, 0) ? kOpacity : 255); }

}  // namespace monitor
