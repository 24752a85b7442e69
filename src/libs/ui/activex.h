// Hosts for ActiveX controls, which are loaded from the program folder and need no registration.
// A class for one control derives from a host, calls Create, and turns its members and events
// into typed ones.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <memory>

#include "ui/control.h"
#include "win/com.h"

struct IPropertyBag;

namespace ui {

class ActiveXSite;

struct ActiveXClass {
  const wchar_t* library;  // A file name.
  CLSID id;
};

// The arguments of an event, in their natural order.
class ActiveXArguments {
 public:
  explicit ActiveXArguments(const DISPPARAMS& parameters) : parameters_(parameters) {}
  // 0 for one that is missing or no number.
  int Int(unsigned index) const;
  // From (button, shift, x, y).
  Mouse AsMouse() const { return {Int(0), Int(1), {Int(2), Int(3)}}; }

 private:
  const DISPPARAMS& parameters_;
};

// What both kinds of host share.
class ActiveXHost {
 public:
  // The control itself, for the members that have no typed form.
  IDispatch* dispatch() const;

 protected:
  ActiveXHost();
  virtual ~ActiveXHost();

  // Without `properties` the control is a new one. Throws when it cannot be made: the program
  // folder is incomplete then, and a window without its switches would only mislead.
  void CreateSite(Element& element, const ActiveXClass& control, IPropertyBag* properties);
  ActiveXSite& site() const { return *site_.get(); }

  // The host may be destroyed by the events that these raise.
  win::Variant Get(DISPID property) const;
  void Put(DISPID property, const VARIANT& value);
  win::Variant Call(DISPID method, std::initializer_list<VARIANT> arguments = {}) const;

  virtual void OnEvent(DISPID event, const ActiveXArguments& arguments) = 0;

 private:
  friend class ActiveXSite;

  win::ComScope com_;
  win::ComPtr<ActiveXSite> site_;
};

// A windowless control, as an item of its container's stack. The mouse goes to the control and
// comes back as its events, so the element's own are raised only where OnEvent does so.
class ActiveXItem : public Item, public ActiveXHost {
 protected:
  using Item::Item;

  void Create(const ActiveXClass& control, IPropertyBag* properties);

  void OnPaint(HDC dc, const RECT& area) override;
  bool HitTest(POINT at) const override;
  void OnBoundsChanged(const Box& old) override;
  void OnVisibleChanged() override;
  void OnMouseDown(const Mouse& mouse) override;
  void OnMouseMove(const Mouse& mouse) override;
  void OnMouseUp(const Mouse& mouse) override;
  void OnDoubleClick(const Mouse& mouse) override;
  void OnCaptureLost() override;
  void OnClick(const Mouse&) override {}
  void OnMouseEnter() override {}
  void OnMouseLeave() override {}

 private:
  void Forward(UINT message, int held_buttons, const Mouse& mouse);
};

// A control with a window of its own, which becomes this element's.
class ActiveXControl : public ActiveXHost, public Control {
 protected:
  ActiveXControl(Container& parent, const Basics& basics) : Control(parent, basics) {}

  void Create(const ActiveXClass& control, IPropertyBag* properties);

  void OnBoundsChanged(const Box& old) override;
};

}  // namespace ui
