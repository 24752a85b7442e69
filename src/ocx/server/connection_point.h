// The points at which a container listens to a control: for its events, and for changed properties.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <map>
#include <vector>

#include "win/com.h"

namespace ocx {

// A member of its container, whose lifetime it shares.
class ConnectionPoint final : public IConnectionPoint {
 public:
  // Sinks are called through `called_id`: IDispatch for an event interface, else `id` itself.
  ConnectionPoint(IConnectionPointContainer& container, REFIID id, REFIID called_id)
      : container_(container), id_(id), called_id_(called_id) {}

  const IID& id() const { return id_; }

  // `Sink` is the interface of `called_id`.
  template <class Sink, class Call>
  void ForEachSink(Call call) const {
    // A handler may disconnect any sink.
    const auto sinks = sinks_;
    for (const auto& [cookie, sink] : sinks) {
      if (sinks_.contains(cookie)) call(static_cast<Sink*>(sink.get()));
    }
  }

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
  const IID id_;
  const IID called_id_;
  std::map<DWORD, win::ComPtr<IUnknown>> sinks_;
  DWORD last_cookie_ = 0;
};

win::ComPtr<IEnumConnectionPoints> EnumeratorOf(const std::vector<IConnectionPoint*>& points);

}  // namespace ocx
