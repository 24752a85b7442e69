#include "apps/booster/playlift/balloon.h"

#include <commctrl.h>

#include <utility>

namespace booster {

void CTooltip::Create(HWND parent) {
  tip_.emplace(parent, ui::Tooltip::Args{.balloon = Style == Shape::kBalloon,
                                         .centered = Centered,
                                         .title = title_,
                                         .icon = icon_,
                                         .color = color_ ? color_ : CLR_INVALID,
                                         .back = back_ ? back_ : CLR_INVALID});
  // Names and paths may hold "&".
  SetWindowLongW(hwnd(), GWL_STYLE, GetWindowLongW(hwnd(), GWL_STYLE) | TTS_NOPREFIX);
  SendMessageW(hwnd(), TTM_SETDELAYTIME, TTDT_AUTOPOP, VisibleTime);
  SendMessageW(hwnd(), TTM_SETDELAYTIME, TTDT_INITIAL, DelayTime);
  tip_->SetText(text_);
}

void CTooltip::SetTitle(std::wstring title) {
  title_ = std::move(title);
  ShowTitle();
}

void CTooltip::SetIcon(int icon) {
  icon_ = icon;
  ShowTitle();
}

void CTooltip::ShowTitle() const {
  if (!tip_ || title_.empty() || icon_ == TTI_NONE) return;
  SendMessageW(hwnd(), TTM_SETTITLEW, icon_, reinterpret_cast<LPARAM>(title_.c_str()));
}

void CTooltip::SetTipText(std::wstring text) {
  text_ = std::move(text);
  if (tip_) tip_->SetText(text_);
}

void CTooltip::SetForeColor(COLORREF color) {
  color_ = color;
  if (tip_) SendMessageW(hwnd(), TTM_SETTIPTEXTCOLOR, color, 0);
}

void CTooltip::SetBackColor(COLORREF color) {
  back_ = color;
  if (tip_) SendMessageW(hwnd(), TTM_SETTIPBKCOLOR, color, 0);
}

}  // namespace booster
