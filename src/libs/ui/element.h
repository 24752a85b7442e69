// What everything in a window has in common, whether it is a child window or windowless.
//
// An element is made from its container and an arguments struct, and is usually a member of its
// form. Arguments structs list their fields in one order: at, text, font, color, back, the
// control's own, then tooltip, cursor, visible, enabled, anchor.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "ui/caption.h"
#include "ui/color.h"
#include "ui/event.h"
#include "ui/font.h"
#include "ui/geometry.h"

namespace ui {

class Container;
class Form;

// The arguments that the base classes take.
struct Basics {
  Box at;
  Caption text;
  Font font;
  Caption tooltip;
  const wchar_t* cursor = nullptr;  // An IDC_ name.
  bool visible = true;
  bool enabled = true;
  unsigned anchor = kTopLeft;

  // Picks those that a control's own arguments struct has.
  template <class Args>
  static Basics Of(const Args& args) {
    Basics basics{.at = args.at};
    if constexpr (requires { basics.text = args.text; }) basics.text = args.text;
    if constexpr (requires { basics.font = args.font; }) basics.font = args.font;
    if constexpr (requires { basics.tooltip = args.tooltip; }) basics.tooltip = args.tooltip;
    if constexpr (requires { basics.cursor = args.cursor; }) basics.cursor = args.cursor;
    if constexpr (requires { args.visible; }) basics.visible = args.visible;
    if constexpr (requires { args.enabled; }) basics.enabled = args.enabled;
    if constexpr (requires { args.anchor; }) basics.anchor = args.anchor;
    return basics;
  }
};

class Element {
 public:
  Element(const Element&) = delete;
  Element& operator=(const Element&) = delete;
  virtual ~Element();

  Container* parent() const { return parent_; }  // None for a form.
  Form* form();

  const Box& bounds() const { return bounds_; }
  RECT pixel_bounds() const { return ToPixels(bounds_); }
  void SetBounds(const Box& bounds);
  void Move(int left, int top) { SetBounds({left, top, bounds_.width, bounds_.height}); }
  void SetSize(int width, int height) { SetBounds({bounds_.left, bounds_.top, width, height}); }

  // The element's own flags, whatever its containers' are.
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  void SetVisible(bool visible);
  void SetEnabled(bool enabled);

  virtual std::wstring text() const = 0;
  virtual void SetText(const Caption& text) = 0;
  const Font& font() const { return font_; }
  void SetFont(const Font& font);
  const std::wstring& tooltip() const { return tooltip_; }
  void SetTooltip(const Caption& tooltip);
  void SetCursor(HCURSOR cursor) { cursor_ = cursor; }

  // Whether the pointer is over the element, between MouseEnter and MouseLeave.
  bool hovered() const { return hovered_; }

  virtual void Invalidate() = 0;
  // Puts the element above its siblings of the same kind. Child windows lie above all items.
  virtual void BringToFront() = 0;

  // Expires with the element. Code that goes on after raising an event checks it first.
  std::weak_ptr<void> lifetime() const { return lifetime_; }

  // A left click, for elements whose class says nothing else.
  Event<> Click;
  Event<> DoubleClick;
  // While a button is held, the element that it went down on gets all of these.
  Event<const Mouse&> MouseDown;
  Event<const Mouse&> MouseMove;
  Event<const Mouse&> MouseUp;
  Event<> MouseEnter;
  Event<> MouseLeave;

 protected:
  Element(Container* parent, const Basics& basics);

  virtual void OnBoundsChanged(const Box& /*old*/) {}
  virtual void OnVisibleChanged() {}
  virtual void OnEnabledChanged() {}
  virtual void OnFontChanged() { Invalidate(); }
  virtual void OnTooltipChanged() {}

  // A double click arrives as down, up, click, double click, up.
  virtual void OnMouseDown(const Mouse& mouse) { MouseDown(mouse); }
  virtual void OnMouseMove(const Mouse& mouse) { MouseMove(mouse); }
  virtual void OnMouseUp(const Mouse& mouse) { MouseUp(mouse); }
  // Any button went down and up inside the element.
  virtual void OnClick(const Mouse& mouse);
  // Without a DoubleClick handler, a quick second click counts as another click.
  virtual void OnDoubleClick(const Mouse& mouse);
  virtual void OnMouseEnter() { MouseEnter(); }
  virtual void OnMouseLeave() { MouseLeave(); }
  // The mouse was taken away while a button was held, so no OnMouseUp will come.
  virtual void OnCaptureLost() {}

  // The upper-case letter that reaches this element together with Alt, or 0.
  virtual wchar_t access_key() const { return 0; }
  virtual void OnAccessKey() {}

 private:
  friend class Container;
  friend class Control;
  friend class Form;
  friend class Pointer;

  Container* parent_;
  Box bounds_;
  Font font_;
  std::wstring tooltip_;
  HCURSOR cursor_;
  unsigned anchor_;
  bool visible_;
  bool enabled_;
  bool hovered_ = false;
  bool click_pending_ = false;
  std::shared_ptr<void> lifetime_ = std::make_shared<char>();
};

// A windowless element: one layer of its container's stack. An item made later lies above those
// made earlier, and takes the pointer's events from them. Disabled items let the pointer through.
class Item : public Element {
 public:
  ~Item() override;

  std::wstring text() const override { return text_; }
  void SetText(const Caption& text) override;
  void Invalidate() override;
  void BringToFront() override;

  // How tests find an item that has no text.
  const std::wstring& name() const { return name_; }
  void SetName(std::wstring name) { name_ = std::move(name); }

 protected:
  Item(Container& parent, const Basics& basics, std::wstring name = {});

  // `area` is the item's place in `dc`, which is clipped to it and restored afterwards.
  virtual void OnPaint(HDC dc, const RECT& area) = 0;
  // Whether a point inside the bounds, in pixels from their corner, belongs to the item.
  virtual bool HitTest(POINT /*at*/) const { return true; }
  virtual void OnTextChanged() { Invalidate(); }

  void OnBoundsChanged(const Box& old) override;
  void OnVisibleChanged() override;
  void OnEnabledChanged() override { Invalidate(); }

 private:
  friend class Container;

  std::wstring text_;
  std::wstring name_;
};

}  // namespace ui
