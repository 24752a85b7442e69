/*
 * Shows the tray menu as a modal window and returns the command that was picked. One table gives
 * the rows, and its order is also the order in which the arrow keys go through them. Mouse and
 * keys meet in Highlight and Choose; the switch alone acts at once, through a callback, and leaves
 * the menu open. The menu closes without a command when it loses the focus or when a timer finds
 * the pointer elsewhere.
 */
#include "apps/monitor/windows/tray_menu.h"

#include <memory>
#include <utility>

#include "apps/monitor/windows/parts.h"
#include "art/monitor.h"
#include "controls/check_box/kq_checkbox.h"
#include "controls/link_label/link_label.h"
#include "controls/picture/luc_picture.h"
#include "ui/shape.h"
#include "ui/timer.h"

namespace monitor {
namespace {

using enum TrayCommand;
namespace pictures = art::monitor;

// These are twips, not pixels as in the notices: a title height of 495 is 33 pixels at 96 dpi.
constexpr int kWidth = 4610;
constexpr int kTitleHeight = 495;
constexpr int kRowHeight = 500;
constexpr int kNoRow = -1;

struct Row {
  TrayCommand command;
  int top = 0;  // 0 for a row that only the keys reach.
  ui::Asset icon = {};
  Text text = {};
  const wchar_t* prefix = L"";
};

// The entries without a top get no controls, but the arrow keys still stop on them. Enter on the
// kNone entry just closes the menu, and on kManagerInLastView it reopens the manager as it was
// last seen.
constexpr Row kRows[] = {
    {kLauncher, 520, pictures::kRowLauncher, Text::ShowLauncher},
    {kOneClickScan, 1070, pictures::kRowOneClick, Text::TrayOneClick, L"1- "},
    {kSwitchMonitor, 1610, pictures::kRowMonitor, Text::StartupMonitor},
    {kManager, 2120, pictures::kApp, Text::TrayStartupManager},
    {kNone},
    {kProcessList, 2630, pictures::kRowProcesses, Text::TasklensTitle},
    {kManagerInLastView},
    {kShutdownTimer, 3105, pictures::kRowTimer, Text::TrayAutoShutdown},
    {kDisplayOff, 3640, pictures::kRowDisplay, Text::TurnDisplayOff},
    {kTurboMode, 4140, pictures::kRowTurbo, Text::PlayliftTitle},
    {kExit, 4680, pictures::kRowExit, Text::Exit},
};
constexpr int kRowCount = std::size(kRows);

// The strip is made first, so that the icon and the label lie on it. It starts at opacity 0 and is
// there only to be faded in as the highlight.
struct RowView {
  RowView(ui::Container& parent, const Row& row)
      : strip(parent, {.at = {40, row.top, 4510, kRowHeight},
                       .picture = pictures::kHighlight,
                       .scale = controls::lcActualSize,
                       .opacity = 0}),
        icon(parent, {.at = {90, row.top, kRowHeight, kRowHeight},
                      .picture = row.icon,
                      .scale = controls::lcScaleDownOnly}),
        label(parent, {.at = {675, row.top, 3300, kRowHeight},
                       .text = row.prefix + TextOf(row.text),
                       .font = {L"Verdana", 9.75f},
                       .color = RGB(0, 0, 0),
                       .middle = true,
                       .overflow = ui::Overflow::kShrink}) {}

  controls::lucPicture strip;
  controls::lucPicture icon;
  ui::Label label;
};

class TrayMenu : public ui::Form {
 public:
  TrayMenu(bool monitor_on, const std::function<void()>& switch_monitor)
      : Form({.caption = Text::BootwardenWindowTitle,
              .size = {kWidth, 5210},
              .border = ui::Border::kNone,
              .topmost = true,
              .in_taskbar = false}) {
    MoveToCorner(*this, {100, 700});
    for (int index = 0; index < kRowCount; ++index) {
      if (kRows[index].top) MakeRow(index);
    }
    // Set before the handler is attached, so that showing the current state cannot switch the
    // monitor.
    switch_.SetChecked(monitor_on);
    switch_.Click = switch_monitor;
    about_.Click = [this] { Choose(kAbout); };
    KeyPreview = [this](ui::Key& key) { OnKey(key); };
    Deactivated = [this] { Close(IDCANCEL); };
    pointer_check_.Tick = [this] { CloseUnlessPointedAt(); };
  }

  TrayCommand chosen() const { return chosen_; }

