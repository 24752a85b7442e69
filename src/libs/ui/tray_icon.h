// An icon in the notification area. It comes back by itself when Explorer restarts.
#pragma once

#include <windows.h>

#include <string>

#include "ui/control.h"
#include "win/handle.h"

namespace ui {

// Its hidden window has this caption, and takes this message with a mouse message as lParam.
inline constexpr wchar_t kTrayWindowCaption[] = L"PC Vorlen tray icon";
inline constexpr UINT kTrayMessage = WM_APP + 1;

// Raises Click, DoubleClick and RightClick. SetVisible adds and removes the icon.
class TrayIcon : public Control {
 public:
  struct Args {
    Caption tooltip;
    bool visible = true;
  };

  explicit TrayIcon(const Args& args);
  ~TrayIcon() override;

  // Shows a copy of the icon in place of the program's own.
  void SetIcon(HICON icon);

  Event<> RightClick;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnVisibleChanged() override;
  void OnTooltipChanged() override;

 private:
  void Notify(DWORD action);

  win::UniqueIcon icon_;
};

}  // namespace ui
