// The connection point through which a control raises its events.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <initializer_list>
#include <map>

#include "win/com.h"

namespace ocx {

// A member of its container, whose lifetime it shares.
class EventSource final : public IConnectionPoint {
 public:
  EventSource(IConnectionPointContainer& container, REFIID events_id)
      : container_(container), events_id_(events_id) {}

  // Arguments are in their natural order.
  void Raise(DISPID event, std::initializer_list<VARIANT> arguments = {});
  // While frozen, events are dropped. Calls nest.
  void Freeze(bool freeze);

  // For the container's methods of the same purpose.
  HRESULT Find(REFIID id, IConnectionPoint** point);
  HRESULT Enumerate(IEnumConnectionPoints** points);

  STDMETHODIMP QueryInterface(REFIID id, void** object) override;
  STDMETHODIMP_(ULONG) AddRef() override { return container_.AddRef(); }
  STDMETHODIMP_(ULONG) Release() override { return container_.Release(); }
  STDMETHODIMP GetConnectionInterface(IID* id) override;
  STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override;
  STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
  STDMETHODIMP Unadvise(DWORD cookie) override;
  STDMETHODIMP EnumConnections(IEnumConnections**) override { return E_NOTIMPL; }

 private:
  IConnectionPointContainer& container_;
  const IID events_id_;
  std::map<DWORD, win::ComPtr<IDispatch>> sinks_;
  DWORD last_cookie_ = 0;
  int freezes_ = 0;
};

}  // namespace ocx
