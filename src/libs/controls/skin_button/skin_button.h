// A push or toggle button in one of fourteen skins, with a picture beside its caption.
//
//   skinButton ok_{*this, {.at = {120, 120, 1215, 375}, .text = Text::Ok,
//                          .look = {.type = skin::ButtonType::kGlossy}}};
#pragma once

#include <windows.h>

#include <optional>

#include "controls/skin_button/skin_look.h"
#include "imaging/alpha_dib.h"
#include "ui/control.h"
#include "ui/paint.h"

namespace controls {

class skinButton : public ui::DrawnControl {
 public:
  static constexpr wchar_t kVersion[] = L"2.0.6";

  struct Args {
    ui::Box at;
    ui::Caption text;
    // What a screen reader says of a button that shows only a picture. It is the window text until
    // SetText() gives another, and is never drawn.
    ui::Caption name;
    ui::Font font;
    skin::Look look;
    ui::Asset picture;
    ui::Asset picture_over;  // While hovered or pressed.
    bool check_box_behaviour = false;
    bool value = false;
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  skinButton(ui::Container& parent, const Args& args);

  const skin::Look& look() const { return look_; }
  void SetLook(const skin::Look& look);
  void SetPictureNormal(imaging::AlphaDib picture);
  void SetPictureOver(imaging::AlphaDib picture);
  void SetFontBold(bool bold);

  // A toggle flips its value before Click. Setting the value raises nothing.
  void SetCheckBoxBehaviour(bool toggles);
  bool value() const { return value_; }
  void SetValue(bool value);

  // Changes made in between show only with the Refresh.
  void DisableRefresh() { drawing_on_ = false; }
  void Refresh();

  void Activate() override;
  void Invalidate() override;

  // The hover look starts and ends.
  ui::Event<> MouseOver;
  ui::Event<> MouseOut;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnPaint(HDC dc, SIZE size) override;
  void OnBoundsChanged(const ui::Box& old) override;
  void OnVisibleChanged() override;
  void OnEnabledChanged() override;
  void OnFocusChanged(bool focused) override;
  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnMouseMove(const ui::Mouse& mouse) override;
  void OnMouseUp(const ui::Mouse& mouse) override;
  void OnClick(const ui::Mouse& mouse) override;
  void OnDoubleClick(const ui::Mouse& mouse) override;
  void OnMouseLeave() override;
  void OnCaptureLost() override { SetDown(false); }
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;

 private:
  void SetDown(bool down);
  void EndHover();
  void ApplyRegion();

  skin::Look look_;
  std::wstring name_;
  imaging::AlphaDib picture_;
  imaging::AlphaDib picture_over_;
  bool toggles_;
  bool value_;
  bool down_ = false;
  bool dragging_ = false;  // The left button is held, which shows the hover colours too.
  bool hovering_ = false;
  bool has_focus_ = false;
  bool focus_by_key_ = false;
  bool drawing_on_ = true;
  UINT last_key_ = 0;
};

}  // namespace controls
