/*
 * Sends a control's events to the sinks that listen for them, and is itself the single connection
 * point they connect to. Advise stores a sink under a cookie, Raise calls the stored sinks through
 * IDispatch, and Unadvise removes one. Find and Enumerate lead a container to the point, and
 * Freeze holds events back.
 */
#include "ocx/server/event_source.h"

#include <olectl.h>

#include <algorithm>
#include <utility>

#include "win/automation.h"
#include "win/com_object.h"

namespace ocx {
namespace {

// With a single point, the position is just a flag that says whether it has been handed out.
class OnePointEnumerator final : public win::ComObject<IEnumConnectionPoints> {
 public:
  OnePointEnumerator(IConnectionPoint* point, bool at_end) : point_(point), at_end_(at_end) {}

  STDMETHODIMP Next(ULONG wanted, IConnectionPoint** points, ULONG* fetched) override {
    if (!points) return E_POINTER;
    const ULONG count = Advance(wanted);
    if (count > 0) win::ComReturn(points, point_);
    if (fetched) *fetched = count;
    return count == wanted ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override { return Advance(count) == count ? S_OK : S_FALSE; }
  STDMETHODIMP Reset() override {
    at_end_ = false;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumConnectionPoints** copy) override {
    return win::ComGuard([&] {
      return win::ComReturn(copy, win::MakeCom<OnePointEnumerator>(point_.get(), at_end_));
    });
  }

 private:
  // The test for 0 comes first, so asking for none does not use up the point. Asking for 3 at the
  // start yields 1, which Next and Skip report as S_FALSE.
  ULONG Advance(ULONG count) { return count > 0 && !std::exchange(at_end_, true) ? 1 : 0; }

  win::ComPtr<IConnectionPoint> point_;
  bool at_end_;
};

}  // namespace

void EventSource::Raise(DISPID event, std::initializer_list<VARIANT> arguments) {
  // Events raised while frozen are dropped, not kept for later.
  if (freezes_ > 0) return;
  // A handler may disconnect any sink.
  const auto sinks = sinks_;
  // The copy holds a reference to each sink during the loop, and the lookup passes over those that
  // an earlier handler disconnected. A sink added by a handler first hears the next event.
  for (const auto& [cookie, sink] : sinks) {
    if (sinks_.contains(cookie)) win::Invoke(sink.get(), event, DISPATCH_METHOD, arguments);
  }
}

// Freezes nest, so two need two releases. A release too many stays at 0 and does not cancel a
// later freeze.
void EventSource::Freeze(bool freeze) { freezes_ = std::max(0, freezes_ + (freeze ? 1 : -1)); }

HRESULT EventSource::Find(REFIID id, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  if (id != events_id_) return CONNECT_E_NOCONNECTION;
  return win::ComReturn(point, win::ComPtr<IConnectionPoint>(this));
}

HRESULT EventSource::Enumerate(IEnumConnectionPoints** points) {
  return win::ComGuard(
      [&] { return win::ComReturn(points, win::MakeCom<OnePointEnumerator>(this, false)); });
}

STDMETHODIMP EventSource::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = win::AsInterface<IUnknown, IConnectionPoint>(id, this);
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

STDMETHODIMP EventSource::GetConnectionInterface(IID* id) { return win::ComReturn(id, events_id_); }

STDMETHODIMP EventSource::GetConnectionPointContainer(IConnectionPointContainer** container) {
  return win::ComReturn(container, win::ComPtr(&container_));
}

STDMETHODIMP EventSource::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  win::ComPtr<IDispatch> dispatch;
  // Either answer is kept as an IDispatch pointer, so events_id_ must name a dispatch interface.
  if (FAILED(sink->QueryInterface(events_id_, dispatch.put_void())) &&
      FAILED(sink->QueryInterface(__uuidof(IDispatch), dispatch.put_void()))) {
    return CONNECT_E_CANNOTCONNECT;
  }
  return win::ComGuard([&] {
    sinks_.emplace(++last_cookie_, dispatch);
    *cookie = last_cookie_;
  });
}

STDMETHODIMP EventSource::Unadvise(DWORD cookie) {
  return sinks_.erase(cookie) > 0 ? S_OK : CONNECT_E_NOCONNECTION;
}

}  // namespace ocx
