#include "ocx/imgctl/shared_state.h"

#include <utility>

namespace imgctl {
namespace {

// A window property of the container, which holds no reference.
constexpr wchar_t kProperty[] = L"Lucentia.SharedState";

}  // namespace

win::ComPtr<SharedState> SharedState::Of(HWND container) {
  auto* existing = container ? static_cast<SharedState*>(GetPropW(container, kProperty)) : nullptr;
  return existing ? win::ComPtr(existing) : win::MakeCom<SharedState>(container);
}

SharedState::SharedState(HWND container) : container_(container) {
  if (!container_) return;
  SetPropW(container_, kProperty, this);
  gdi_token_ = imaging::ManageGDIToken(container_);
}

SharedState::~SharedState() {
  if (container_ && GetPropW(container_, kProperty) == this) RemovePropW(container_, kProperty);
}

void SharedState::SetCapturedControl(_ISharedState* control) {
  // Recorded first, so that the handlers of the previous control see the new state.
  _ISharedState* previous = std::exchange(captured_, control);
  if (previous && previous != control) previous->ReleaseMouseCapture();
}

void SharedState::RemoveRef(_ISharedState* control) {
  if (captured_ == control) captured_ = nullptr;
}

}  // namespace imgctl
