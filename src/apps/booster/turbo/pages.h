// The pages of the turbo window. Each fills the window above the row of its OK button.
#pragma once

#include <deque>
#include <vector>

#include "apps/booster/services/tune_up.h"
#include "apps/booster/services/turbo_list.h"
#include "apps/booster/turbo/window_parts.h"
#include "controls/check_box/kq_checkbox.h"
#include "ui/image_list.h"
#include "ui/inputs.h"
#include "ui/list_view.h"
#include "ui/shape.h"

namespace booster {

class Page : public ui::Panel {
 public:
  // Pixels at the window's bottom, below the pages.
  static constexpr int kBottomRow = 52;

  // Shows the page with the focus on its first control.
  void Enter();

 protected:
  explicit Page(ui::Form& form);

  // The window may have changed its size since the page was last shown.
  virtual void BeforeShowing() {}

  // Pixels.
  int width() const { return client_size().cx; }
  int height() const { return client_size().cy; }
  ui::Label::Args Heading(const ui::Caption& text) const;
  // The page's main button, at its bottom right.
  ToolbarButton::Args MainButton(const ui::Caption& text) const;
};

// A title, a few lines and "Start".
class IntroPage : public Page {
 public:
  IntroPage(ui::Form& form, Text title, std::initializer_list<Text> lines);

  ui::Event<> Start;

 private:
  ui::Label title_;
  std::deque<ui::Label> lines_;
  ToolbarButton start_;
};

// The services that will be stopped, each with its tick.
class ServicesPage : public Page {
 public:
  ServicesPage(ui::Form& form, bool tune_up);

  const TurboList& list() const { return list_; }
  void SetList(TurboList list);
  bool permanently() const { return until_restart_ && !until_restart_->checked(); }

  ui::Event<> Start;
  // A click on one of turbo mode's column titles.
  ui::Event<int> ColumnClick;

 private:
  void AddSwitch();
  void AddColumnTitles();
  void BeforeShowing() override;
  std::wstring Cell(int row, int column) const;

  TurboList list_;
  ui::ImageList images_;
  ui::Label title_;
  ui::ListView view_;
  std::optional<ColumnTitles> titles_;
  std::deque<ui::Label> switch_labels_;
  std::optional<controls::kq_checkbox> until_restart_;
  ToolbarButton start_;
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
  ToolbarButton apply_;
};

// Snapshots, in a list view with their dates, or profiles, in a list of file names.
class RescuePage : public Page {
 public:
  RescuePage(ui::Form& form, std::vector<SavedState> files, bool snapshots);

  // With the chosen file's path; empty when none is chosen.
  ui::Event<const std::wstring&> Restore;

 private:
  int chosen() const;

  std::vector<SavedState> files_;
  ui::ImageList images_;
  ui::Label heading_;
  ui::Label explanation_;
  ui::Label prompt_;
  ui::Label list_title_;
  std::optional<ui::ListView> snapshots_;
  std::optional<ui::ListBox> profiles_;
  ToolbarButton restore_;
};

}  // namespace booster
