// The image control as its container sees it: painting, input and events. Its Automation members
// are in picture_automation.cpp.
#pragma once

#include <windows.h>

#include "idl/imgctl.h"
#include "ocx/imgctl/caption.h"
#include "ocx/imgctl/fader.h"
#include "ocx/imgctl/persistence.h"
#include "ocx/imgctl/picture_view.h"
#include "ocx/imgctl/shared_state.h"
#include "ocx/server/ole_control.h"
#include "ocx/server/one_shot_timer.h"

namespace imgctl {

// Joins COM, window input and timers to a PictureView, which holds the picture, its settings and
// its layout. The view reaches back through the private Host base, whose overrides forward to the
// control, so sizes, repaints and change notices take one path.
class PictureControl : public ocx::Automated<_lucPicture, _ISharedState>,
                       private PictureView::Host {
 public:
  STDMETHODIMP get_SharedStateObject(IDispatch** state) override;
  STDMETHODIMP ReleaseMouseCapture() override;
  STDMETHODIMP GetDropTarget(IDropTarget** target) override;

 protected:
  PictureControl();
  ~PictureControl() override;

  bool HasPointer() const;
  // Lets go of the pointer without raising MouseExit.
  void ForgetPointer();
  void ReadScaleMode();

  // The view only stores this reference while the control is being built, so passing *this early
  // is enough.
  PictureView view_{*this};
  PointerSettings pointer_;
  Caption caption_;
  Fader fader_;
  // Without a container window, Of makes an unshared state, so the pointer is set from
  // construction on.
  win::ComPtr<SharedState> shared_ = SharedState::Of(nullptr);

 private:
  class DropTarget;

  // A new control has no stored properties to read, so joining is all there is to do.
  void InitProperties() override { Join(); }
  void ReadProperties(const ocx::PropertyReader& bag) override;
  void WriteProperties(ocx::PropertyWriter& bag) override;
  void OnPaint(HDC dc, POINT origin) override;
  // The fitted size and the client-sized back buffer both depend on the client area.
  void OnResize() override { view_.Layout(); }
  void OnShow() override;
  void OnHide() override;
  bool OnHitTest(POINT at) override;
  void OnMouse(const ocx::MouseInput& input) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

  SIZE ClientSize() const override { return size(); }
  void SetClientSize(SIZE size) override { Resize(size); }
  bool InDesigner() const override { return !user_mode(); }
  void Repaint() override { Invalidate(); }
  void PropertyChanged() override { NotifyChanged(); }

  // SharedState recognises a control by comparing this interface pointer.
  _ISharedState* identity() { return this; }
  void Join();
  void CheckPointer();
  void OnButtonUp(const ocx::MouseInput& input);
  POINTF InContainerUnits(POINT at) const;

  ocx::OneShotTimer pointer_timer_;
  int scale_mode_;
  short pressed_ever_ = 0;
  short awaiting_click_ = 0;  // Buttons whose release completes a click.
  short released_last_ = 0;
};

}  // namespace imgctl
