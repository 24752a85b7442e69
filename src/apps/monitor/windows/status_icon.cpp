/*
 * Shows the normal icon in the notification area and alternates it with the blocked one for a
 * while when asked to flash. Both pictures are loaded once, at construction.
 */
#include "apps/monitor/windows/status_icon.h"

#include "win/path.h"

namespace monitor {
namespace {

constexpr int kFlashTicks = 20;

win::UniqueIcon LoadSmallIcon(std::wstring_view file_name) {
  return win::UniqueIcon(static_cast<HICON>(
      LoadImageW(nullptr, win::InProgramFolder(file_name).c_str(), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_LOADFROMFILE)));
}

}  // namespace

StatusIcon::StatusIcon()
    : TrayIcon({.tooltip = L"PC Vorlen 2014 bootwarden", .visible = false}),
      normal_(LoadSmallIcon(L"app.ico")),
      blocked_(LoadSmallIcon(L"block.ico")) {
  flash_timer_.Tick = [this] { NextFlash(); };
  // At log-on the taskbar may not have been ready for the picture.
  settle_timer_.Tick = [this] {
    settle_timer_.Stop();
    ShowPicture(normal_);
  };
}

void StatusIcon::Appear() {
  ShowPicture(normal_);
  SetVisible(true);
  settle_timer_.Start();
}

void StatusIcon::ShowPicture(const win::UniqueIcon& icon) {
  // A file that could not be loaded leaves an empty handle, and the icon then keeps the picture it
  // has.
  if (icon) SetIcon(icon.get());
}

// Even counts show the blocked picture and odd ones the normal. The 20 ticks end on count 19, so
// the normal one stays, after 20 x 90 ms = 1.8 seconds. The number of ticks must remain even.
void StatusIcon::NextFlash() {
  ShowPicture(flashes_ % 2 == 0 ? blocked_ : normal_);
  if (++flashes_ < kFlashTicks) return;
  flashes_ = 0;
  flash_timer_.Stop();
}

}  // namespace monitor
