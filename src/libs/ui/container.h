// Windows that hold other elements: a stack of windowless items, with child windows above it.
#pragma once

#include <windows.h>

#include <vector>

#include "ui/control.h"

namespace ui {

class Container : public Control {
 public:
  ~Container() override;

  COLORREF back() const { return back_; }
  void SetBack(COLORREF back);

  // Client pixels.
  void InvalidateArea(const RECT& area);
  void Invalidate() override;
  // Paints the back and the items that meet `area`, back to front.
  void PaintStack(HDC dc, const RECT& area);

  // In the order in which they were made.
  const std::vector<Element*>& children() const { return children_; }

  // After the anchored children have been moved.
  Event<> Resize;

 protected:
  Container(Container* parent, const Basics& basics, const WindowClass& window, COLORREF back);

  // Between the back colour and the items.
  virtual void OnPaintBack(HDC /*dc*/) {}

  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  Element* ElementAt(POINT at) override;
  void OnHoverChanged(Element* hovered) override;
  bool shows_backdrop() const override { return back_ == kTransparent; }

 private:
  friend class Control;
  friend class Element;
  friend class Item;

  void Forget(const Element& child);
  void Paint();
  void FollowSize(SIZE size);
  COLORREF ColorBehind(const Control& child);
  std::optional<LRESULT> Reflect(UINT message, WPARAM wparam, LPARAM lparam);
  void Describe(HWND asker) const;

  COLORREF back_;
  SIZE laid_out_;
  bool item_tooltip_ = false;
  std::vector<Element*> children_;
  std::vector<Item*> items_;  // Back to front.
};

// A page or a group: a plain child window to put elements in.
class Panel : public Container {
 public:
  struct Args {
    Box at;
    Caption text;  // Not shown; it names the panel for screen readers and tests.
    COLORREF back = kTransparent;
    COLORREF border = kTransparent;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Panel(Container& parent, const Args& args);

 protected:
  void OnPaintBack(HDC dc) override;

 private:
  COLORREF border_;
};

// A panel with a thin outline and a caption in its top edge. Its content starts 20 pixels down.
class Frame : public Container {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font = {.bold = true};
    COLORREF color = kAccent;
    COLORREF back = kTransparent;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Frame(Container& parent, const Args& args);

 protected:
  void OnPaintBack(HDC dc) override;
  void OnTextChanged() override { Invalidate(); }

 private:
  COLORREF color_;
};

}  // namespace ui
