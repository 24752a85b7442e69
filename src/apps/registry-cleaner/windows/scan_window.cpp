#include "apps/registry-cleaner/windows/scan_window.h"

#include <algorithm>

#include "apps/registry-cleaner/windows/games_window.h"
#include "common/one_click.h"
#include "win/format.h"
#include "win/path.h"

namespace registry_cleaner {
namespace {

constexpr int kOpacity = 245;
constexpr int kSpinnerSize = 48;
constexpr int kButtonHeight = 450;

// For a text that was padded to break at another width.
std::wstring WithSingleBlanks(std::wstring text) {
  const auto both_blank = [](wchar_t a, wchar_t b) { return a == L' ' && b == L' '; };
  text.erase(std::unique(text.begin(), text.end(), both_blank), text.end());
  return text;
}

}  // namespace

ScanWindow::ScanWindow(Session& session)
    : Form({.caption = session.product.application_name,
            .size = {kWidth, kHeight},
            .border = ui::Border::kSizable,
            .position = ui::Position::kCenterScreen,
            .opacity = session.product.unattended ? 0 : kOpacity}),
      session_(session) {
  if (unattended_) {
    // A command left from an earlier run is not meant for this one.
    common::one_click::kRegistry.command.Remove();
  } else {
    taskbar_.emplace(hwnd());
  }
  play_game_.SetText(L"Play Game");
  play_game_.SetTooltip({});
  not_fixed_note_.SetText(WithSingleBlanks(TextOf(Text::NotFixedNote)));

  const auto centre_notice = [this] {
    const SIZE area = empty_area_.client_size();
    notice_.SetBounds(Px(1, area.cy / 2 - 40, area.cx - 2, 20));
    counting_.SetBounds(
        Px((area.cx - kSpinnerSize) / 2, area.cy / 2 - 12, kSpinnerSize, kSpinnerSize));
    empty_area_.Invalidate();
  };
  centre_notice();
  empty_area_.Resize = centre_notice;
  // The fix list takes the place of the bars, which it hides.
  ui::Box results = kReportArea;
  results.height = kStripTop - 20 - results.top;
  lists_.results().SetBounds(results);
  // Right of the other link, as wide as its own text.
  uncheck_all_.Move(check_all_.bounds().left + check_all_.bounds().width + 500,
                    check_all_.bounds().top);
  health_.SetVisible(!unattended_);
  for (ui::Shape& rule : rules_) rule.SetVisible(!unattended_);
  ConnectCommands();
}

void ScanWindow::ConnectCommands() {
  Closing = [this](bool& refuse) { Leave(refuse); };
  commands_.Tick = [this] { PollCommands(); };
  pump_.Tick = [this] {
    // The timer's message would be a whole interval later.
    if (unattended_) PollCommands();
    if (phase_ != Phase::kScanning || ui::Quitting()) return;
    if (unattended_ && !visible()) {
      // Nobody sees the window, and the one-click scan repaints only a few times a second.
      reports_.Run([this] { Publish(scan_->current_item(), scan_->Overall()); });
    } else {
      ShowProgress();
    }
  };
  stop_.Click = [this] { StopScan(); };
  restart_.Click = [this] { Defer([this] { RunScan(last_type_, Trigger::kUser); }); };
  home_.Click = [this] { RequestClose(); };
  next_.Click = [this] { ShowResultsPage(); };
  logo_.Click = [this] {
    if (next_.visible()) ShowResultsPage();
  };
  check_all_.Click = [this] { lists_.CheckAll(true); };
  select_all_.Click = check_all_.Click;
  uncheck_all_.Click = [this] { lists_.CheckAll(false); };
  fix_button_.Click = [this] { FixOnRequest(); };
  finish_.Click = [this] { ShowFinalReport(); };
  finish_link_.Click = finish_.Click;
  play_game_.Click = [] { ShowGames(); };
}

ui::Shape::Args ScanWindow::PanelRule(int top) const {
  return {.at = InPanel(120, top, kPanelWidth - 240, ui::kTwipsPerPixel), .fill = ui::kRuleGray};
}

ScanWindow::Button::Args ScanWindow::PanelButton(int top, Text caption, Text tooltip) const {
  return {.at = InPanel(120, top, kPanelWidth - 240, kButtonHeight),
          .text = caption,
          .theme = kButtonTheme,
          .tooltip = tooltip};
}

ScanWindow::Link::Args ScanWindow::StripLink(int left, Text caption,
                                             const ui::Caption& tooltip) const {
  return {.at = {left, kStripTop + 90, 1500, 240},
          .text = caption,
          .font = kLinkFont,
          .color = ui::kAccent,
          .auto_size = true,
          .focus_ring = ui::kAccent,
          .tooltip = tooltip,
          .anchor = ui::kBottomLeft};
}

void ScanWindow::Enter(Phase phase) {
  using enum Phase;
  phase_ = phase;
  const bool attended = !unattended_;
  const bool running = phase == kCounting || phase == kScanning;
  const bool ended = phase == kStopped || phase == kFinished;
  const bool report = phase == kReport;
  const bool found = !scan_->problems().empty();
  // A scan stopped in its last category has passed the point where the bars go.
  const bool bars = running || (phase == kStopped && !scan_->StoppedInLastCategory());

  const std::pair<ui::Element*, bool> visibility[] = {
      {&categories_, !report},
      {&health_, attended && !report},
      {&status_, !report && phase != kResults && phase != kFixed},
      {&legend_, !report && phase != kResults && phase != kFixed},
      {&search_box_, !report},
      {&current_key_, !report},
      // At the end of a scan the spinner rests on the frame that showed.
      {&scanning_,
       attended && !report && (phase == kScanning || (!running && scanning_.GifTotalFrames() > 0))},
      {&lens_, attended},
      {&shimmer_, attended},
      {&empty_area_, phase == kCounting || phase == kStopped},
      {&counting_, phase == kCounting},
      {&lists_.progress(), phase == kScanning || phase == kFinished},
      {&lists_.results(), phase == kResults || phase == kFixed},
      // A scan that ran to its end takes both bars away; a stopped one leaves them.
      {&category_bar_, bars},
      {&overall_bar_, bars},
      {&process_, phase == kScanning},
      {&scanned_, running || ended},
      {&report_, report},
      {&not_fixed_note_, report && fix_.failed > 0},
      {&shut_down_, running},
      {&check_all_, phase == kResults},
      {&uncheck_all_, phase == kResults},
      {&finish_link_, phase == kFixed},
      {&stop_, running},
      {&play_game_, running && unattended_},
      {&next_, attended && ended && found},
      {&fix_button_, attended && phase == kResults},
      {&finish_, phase == kFixed},
      {&select_all_, phase == kResults},
      {&restart_, !running},
      {&home_, attended && !running},
  };
  for (const auto& [element, visible] : visibility) element->SetVisible(visible);
  FitReportArea(bars);

  // The command that the page is about has the focus.
  for (Button* button :
       {&stop_, &next_, &fix_button_, &finish_, &play_game_, &select_all_, &restart_, &home_}) {
    if (button->visible()) {
      button->Focus();
      break;
    }
  }

  lists_.SetBrowsable(next_.visible());
  notice_.SetText(phase == kCounting ? Text::PleaseWait : Text::ScanStopped);
  phase == kCounting ? counting_.LoadFile(win::InProgramFolder(L"Graphics\\CounterLoading.gif"))
                     : counting_.StopAnimate();
  if (unattended_) return;
  if (phase == kCounting) {
    lens_.LoadFile(win::InProgramFolder(L"Graphics\\scan.gif"), true);
    if (shimmer_.GifTotalFrames() == 0) {
      shimmer_.LoadFile(win::InProgramFolder(L"Graphics\\shimmer.gif"), true);
    }
  }
  if (phase == kScanning) {
    scanning_.LoadFile(win::InProgramFolder(L"Graphics\\loading.gif"));
    lens_.RestartAnimate();
    // Loading it again would blank it for as long as the frame that shows lasts.
    shimmer_.RestartAnimate();
  } else {
    scanning_.StopAnimate();
    // Its first picture has nothing checked yet, and stands for no result.
    lens_.StopAnimate(/*at_first_frame=*/true, /*at_once=*/true);
  }
}

// Where the bars have gone, the report area reaches down to the strip.
void ScanWindow::FitReportArea(bool bars) {
  const int bottom = (bars ? category_bar_.bounds().top : strip_.bounds().top) - kReportGap;
  for (ui::Element* area :
       std::initializer_list<ui::Element*>{&empty_area_, &lists_.progress(), &lists_.results()}) {
    const ui::Box at = area->bounds();
    area->SetBounds({at.left, at.top, at.width, bottom - at.top});
  }
}

void ScanWindow::ShowProgress() {
  const Tally overall = scan_->Overall();
  session_.scan_percent = overall.Percent();
  SetTitle(CountsText(session_.scan_percent));
  categories_.Show(*scan_);
  health_.Show(scan_->problems().size());
  status_.Show(scan_->problems().size(), /*finished=*/false);
  lists_.Update();
  current_key_.SetText(scan_->current_item());
  process_.SetText(TextOf(Text::CurrentScanProcess) + L": " +
                   TextOf(CategoryTitle(scan_->category())));
  scanned_.SetText(win::Format(L"{} {}", TextOf(Text::ScannedItems), scan_->scanned_items()));
  ShowBars(scan_->progress(scan_->category()).steps, overall);
  Publish(scan_->current_item(), overall);
  Progressed();
}

void ScanWindow::ShowBars(const Tally& category, const Tally& overall) {
  category_bar_.SetValue(category.Percent());
  overall_bar_.SetValue(overall.Percent());
  if (taskbar_) taskbar_->SetProgressValue(overall.done, overall.total);
}

void ScanWindow::SetTitle(const std::wstring& state) {
  const std::wstring title = session_.product.application_name + (L" - " + state);
  if (title != text()) SetText(title);
}

std::wstring ScanWindow::CountsText(int percent) const {
  return win::Format(L"[ {} {} ] - [ {} % ]", scan_->problems().size(), TextOf(Text::Errors),
                     percent);
}

}  // namespace registry_cleaner
