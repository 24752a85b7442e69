// The pages of the turbo window. Each fills the space between its header and its footer.
#pragma once

#include <deque>
#include <vector>

#include "apps/booster/services/tune_up.h"
#include "apps/booster/services/turbo_list.h"
#include "apps/booster/turbo/window_parts.h"
#include "controls/check_box/kq_checkbox.h"
#include "ui/image_list.h"
#include "ui/list_view.h"
#include "ui/shape.h"

namespace booster {

class Page : public ui::Panel {
 public:
  // Shows the page with the focus on its first control.
  void Enter();

 protected:
  explicit Page(ui::Form& form);

  // Pixels.
  int width() const { return client_size().cx; }
  int height() const { return client_size().cy; }
  ui::Label::Args Heading(const ui::Caption& text) const;
  // The page's main button, at its bottom right.
  PushButton::Args MainButton(const ui::Caption& text) const;
};

// A picture, a title, a few lines and "Start".
class IntroPage : public Page {
 public:
  IntroPage(ui::Form& form, ui::Asset picture, Text title, std::initializer_list<Text> lines);

  ui::Event<> Start;

 private:
  ui::Picture picture_;
  ui::Label title_;
  std::deque<ui::Label> lines_;
  PushButton start_;
};

// The services that will be stopped, each with its tick.
class ServicesPage : public Page {
 public:
  ServicesPage(ui::Form& form, bool tune_up);

  const TurboList& list() const { return list_; }
  void SetList(TurboList list);
  bool permanently() const { return until_restart_ && !until_restart_->checked(); }

  ui::Event<> Start;
  ui::Event<int> ColumnClick;

 private:
  std::wstring Cell(int row, int column) const;

  TurboList list_;
  ui::ImageList images_;
  ui::Label title_;
  ui::ListView view_;
  std::deque<ui::Label> switch_labels_;
  std::optional<controls::kq_checkbox> until_restart_;
  PushButton start_;
};

class QuestionsPage : public Page {
 public:
  QuestionsPage(ui::Form& form, const std::wstring& profile_name);

  Answers answers() const;

  ui::Event<> Apply;

 private:
  void AddQuestion(const Question& question, int top);
  void AddLegend();

  std::deque<ui::Shape> shapes_;
  std::deque<ui::Label> labels_;
  controls::kq_checkbox check_all_;
  std::deque<controls::kq_checkbox> boxes_;
  PushButton apply_;
};

// Snapshots or profiles to restore from.
class RescuePage : public Page {
 public:
  RescuePage(ui::Form& form, std::vector<SavedState> files, bool with_dates);

  // With the chosen file's path; empty when none is chosen.
  ui::Event<const std::wstring&> Restore;

 private:
  std::vector<SavedState> files_;
  ui::ImageList images_;
  ui::Label heading_;
  ui::Label explanation_;
  ui::Label prompt_;
  ui::Label list_title_;
  ui::ListView view_;
  PushButton restore_;
};

}  // namespace booster