 private:
  void MakeRow(int index) {
    RowView& view = *(views_[index] = std::make_unique<RowView>(*this, kRows[index]));
    // The three parts overlap and the mouse reaches just the one on top, so all of them need the
    // same handlers.
    for (ui::Element* part :
         std::initializer_list<ui::Element*>{&view.strip, &view.icon, &view.label}) {
      part->MouseMove = [this, index] { Highlight(index); };
      part->MouseUp = [this, index] { Choose(kRows[index].command); };
    }
    view.strip.MouseExit = [this, index] {
      // By the time the exit arrives, a move over another row may have lit that one, which must
      // then stay lit.
      if (lit_ == index) Light(kNoRow);
    };
  }

  // The command is stored before Close, as ShowTrayMenu reads it once the modal loop has ended.
  // Ways out that do not come through here leave it at kNone.
  void Choose(TrayCommand command) {
    chosen_ = command;
    Close();
  }

  void Highlight(int index) { Light(current_ = index); }

  // Going from row 2 to row 3 fades 2 out to 0 and 3 in to 100. Repeated moves over the lit row
  // return early, so its fade is not started anew. A row without a view only puts the old
  // highlight out.
  void Light(int index) {
    if (index == lit_) return;
    const auto fade = [this](int row, int opacity) {
      if (row != kNoRow && views_[row]) views_[row]->strip.FadeInOut(opacity);
    };
    fade(std::exchange(lit_, index), 0);
    fade(index, 100);
  }

  // Keys are taken as handled unless the switch falls through to the end. With nothing current
  // (-1), Down gives (-1 + 1) % 11 = 0, the launcher, and Up gives 10, Exit. From either end the
  // selection wraps round to the other.
  void OnKey(ui::Key& key) {
    key.handled = true;
    switch (key.code) {
      case VK_DOWN:
        return Highlight((current_ + 1) % kRowCount);
      case VK_UP:
        return Highlight(current_ > 0 ? current_ - 1 : kRowCount - 1);
      case VK_LEFT:
      case VK_RIGHT:
        // Only the highlight goes. The current row stays, so Enter still runs it.
        return Light(kNoRow);
      case VK_RETURN:
        // The link is no row of the table, so its focus is asked about before the current row
        // counts.
        if (about_.focused()) return Choose(kAbout);
        return Choose(current_ == kNoRow ? kNone : kRows[current_].command);
    }
    key.handled = false;
  }

  void CloseUnlessPointedAt() {
    POINT pointer{};
    GetCursorPos(&pointer);
    RECT area = pixel_bounds();
    // PtInRect leaves out the right and bottom edges, so each is moved out by one.
    ++area.right, ++area.bottom;  // The edges count as inside.
    if (!PtInRect(&area, pointer)) Close(IDCANCEL);
  }

  TrayCommand chosen_ = kNone;
  int current_ = kNoRow;  // What Enter runs. It outlasts its highlight.
  int lit_ = kNoRow;

  ui::Shape band_{*this, {.at = {0, 0, kWidth, kTitleHeight}, .fill = ui::kAccent}};
  ui::Label title_{*this,
                   {.at = {165, 0, 3150, kTitleHeight},
                    .text = Text::BootwardenWindowTitle,
                    .font = ui::kBoldFont,
                    .color = ui::kWhite,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink}};
  // CloseMark wants its side in pixels, unlike the twips used around it.
  CloseMark close_{*this, ui::ToPixels(kTitleHeight), pictures::kClose};
  ui::Shape rules_[3] = {{*this, {.at = {165, 1590, 4280, 15}, .fill = ui::kRuleGray}},
                         {*this, {.at = {165, 2620, 4280, 15}, .fill = ui::kRuleGray}},
                         {*this, {.at = {165, 4655, 4280, 15}, .fill = ui::kRuleGray}}};
  Outline outline_{*this, ui::kAccent};
  // Null for the rows that only the keys reach, so test an element before using it.
  std::unique_ptr<RowView> views_[kRowCount];
  controls::kq_checkbox switch_{
      *this, {.at = {4065, 1740}, .name = L"Monitor on", .active_color = ui::kAccent}};
  // After the switch, which takes the focus when the menu opens.
  controls::LinkLabel about_{*this,
                             {.at = {3330, 150, 735, 225},
                              .text = Text::About,
                              .color = ui::kWhite,
                              .align = ui::Align::kRight,
                              .focus_ring = ui::kWhite}};
  ui::Timer pointer_check_{*this, {.interval_ms = 4000, .running = true}};
};

}  // namespace

// The menu is destroyed on return, before the caller runs the command, so windows opened by it do
// not compete with the menu for the focus.
TrayCommand ShowTrayMenu(bool monitor_on, const std::function<void()>& switch_monitor) {
  TrayMenu menu(monitor_on, switch_monitor);
  menu.ShowModal();
  return menu.chosen();
}

}  // namespace monitor
