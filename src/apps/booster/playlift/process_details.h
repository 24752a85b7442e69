// The details pane of the process list: facts about one program, and what can be done with it.
#pragma once

#include <deque>
#include <optional>

#include "apps/booster/processes/high_memory_list.h"
#include "apps/booster/turbo/window_parts.h"
#include "controls/picture/luc_picture.h"
#include "ui/inputs.h"

namespace booster {

// Empty for a class that could not be read.
std::wstring PriorityText(DWORD priority_class);

class ProcessDetails : public ui::Panel {
 public:
  ProcessDetails(ui::Container& parent, const ui::Box& at);

  void ShowProcess(const ProcessRow& row);
  // Of the program shown last; empty before the first.
  std::wstring name() const { return shown_ ? shown_->file : L""; }

  // These do nothing until a program has been shown.
  void SearchWeb() const;
  void ShowInFolder() const;
  void ShowProperties() const;

  ui::Event<> EndWanted;
  ui::Event<> RefreshWanted;

 private:
  struct Field {
    Field(ui::Container& parent, int index, Text caption);

    ui::Label label;
    ui::Edit box;
  };

  struct Action {
    Action(ui::Container& parent, int index, ui::Asset glyph, Text caption,
           const std::function<void()>& run);

    controls::lucPicture highlight;
    ui::Picture picture;
    ui::Label label;
  };

  void ChangePriority();

  std::optional<ScannedProcess> shown_;
  controls::lucPicture icon_;
  ui::Label title_;
  std::deque<Field> fields_;
  std::deque<Action> actions_;
  ui::Label priority_label_;
  ui::ComboBox priority_;
  ToolbarButton refresh_;
};

}  // namespace booster
