// A tooltip for a whole window that keeps its settings while it is made and destroyed.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "ui/tooltip.h"

namespace booster {

class CTooltip {
 public:
  enum class Shape { kStandard, kBalloon };

  // These take effect at the next Create().
  Shape Style = Shape::kStandard;
  bool Centered = false;
  int VisibleTime = 5000;  // Milliseconds.
  int DelayTime = 500;

  // Replaces the tooltip window, if there is one.
  void Create(HWND parent);
  void Destroy() { tip_.reset(); }
  HWND hwnd() const { return tip_ ? tip_->hwnd() : nullptr; }

  const std::wstring& Title() const { return title_; }
  const std::wstring& TipText() const { return text_; }
  int Icon() const { return icon_; }  // A TTI_ number.
  COLORREF ForeColor() const { return color_; }
  COLORREF BackColor() const { return back_; }

  // These take effect at once; a title only together with an icon.
  void SetTitle(std::wstring title);
  void SetIcon(int icon);
  void SetTipText(std::wstring text);
  // At Create(), 0 stands for the system's colour.
  void SetForeColor(COLORREF color);
  void SetBackColor(COLORREF color);

 private:
  void ShowTitle() const;

  std::wstring title_;
  std::wstring text_;
  int icon_ = 0;
  COLORREF color_ = 0;
  COLORREF back_ = 0;
  std::optional<ui::Tooltip> tip_;
};

}  // namespace booster
