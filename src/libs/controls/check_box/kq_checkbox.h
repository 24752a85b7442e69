// The on/off switch of tickctl.ocx.
//
//   controls::kq_checkbox start_{*this, {.at = {240, 720}, .name = Text::StartWithWindows}};
#pragma once

#include <optional>
#include <string>

#include "ui/activex.h"

namespace controls {

// Click comes when the user has turned the switch; SetChecked raises nothing. The window answers
// BM_GETCHECK and BM_CLICK as a standard check box does. The control itself knows no keys: this
// host makes it a tab stop, rings it while it has the focus and turns it on Space.
class kq_checkbox : public ui::ActiveXControl {
 public:
  struct Args {
    // Only the corner counts. The switch is 24 x 16 pixels, or 49 x 30 when big, and a caption,
    // which is drawn inside it, adds its width and 20 pixels.
    ui::Box at;
    ui::Caption text;
    ui::Font font;
    ui::Caption name;  // The window text of a switch without caption, for screen readers and tests.
    bool checked = false;
    bool big = false;
    COLORREF active_color = RGB(0, 128, 0);
    COLORREF inactive_color = RGB(128, 128, 128);
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  kq_checkbox(ui::Container& parent, const Args& args);

  bool checked() const;
  void SetChecked(bool checked);

  void SetText(const ui::Caption& text) override;
  void Activate() override { Send(BM_CLICK); }

 protected:
  void OnEvent(DISPID event, const ui::ActiveXArguments& arguments) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  void OnFocusChanged(bool focused) override;
  void OnEnabledChanged() override;
  void OnFontChanged() override;

 private:
  void PaintFocused(HDC dc);

  std::wstring name_;
  bool has_focus_ = false;
  bool space_down_ = false;
};

}  // namespace controls
