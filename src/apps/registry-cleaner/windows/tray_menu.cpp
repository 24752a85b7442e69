#include "apps/registry-cleaner/windows/tray_menu.h"

#include <algorithm>
#include <deque>

#include "apps/registry-cleaner/windows/style.h"
#include "art/registry-cleaner.h"
#include "common/sounds.h"
#include "controls/picture/luc_picture.h"
#include "ui/shape.h"
#include "ui/window_style.h"
#include "win/format.h"

namespace registry_cleaner {
namespace {

namespace pictures = art::registry_cleaner;

constexpr int kEntryCount = static_cast<int>(TrayCommand::kExit) + 1;
constexpr int kNoEntry = -1;
constexpr int kWidth = 214;
constexpr int kEntryHeight = 36;
constexpr int kHeight = kEntryCount * kEntryHeight;
constexpr int kStripWidth = 36;

struct Look {
  ui::Caption text;
  ui::Asset picture;
};

// By TrayCommand.
std::vector<Look> Looks(const Session& session) {
  const std::wstring scan =
      session.scan_type == ScanType::kNone
          ? TextOf(Text::TrayScanRegistry)
          : win::Format(L"{}  ( {} )", TextOf(Text::Scanning), session.scan_percent);
  return {{Text::ShowMainWindow, pictures::kMenuWindow},
          {scan, pictures::kMenuScan},
          {Text::Moskarin, pictures::kMenuSpeed},
          {Text::AdvancedTools, pictures::kMenuTools},
          {Text::RestoreManager, pictures::kMenuRestore},
          {Text::IgnoreList, pictures::kMenuIgnore},
          {Text::Settings, pictures::kMenuSettings},
          {Text::ScheduleScan, pictures::kClock},
          session.monitoring ? Look{Text::StopMonitoring, pictures::kMonitorOn}
                             : Look{Text::StartMonitoring, pictures::kMonitorOff},
          {Text::TrayAbout, pictures::kMenuAbout},
          {Text::Exit, pictures::kMenuExit}};
}

class TrayMenu : public ui::Form {
 public:
  TrayMenu(const Session& session, std::function<void(TrayCommand)> run)
      : Form({.size = Px(kWidth, kHeight),
              .border = ui::Border::kNone,
              .position = ui::Position::kManual,
              .close_box = false,
              .topmost = true,
              .in_taskbar = false}),
        run_(std::move(run)) {
    for (const Look& look : Looks(session)) {
      const int index = static_cast<int>(entries_.size());
      Entry& entry = entries_.emplace_back(*this, index * kEntryHeight, look);
      entry.area.MouseMove = [this, index] { Highlight(index); };
      entry.area.Click = [this, index] { DoCommand(index); };
    }
    outline_.BringToFront();
    KeyPreview = [this](ui::Key& key) { Press(key.code); };
    Deactivated = [this] { Close(); };
    PlaceAtPointer();
  }

 private:
  struct Entry {
    Entry(ui::Form& form, int top, const Look& look)
        : highlight(form, {.at = Px(0, top, kWidth, kEntryHeight),
                           .picture = pictures::kHighlight,
                           .scale = controls::lcStretch,
                           .opacity = 0}),
          picture(form, {.at = Px(0, top, kStripWidth, kEntryHeight), .picture = look.picture}),
          label(form, {.at = Px(kStripWidth + 8, top, kWidth - kStripWidth - 12, kEntryHeight),
                       .text = look.text,
                       .middle = true,
                       .overflow = ui::Overflow::kEllipsis}),
          area(form, {.at = Px(0, top, kWidth, kEntryHeight)}) {}

    controls::lucPicture highlight;
    ui::Picture picture;
    ui::Label label;
    ui::Shape area;
  };

  void PlaceAtPointer() {
    ui::MousePositionCM mouse;
    const POINT pointer{mouse.x(), mouse.y()};
    MONITORINFO monitor{.cbSize = sizeof(monitor)};
    GetMonitorInfoW(MonitorFromPoint(pointer, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    Move(ui::ToTwips(std::max(work.left, std::min(pointer.x, work.right) - kWidth)),
         ui::ToTwips(std::max(work.top, std::min(pointer.y - 1, work.bottom) - kHeight)));
  }

  void Highlight(int index) {
    if (index == current_) return;
    if (current_ != kNoEntry) entries_[current_].highlight.FadeInOut(0);
    entries_[current_ = index].highlight.FadeInOut(100);
  }

  void Press(UINT key) {
    if (key == VK_DOWN) Highlight((current_ + 1) % kEntryCount);
    if (key == VK_UP) Highlight((current_ <= 0 ? kEntryCount : current_) - 1);
    if (key == VK_RETURN) DoCommand(current_);
  }

  void DoCommand(int index) {
    common::Play(common::Sound::kClick);
    Close();
    if (index != kNoEntry) run_(static_cast<TrayCommand>(index));
  }

  std::function<void(TrayCommand)> run_;
  int current_ = kNoEntry;
  ui::Shape strip_{*this, {.at = Px(0, 0, kStripWidth, kHeight), .fill = ui::kFooterGray}};
  ui::Shape outline_{*this, {.at = Px(0, 0, kWidth, kHeight), .border = ui::kAccent}};
  std::deque<Entry> entries_;
};

}  // namespace

void ShowTrayMenu(const Session& session, std::function<void(TrayCommand)> run) {
  Present<TrayMenu>(nullptr, session, std::move(run));
}

}  // namespace registry_cleaner
