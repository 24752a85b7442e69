// What the image controls of one container share: GDI+, and the knowledge of who has the pointer.
#pragma once

#include <windows.h>

#include "idl/imgctl.h"
#include "imaging/gdiplus_keeper.h"
#include "ocx/server/module.h"
#include "win/com_object.h"

namespace imgctl {

class SharedState final : public win::NumberedDispatch<> {
 public:
  // Made by the first control that asks. Without a container, a control has one to itself.
  static win::ComPtr<SharedState> Of(HWND container);

  explicit SharedState(HWND container);

  imaging::GdiToken gdiToken() const { return gdi_token_; }

  _ISharedState* CapturedControl() const { return captured_; }
  // The control that had the pointer is told to release it.
  void SetCapturedControl(_ISharedState* control);
  // For a control that is disabled, hidden or gone: it loses the pointer without being told.
  void RemoveRef(_ISharedState* control);

 private:
  ~SharedState() override;

  ocx::ModuleLock lock_;
  HWND container_;
  imaging::GdiToken gdi_token_ = 0;
  _ISharedState* captured_ = nullptr;
};

}  // namespace imgctl
