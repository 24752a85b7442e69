/*
 * Keeps the sinks that listen at one connection point and lets a container enumerate a control's
 * points. Advise files a sink under a new cookie, ForEachSink calls the sinks on file, and
 * Unadvise takes one out by its cookie. The reference count is the container's, so holding a point
 * holds the control.
 */
#include "ocx/server/connection_point.h"

#include <olectl.h>

#include <algorithm>
#include <utility>

#include "win/com_object.h"

namespace ocx {
namespace {

// Walks its own list of points, which a clone copies together with the position.
class PointEnumerator final : public win::ComObject<IEnumConnectionPoints> {
 public:
  using Points = std::vector<win::ComPtr<IConnectionPoint>>;

  PointEnumerator(Points points, size_t next) : points_(std::move(points)), next_(next) {}

  STDMETHODIMP Next(ULONG wanted, IConnectionPoint** points, ULONG* fetched) override {
    if (!points) return E_POINTER;
    ULONG count = 0;
    while (count < wanted && next_ < points_.size()) {
      win::ComReturn(&points[count++], points_[next_++]);
    }
    if (fetched) *fetched = count;
    return count == wanted ? S_OK : S_FALSE;
  }
  STDMETHODIMP Skip(ULONG count) override {
    // Skipping 3 from position 1 of 2 points stops at 2 and returns S_FALSE.
    const size_t wanted = next_ + count;
    next_ = std::min(wanted, points_.size());
    return next_ == wanted ? S_OK : S_FALSE;
  }
  STDMETHODIMP Reset() override {
    next_ = 0;
    return S_OK;
  }
  STDMETHODIMP Clone(IEnumConnectionPoints** copy) override {
    return win::ComGuard(
        [&] { return win::ComReturn(copy, win::MakeCom<PointEnumerator>(points_, next_)); });
  }

 private:
  Points points_;
  size_t next_;
};

}  // namespace

STDMETHODIMP ConnectionPoint::QueryInterface(REFIID id, void** object) {
  if (!object) return E_POINTER;
  *object = win::AsInterface<IUnknown, IConnectionPoint>(id, this);
  // The container's other interfaces are not offered here, although the references are counted
  // there.
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

STDMETHODIMP ConnectionPoint::GetConnectionInterface(IID* id) { return win::ComReturn(id, id_); }

STDMETHODIMP ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** container) {
  return win::ComReturn(container, win::ComPtr(&container_));
}

STDMETHODIMP ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
  if (!sink || !cookie) return E_POINTER;
  *cookie = 0;
  win::ComPtr<IUnknown> called;
  // The point's own interface is tried first, then the one it is called through. ForEachSink casts
  // either result to the latter, so id_ must name a compatible interface.
  if (FAILED(sink->QueryInterface(id_, called.put_void())) &&
      FAILED(sink->QueryInterface(called_id_, called.put_void()))) {
    return CONNECT_E_CANNOTCONNECT;
  }
  return win::ComGuard([&] {
    // Cookies start at 1, and the caller's stays 0 if the insertion throws.
    sinks_.emplace(++last_cookie_, called);
    *cookie = last_cookie_;
  });
}

STDMETHODIMP ConnectionPoint::Unadvise(DWORD cookie) {
  // Taken out before it is released: the sink's end may come back here.
  return sinks_.extract(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
}

win::ComPtr<IEnumConnectionPoints> EnumeratorOf(const std::vector<IConnectionPoint*>& points) {
  // The list takes a reference to each point, which keeps the control alive as long as the
  // enumerator.
  const auto enumerator =
      win::MakeCom<PointEnumerator>(PointEnumerator::Points(points.begin(), points.end()), 0);
  return enumerator.As<IEnumConnectionPoints>();
}

}  // namespace ocx
