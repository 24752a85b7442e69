#include "apps/cleaners/privacy/window/main_window.h"

#include "apps/cleaners/privacy/engine/fix.h"
#include "common/hidden_cleaner.h"
#include "common/one_click.h"
#include "common/processing_window.h"
#include "common/share_window.h"
#include "common/suite.h"
#include "ui/app.h"
#include "ui/background_drag.h"
#include "ui/dialogs.h"
#include "win/format.h"

namespace privacy {
namespace {

namespace one_click = common::one_click;
using common::Text;

constexpr COLORREF kSubtitleOrange = ui::Rgb(0xFFC46B);
constexpr int kTitleLeft = 240;
constexpr int kPercentPerSource = 10;

std::wstring_view StepName(Source source) {
  switch (source) {
    case Source::kChrome:
      return L"Google Chrome";
    case Source::kFirefox:
      return L"Mozilla Firefox";
    case Source::kInternetExplorer:
      return L"Internet Explorer";
    case Source::kOpera:
      return L"Opera";
    case Source::kRecentFiles:
      return TextOf(Text::RecentFilesStep);
    default:
      return {};
  }
}

// A known word that has only just arrived, or has to wait, is left for a later tick.
void DropUnknownCommand(const one_click::Channel& channel) {
  const std::wstring word = channel.command.Read();
  if (word.empty() || word == channel.show_word || word == L"Exit" || word == L"FIX") return;
  channel.command.Remove();
}

}  // namespace

frmPrincipal::frmPrincipal(Mode mode)
    : Form({.caption = Text::TracewipeTitle,
            .size = {kWindowWidth, kWindowHeight},
            .frame_included = true,
            .position = ui::Position::kCenterScreen,
            .opacity = mode == Mode::kQuiet ? 0 : kWindowOpacity}),
      mode_(mode),
      banner_(*this, {.height = ui::ToPixels(kBannerHeight)}),
      title_(*this, {.at = {kTitleLeft, 0, 4500, kBannerHeight},
                     .text = common::kSuiteName,
                     .font = TrebuchetBold(20.25f),
                     .color = ui::kWhite,
                     .middle = true}),
      subtitle_(*this, {.at = {kTitleLeft + title_.TextSize().width + 240, 0, 6000, kBannerHeight},
                        .text = Text::TracewipeSubtitle,
                        .font = Trebuchet(18),
                        .color = kSubtitleOrange,
                        .middle = true,
                        .overflow = ui::Overflow::kShrink}),
      settings_button_(*this, CommandButton({11520, 360, 1455, 405}, Text::Settings)) {
  // A "FIX" left by an earlier run was not meant for this one.
  one_click::kPrivacy.command.Remove();
  one_click::kPrivacyCount.Write(one_click::kCollecting);
  command_poll_.Tick = [this] { ObeyCommand(); };
  command_poll_.Start();

  settings_button_.Click = [this] { ShowSettings(true); };
  settings_.Done = [this] { ShowSettings(false); };
  results_.CleanClick = [this] { runfix(); };
  results_.OkClick = [this] { RequestClose(); };
  results_.LikeClick = [this] {
    common::ShowShareWindow(hwnd(), quiet() ? common::kBareShare : common::kOpaqueShare);
  };
  Closing = [this](bool& refuse) {
    refuse = quiet();
    if (!refuse) return;
    one_click::ConcealCleaner(*this);
  };
  ui::DragByBackground(*this);
}

void frmPrincipal::Load(const Progress& progress) {
  const auto step = [&](int percent, std::wstring_view name = {}) {
    progress(percent, name);
    ui::RunPendingMessages();
  };
  const auto on_source = [&](Source source) {
    step((static_cast<int>(source) + 1) * kPercentPerSource, StepName(source));
  };
  ui::Pump pump;
  const auto keep_going = [&] {
    pump.Poll();
    return Alive();
  };
  findings_ = Scan(options_, Folders::OfUser(), {on_source, keep_going});
  step(90);
  if (!Alive()) return;

  // The count comes last, because its arrival says that both figures are final.
  one_click::kPrivacyMegabytes.Write(findings_.TotalMegabytes());
  one_click::PublishCount(one_click::kPrivacyCount, findings_.Count());
  results_.ShowFindings();
  step(100);
  ready_to_fix_ = true;
}

bool frmPrincipal::Alive() const { return !closed() && !ui::Quitting(); }

void frmPrincipal::ObeyCommand() {
  // Nobody reads the exchange any more; also after a fix, which runs within this handler.
  if (one_click::ScanHasGone()) return ui::Quit();
  if (!obeying_) return;
  const one_click::Channel& channel = one_click::kPrivacy;
  switch (channel.TakeCommand()) {
    case one_click::Channel::Command::kShow:
      SetOpacity(kWindowOpacity);
      return Show();
    case one_click::Channel::Command::kExit:
      return ui::Quit();
    case one_click::Channel::Command::kNone:
      break;
  }
  if (ready_to_fix_ && channel.IsFixUnread()) {
    if (quiet()) {
      obeying_ = false;
      one_click::kPrivacyFixState.Write(one_click::kFixing);
    }
    channel.fix.Remove();
    // Also after an exception: the one-click scan must not wait for a fix that has been given up.
    const win::ScopeExit leave_state([this] {
      if (quiet() && !one_click::kPrivacyFixState.Is(one_click::kDone)) {
        one_click::kPrivacyFixState.Remove();
      }
    });
    runfix();
  } else if (!quiet()) {
    DropUnknownCommand(channel);
  }
}

void frmPrincipal::ShowSettings(bool show) {
  results_.SetVisible(!show);
  if (show) {
    results_.LeaveRecycleBin();
    settings_.Open();
  } else {
    settings_.SetVisible(false);
    settings_button_.Focus();
  }
}

void frmPrincipal::runfix() {
  ready_to_fix_ = false;
  results_.EnableCleaning(false);
  const win::ScopeExit restore([this] {
    ready_to_fix_ = true;
    results_.EnableCleaning(true);
  });
  if (!ClearBrowsersAway() || !Alive()) return;
  TrackClearing clearing = options_[Option::kWindows] ? TrackClearing::Start() : TrackClearing();
  if (!quiet()) common::ShowProcessingWindow(hwnd());
  if (!Alive()) return;

  ui::Pump pump;
  const FixResult fixed = fixall(findings_, options_, std::move(clearing), hwnd(), [&] {
    pump.Poll();
    return Alive();
  });
  if (!Alive()) return;
  // The pages go on showing what the scan found, so this is the one sign of the outcome.
  std::wstring caption =
      win::Format(L"{} - {} file(s) deleted", TextOf(Text::TracewipeTitle), fixed.files_deleted);
  if (!fixed.outcome.IsWhole()) caption += win::Format(L", {} not removed", fixed.outcome.left);
  SetText(caption);
  if (!quiet()) return;
  one_click::kPrivacy.PublishOutcome(fixed.outcome);
  one_click::kPrivacyFixState.Write(one_click::kDone);
  if (one_click::kAutoFix.Is(L"1")) one_click::kAutoFixFinished.Write(L"yes");
}

bool frmPrincipal::ClearBrowsersAway() {
  for (const common::BrowserInfo& info : common::kBrowsers) {
    if (!IsInTheWay(info.browser, options_)) continue;
    if (!quiet()) {
      ui::ShowWarning(this, info.message, info.title);
      return false;
    }
    if (one_click::kAutoFix.Is(L"0")) {
      // The one-click scan waits for the answer only while it knows that the question is up.
      const bool ordered = one_click::kPrivacyFixState.Is(one_click::kFixing);
      if (ordered) one_click::kPrivacyFixState.Write(one_click::kAsking);
      common::ShowBrowserPrompt(info.browser, common::BrowserPromptKind::kCloseOnly, hwnd());
      if (ordered) one_click::kPrivacyFixState.Write(one_click::kFixing);
    } else {
      common::EndBrowser(info.browser);
    }
  }
  return true;
}

}  // namespace privacy
