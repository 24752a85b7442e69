// The bases of the elements that are real windows.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "ui/element.h"
#include "ui/pointer.h"

namespace ui {

class Tooltip;

// Owns a window, whose window text is its caption. Controls take the focus in the order in which
// they are made, and where they overlap the earlier one lies above.
class Control : public Element {
 public:
  ~Control() override;

  // The control of this module that owns a window, if any.
  static Control* From(HWND window);

  HWND hwnd() const { return hwnd_; }
  SIZE client_size() const;  // Pixels.

  std::wstring text() const override;
  void SetText(const Caption& text) override;
  void Invalidate() override;
  void BringToFront() override;
  // Paints now, for progress that must show before the next pump.
  void Refresh();

  bool focused() const { return GetFocus() == hwnd_; }
  // In a form that is not active, takes effect when it becomes so.
  void Focus();
  void SetTabStop(bool stop) { SetStyle(WS_TABSTOP, stop); }

  // What Enter does to a form's default control and Esc to its cancel control. BM_CLICK does the
  // same to a drawn control.
  virtual void Activate() { Click(); }

  template <class W = WPARAM, class L = LPARAM>
  LRESULT Send(UINT message, W wparam = {}, L lparam = {}) const {
    return SendMessageW(hwnd_, message, Word<WPARAM>(wparam), Word<LPARAM>(lparam));
  }

  Event<Key&> KeyDown;
  Event<Key&> KeyUp;
  Event<Key&> KeyPress;
  Event<> GotFocus;
  Event<> LostFocus;

 protected:
  struct WindowClass {
    const wchar_t* name = nullptr;  // None: a plain window of our own.
    DWORD style = 0;
    DWORD extended_style = 0;
  };

  Control(Container* parent, const Basics& basics, const WindowClass& window);
  // For a window that other code makes: the element has none until it adopts that one.
  Control(Container& parent, const Basics& basics);
  void Adopt(HWND window);

  // A value answers the message; none passes it on to the window's own procedure. Overrides end
  // by calling their base.
  virtual std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // What the control tells its container, handed back to it.
  virtual void OnCommand(UINT /*code*/) {}
  virtual std::optional<LRESULT> OnNotify(NMHDR& /*header*/) { return std::nullopt; }
  virtual HBRUSH OnControlColor(HDC /*dc*/) { return nullptr; }

  virtual void OnKeyDown(Key& key) { KeyDown(key); }
  virtual void OnKeyUp(Key& key) { KeyUp(key); }
  virtual void OnKeyPress(Key& key) { KeyPress(key); }
  virtual void OnFocusChanged(bool focused) { focused ? GotFocus() : LostFocus(); }
  virtual void OnTextChanged() {}
  // Whether Enter or Esc goes to this control, while it has the focus, and not to the form.
  virtual bool WantsKey(UINT /*code*/) const { return false; }

  void OnBoundsChanged(const Box& old) override;
  void OnVisibleChanged() override;
  void OnEnabledChanged() override;
  void OnFontChanged() override;
  void OnTooltipChanged() override;

  // The element of this window that lies at a client point.
  virtual Element* ElementAt(POINT at);
  virtual void OnHoverChanged(Element* /*hovered*/) {}
  // Whether the control repaints when what lies behind it does.
  virtual bool shows_backdrop() const { return false; }
  // Paints what the container shows behind this control.
  void PaintBackdrop(HDC dc) const;
  // For OnControlColor: the colour that the container shows behind this control.
  HBRUSH BackdropBrush(HDC dc) const;

  void SetStyle(DWORD bits, bool on);
  Tooltip& tooltip_window();
  Pointer& pointer() { return pointer_; }

 private:
  friend class Container;
  friend class Form;
  friend class Pointer;

  template <class To, class From>
  static To Word(From value) {
    if constexpr (std::is_pointer_v<From>) {
      return reinterpret_cast<To>(value);
    } else {
      return static_cast<To>(value);
    }
  }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam,
                                    UINT_PTR id, DWORD_PTR self);
  bool captures_mouse() const { return own_class_; }
  std::optional<LRESULT> RouteKey(void (Control::*handler)(Key&), WPARAM code);
  void PassFocusOn();

  HWND hwnd_;
  bool own_class_;
  Pointer pointer_{*this};
  std::unique_ptr<Tooltip> tooltip_window_;
};

// The base of the controls that paint themselves. One that takes the focus is a button of some
// kind: it gets Enter, and its access key and BM_CLICK call Activate().
class DrawnControl : public Control {
 public:
  // Paints the control at (0, 0) of any device context.
  void PaintTo(HDC dc);

 protected:
  struct Traits {
    bool takes_focus = true;
    bool shows_backdrop = false;  // The container's picture is painted under it first.
  };

  DrawnControl(Container& parent, const Basics& basics, const Traits& traits);

  // `dc` is a 32-bit DIB section of the control's size.
  virtual void OnPaint(HDC dc, SIZE size) = 0;

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnTextChanged() override { Invalidate(); }
  bool WantsKey(UINT code) const override { return code == VK_RETURN; }
  wchar_t access_key() const override;
  void OnAccessKey() override;
  bool shows_backdrop() const override { return traits_.shows_backdrop; }
  void SetShowsBackdrop(bool shows);
  // Moves the focus as Tab or Shift+Tab does.
  void FocusNext(bool backwards = false);

 private:
  Traits traits_;
};

}  // namespace ui
