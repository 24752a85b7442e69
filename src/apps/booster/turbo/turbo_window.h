// The window in which services are stopped and restored: playlift's turbo mode and servicetamer's
// tune-up. It is made anew for each opening, so that it shows the services as they are.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "apps/booster/services/service_manager.h"
#include "apps/booster/turbo/pages.h"
#include "apps/booster/turbo/work_guard.h"
#include "controls/styled_progress/styled_progress_bar.h"

namespace booster {

class TurboWindow : public ui::Form {
 public:
  // What turbo mode needs of playlift's main window.
  class Host {
   public:
    virtual void OnListBuilt(int running_services) = 0;
    virtual void OnTurboStarted() = 0;
    virtual int HighMemoryCount() const = 0;
    virtual void ShowHighMemoryPrograms() = 0;

   protected:
    ~Host() = default;
  };

  enum class Opening { kIntro, kHighMemory, kServices, kQuestions, kSnapshots, kProfiles };

  struct Args {
    Host* host = nullptr;  // With one the window runs turbo mode, without one the tune-up.
    Opening opening = Opening::kIntro;
    std::wstring profile_name;
  };

  // Make it inside `work.Run`.
  TurboWindow(WorkGuard& work, const Args& args);

  // The turbo start. `also_show` follows its progress. Call it inside `work.Run`.
  void StartTurbo(const std::function<void(int percent)>& also_show = {});

 private:
  void Open(Opening opening);
  void ShowPage(Page& page);
  // To that size with the frame, and to the middle of the screen.
  void ResizeTo(ui::Size size);
  void BuildList();
  void RunTuneUp();
  void Restore(const std::wstring& path);
  Outcome WithProgressBar(const std::function<Outcome(const Pace&)>& work);

  WorkGuard& work_;
  const Args args_;
  ServiceManager manager_{ShowPlainMessage};

  ProgressRing progress_{*this};
  ServicesPage services_;
  std::optional<IntroPage> intro_;
  std::optional<IntroPage> high_memory_;
  std::optional<QuestionsPage> questions_;
  std::optional<RescuePage> rescue_;
  Page* page_ = nullptr;
  std::optional<LikeLink> like_;
  controls::StyledProgressBar bar_;
  // Turbo mode's own push button, or the tune-up's themed system button.
  std::unique_ptr<ui::Control> ok_;
};

}  // namespace booster
