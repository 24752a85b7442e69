// The standard push button, check box and option button. Only the user's actions raise Click.
#pragma once

#include <vector>

#include "ui/control.h"

namespace ui {

class StandardButton : public Control {
 public:
  void Activate() override { Send(BM_CLICK); }

 protected:
  StandardButton(Container& parent, const Basics& basics, DWORD style);

  void OnCommand(UINT code) override;
  HBRUSH OnControlColor(HDC dc) override;
  bool shows_backdrop() const override { return true; }
  wchar_t access_key() const override { return AccessKeyOf(text()); }
  void OnAccessKey() override;
};

class Button : public StandardButton {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font;
    bool is_default = false;  // Enter presses it.
    bool is_cancel = false;   // Esc presses it.
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Button(Container& parent, const Args& args);

  void Activate() override { Click(); }

 protected:
  bool WantsKey(UINT code) const override { return code == VK_RETURN; }
  void OnKeyDown(Key& key) override;
};

class CheckBox : public StandardButton {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font;
    bool checked = false;
    // Pixels at the left that the box leaves undrawn and unclicked, for a control that lies over
    // its square in its place.
    int covered = 0;
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  CheckBox(Container& parent, const Args& args);

  bool checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  void SetChecked(bool checked) { Send(BM_SETCHECK, checked); }
};

// The option buttons of one container are a group, until one of them starts a new group.
class OptionButton : public StandardButton {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font;
    bool checked = false;
    bool starts_group = false;
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  OptionButton(Container& parent, const Args& args);

  bool checked() const { return Send(BM_GETCHECK) == BST_CHECKED; }
  // Checking one clears the others of its group.
  void SetChecked(bool checked = true);

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnCommand(UINT code) override;
  void OnKeyDown(Key& key) override;

 private:
  std::vector<OptionButton*> Group();

  bool starts_group_;
  bool taking_focus_ = false;
};

}  // namespace ui
