// What the three generations of the push button share as controls: state, colours, the toggled
// value, the window's outline and the ways to press them without the mouse.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "controls/draw/canvas.h"
#include "controls/draw/color.h"
#include "controls/rvbutton/button_picture.h"
#include "controls/rvbutton/look.h"
#include "ui/container.h"

namespace controls {

inline constexpr COLORREF kDefaultMaskColor = draw::Rgb(0xE0E0E0);

// Click comes before MouseUp, and a toggling button's value changes before Click. A handler may
// destroy the button. BM_CLICK acts as a click.
class ButtonBase : public ui::DrawnControl {
 public:
  // Whether a toggling button is on. Writing it raises nothing, and a plain button ignores it.
  bool value() const { return value_; }
  void SetValue(bool value);

  COLORREF back_color() const { return back_color_; }
  virtual void SetBackColor(COLORREF color) { Set(back_color_, color); }
  COLORREF fore_color() const { return fore_color_; }
  void SetForeColor(COLORREF color) { Set(fore_color_, color); }
  bool show_focus_rect() const { return show_focus_rect_; }
  void SetShowFocusRect(bool show) { Set(show_focus_rect_, show); }
  void SetCaptionAlign(CaptionAlign align) { Set(caption_align_, align); }
  void SetPictureAlign(PictureAlign align) { Set(picture_align_, align); }
  void SetMaskColor(COLORREF color) { Set(mask_color_, color); }
  void SetUseMaskColor(bool use) { Set(use_mask_color_, use); }
  void SetHandPointer(bool hand) { SetCursor(hand ? LoadCursorW(nullptr, IDC_HAND) : nullptr); }

  ButtonState state() const { return input_.state; }
  void About();

  // Enter or Esc for the form's default or cancel button, which a toggling button ignores.
  void Activate() override;

 protected:
  template <class Args>
  ButtonBase(ui::Container& parent, const Args& args)
      : DrawnControl(parent, WithLeastSize(ui::Basics::Of(args)), {}),
        value_(args.value),
        back_color_(args.back),
        fore_color_(args.color),
        show_focus_rect_(args.show_focus_rect),
        caption_align_(args.caption_align),
        picture_align_(args.picture_align),
        use_mask_color_(args.use_mask_color),
        mask_color_(args.mask_color) {
    WatchActivation();
  }

  virtual bool toggles() const = 0;
  // Changes the value as a click does.
  virtual void Toggle();
  // Derives what follows from the state before it is shown.
  virtual void Settle() = 0;
  // The window's outline for the present style and size.
  virtual void ApplyRegion() = 0;
  virtual void Paint(draw::Canvas& canvas, const ButtonLook& look) = 0;
  virtual void OnParentActivated(bool active);

  // A name for screen readers of a button that shows only a picture: the window text until another
  // is set, and never drawn.
  void SetName(std::wstring name) { name_ = std::move(name); }
  // What the face shows of the window text.
  std::wstring ShownCaption() const {
    std::wstring shown = text();
    if (!name_.empty() && shown == name_) shown.clear();
    return shown;
  }

  // After a change of a property.
  void Redraw();
  // After input: repaints only if the input has changed something.
  void ShowInput();
  void SetState(ButtonState state);
  template <class T>
  void Set(T& property, const T& value) {
    property = value;
    Redraw();
  }

  // False when the handler has destroyed the button.
  template <class... Arguments, class... Given>
  [[nodiscard]] bool Raise(const ui::Event<Arguments...>& event, Given&&... arguments) {
    const auto alive = lifetime();
    event(arguments...);
    return !alive.expired();
  }
  // Paints first, for the handler may take long.
  [[nodiscard]] bool RaiseClick();

  void BeginMousePress();
  // Whether the release makes a click.
  bool EndMousePress(POINT at);
  void CaptureForSpace();
  void ReleaseSpaceCapture();
  void MoveFocusByArrow(UINT key);
  void SetCorners(int corner, int overhang = 1);
  bool checked() const { return toggles() && value_; }
  COLORREF Ink(COLORREF color) const;

  void OnPaint(HDC dc, SIZE size) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnBoundsChanged(const ui::Box& old) override;
  void OnFocusChanged(bool focused) override;
  void OnAccessKey() override;
  void OnCaptureLost() override;
  void OnClick(const ui::Mouse& /*mouse*/) override {}  // The release has dealt with it.

  ButtonInput input_;
  bool value_;
  std::wstring name_;
  COLORREF back_color_;
  COLORREF fore_color_;
  bool show_focus_rect_;
  CaptionAlign caption_align_;
  PictureAlign picture_align_;
  bool use_mask_color_;
  COLORREF mask_color_;

 private:
  static ui::Basics WithLeastSize(ui::Basics basics);
  static LRESULT CALLBACK WatchForm(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR data);
  void WatchActivation();
  void ToggleWithoutMouse();

  ButtonInput shown_input_;
  // Unlike input_.mouse_down, this outlasts a press of Space in between.
  bool press_began_here_ = false;
};

}  // namespace controls
