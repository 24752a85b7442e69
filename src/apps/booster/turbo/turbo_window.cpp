#include "apps/booster/turbo/turbo_window.h"

#include "apps/booster/services/tune_up.h"
#include "apps/booster/services/turbo_mode.h"
#include "ui/background_drag.h"
#include "ui/buttons.h"
#include "win/path.h"

namespace booster {
namespace {

// Of the whole window, frame included: the client gets what the system's frame leaves.
constexpr ui::Size kIntroSize = {12150, 7320};
constexpr ui::Size kHighMemorySize = {12240, 7740};
constexpr ui::Size kTurboListSize = {13155, 10875};
constexpr ui::Size kTuneUpSize = {13065, 10455};

// In the row below the pages.
int BottomRowTop(const ui::Form& form) { return form.client_size().cy - Page::kBottomRow; }

std::unique_ptr<ui::Control> MakeOk(ui::Form& form, bool turbo_mode) {
  const SIZE size = form.client_size();
  const ui::Box at = Px(size.cx - ui::kMargin - 96, BottomRowTop(form) + 12, 96, ui::kButtonHeight);
  if (turbo_mode) {
    return std::make_unique<ToolbarButton>(
        form, ToolbarButton::Args{.at = at, .text = Text::Ok, .anchor = ui::kBottomRight});
  }
  return std::make_unique<ui::Button>(
      form, ui::Button::Args{.at = at, .text = Text::Ok, .anchor = ui::kBottomRight});
}

}  // namespace

TurboWindow::TurboWindow(WorkGuard& work, const Args& args)
    : Form({.caption = kServicesCaption,
            .size = args.host ? kTurboListSize : kTuneUpSize,
            .frame_included = true,
            .position = ui::Position::kCenterScreen,
            .opacity = 250}),
      work_(work),
      args_(args),
      services_(*this, !args.host),
      // Before OK in the Tab round.
      like_(args.host ? std::nullopt
                      : std::optional<LikeLink>(std::in_place, *this, ui::kMargin,
                                                BottomRowTop(*this) + 18)),
      bar_(*this, {.at = Px(160, BottomRowTop(*this) + 18, client_size().cx - 304, 16),
                   .color = ui::kAccent,
                   .scrolling = controls::BarLook::kSmooth,
                   .visible = false,
                   .anchor = ui::kAlongBottom}),
      ok_(MakeOk(*this, args.host)) {
  work_.Protect(*this);
  ok_->Click = [this] { RequestClose(); };
  SetCancel(*ok_);  // OK is the only way back, so Esc takes it too.
  if (args.host) {
    services_.Start = [this] { work_.Run([this] { StartTurbo(); }); };
    services_.ColumnClick = [this](int column) {
      if (column == 0) RequestClose();
    };
  } else {
    services_.Start = [this] { work_.Run([this] { RunTuneUp(); }); };
  }
  if (args.host || args.opening == Opening::kServices) BuildList();
  CheckServicesCanBeListed(ShowPlainMessage);
  Open(args.opening);
}

void TurboWindow::Open(Opening opening) {
  switch (opening) {
    case Opening::kIntro:
      ResizeTo(kIntroSize);
      intro_.emplace(
          *this, Text::UnnecessaryServices,
          std::initializer_list<Text>{Text::ServicesSlowGames, Text::ServicesPressStart});
      intro_->Start = [this] { Open(Opening::kServices); };
      return ShowPage(*intro_);
    case Opening::kHighMemory:
      ResizeTo(kHighMemorySize);
      if (!high_memory_) {
        high_memory_.emplace(
            *this, Text::HighMemoryPrograms,
            std::initializer_list<Text>{Text::HighMemoryFound, Text::HighMemoryEndingFrees,
                                        Text::HighMemoryPressStart});
      }
      high_memory_->Start = [this] {
        if (work_.busy()) return;
        Close();
        args_.host->ShowHighMemoryPrograms();
      };
      return ShowPage(*high_memory_);
    case Opening::kServices:
      if (args_.host) ResizeTo(kTurboListSize);
      return ShowPage(services_);
    case Opening::kQuestions:
      questions_.emplace(*this, args_.profile_name);
      questions_->Apply = [this] {
        work_.Run([this] {
          BuildList();
          Open(Opening::kServices);
        });
      };
      return ShowPage(*questions_);
    case Opening::kSnapshots:
    case Opening::kProfiles: {
      const bool snapshots = opening == Opening::kSnapshots;
      rescue_.emplace(*this, (snapshots ? ListSnapshots : ListProfiles)(win::ProgramFolder()),
                      snapshots);
      rescue_->Restore = [this](const std::wstring& path) { work_.Run([&] { Restore(path); }); };
      return ShowPage(*rescue_);
    }
  }
}

void TurboWindow::ShowPage(Page& page) {
  if (page_) page_->SetVisible(false);
  page_ = &page;
  page.Enter();
  ui::DragByBackground(*this);
}

void TurboWindow::ResizeTo(ui::Size size) {
  SetOuterSize(size);
  SetPosition(ui::Position::kCenterScreen);
}

void TurboWindow::BuildList() {
  services_.SetList(TurboList::Build(manager_, questions_ ? questions_->answers() : Answers()));
  if (args_.host) args_.host->OnListBuilt(services_.list().RunningCount());
}

void TurboWindow::StartTurbo(const std::function<void(int percent)>& also_show) {
  progress_.Begin();
  const Outcome outcome = booster::StartTurbo(manager_, win::ProgramFolder(), services_.list(),
                                              PaceOf([&](int percent) {
                                                progress_.SetPercent(percent);
                                                if (also_show) also_show(percent);
                                              }));
  progress_.End();
  if (!outcome.TookPlace()) return ShowOutcome(outcome);
  args_.host->OnTurboStarted();
  args_.host->HighMemoryCount() > 0 ? Open(Opening::kHighMemory) : Close();
}

void TurboWindow::RunTuneUp() {
  const TuneUpOptions options{args_.profile_name, services_.permanently()};
  const Outcome outcome = WithProgressBar([&](const Pace& pace) {
    return TuneUp(manager_, win::ProgramFolder(), services_.list(), options, pace);
  });
  if (outcome.TookPlace()) Close();
}

void TurboWindow::Restore(const std::wstring& path) {
  const auto restore = [&](const Pace& pace) { return RestoreFile(manager_, path, pace); };
  if (path.empty() || WithProgressBar(restore).TookPlace()) Close();
}

Outcome TurboWindow::WithProgressBar(const std::function<Outcome(const Pace&)>& work) {
  bar_.SetValue(0);
  bar_.SetVisible(true);
  Outcome outcome = work(PaceOf([this](int percent) { bar_.SetValue(percent); }));
  bar_.SetVisible(false);
  ShowOutcome(outcome);
  return outcome;
}

}  // namespace booster
