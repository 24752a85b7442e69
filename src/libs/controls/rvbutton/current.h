// The push button of the suite's newer programs: push, check-box or option button, with picture
// and caption effects, a tooltip of its own and a drop-down menu.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string_view>

#include "controls/rvbutton/button_base.h"
#include "controls/rvbutton/current/style.h"
#include "ui/menu.h"

namespace controls::faces {
struct Face;
}

namespace controls::current {

struct Content;

// MouseEnter comes on every move over the button, before MouseMove.
class rvbutton : public ButtonBase {
 public:
  // The colours stand as given: only SetButtonStyle() and SetColorScheme() bring a style's own.
  struct Args {
    ui::Box at;
    ui::Caption text = L"rvbutton";
    ui::Font font;
    COLORREF color = draw::SystemColor(COLOR_BTNTEXT);
    COLORREF back = draw::SystemColor(COLOR_BTNFACE);
    Style style = Style::kFlat;
    ColorScheme color_scheme = ColorScheme::kBlue;
    COLORREF color_hover = draw::SystemColor(COLOR_BTNTEXT);
    Mode mode = Mode::kPush;
    bool value = false;
    CaptionAlign caption_align = CaptionAlign::kCenter;
    CaptionEffects caption_effects = CaptionEffects::kNone;
    bool right_to_left = false;
    ButtonPicture picture;
    ButtonPicture picture_hot;
    ButtonPicture picture_down;
    PictureAlign picture_align = PictureAlign::kLeftOfCaption;
    bool picture_shadow = false;
    bool picture_push_on_hover = false;
    BYTE picture_opacity = 255;
    BYTE picture_opacity_on_over = 255;
    PictureEffect picture_effect_on_over = PictureEffect::kLighten;
    PictureEffect picture_effect_on_down = PictureEffect::kDarken;
    DisabledPictureMode disabled_picture_mode = DisabledPictureMode::kFaded;
    bool use_mask_color = true;
    COLORREF mask_color = kDefaultMaskColor;
    int drop_down_symbol = 0;  // kArrowDown, say.
    bool drop_down_separator = false;
    bool show_focus_rect = false;
    bool arrows_move_focus = true;
    ui::Caption tooltip_title;
    ToolTipIcon tooltip_icon = ToolTipIcon::kNone;
    ToolTipType tooltip_type = ToolTipType::kRectangle;
    COLORREF tooltip_back = draw::SystemColor(COLOR_INFOBK);  // 0 leaves it to the system.
    ui::Caption tooltip;
    const wchar_t* cursor = nullptr;  // IDC_HAND for the hand pointer.
    bool visible = true;
    bool enabled = true;
    unsigned anchor = ui::kTopLeft;
  };

  rvbutton(ui::Container& parent, const Args& args);
  ~rvbutton() override;

  Style button_style() const { return own_.style; }
  ColorScheme color_scheme() const { return own_.color_scheme; }
  Mode mode() const { return own_.mode; }
  // Both also reset the colours and the focus rectangle.
  void SetButtonStyle(Style style);
  void SetColorScheme(ColorScheme scheme);
  // Also chooses the custom scheme, except for kFlatFrame.
  void SetBackColor(COLORREF color) override;
  void SetForeColorHover(COLORREF color) { Set(own_.color_hover, color); }
  void SetMode(Mode mode);
  void SetCaptionEffects(CaptionEffects effects) { Set(own_.caption_effects, effects); }
  void SetRightToLeft(bool on) { SetForTooltip(own_.right_to_left, on); }

  const ButtonPicture& picture_normal() const { return own_.picture; }
  const ButtonPicture& picture_hot() const { return own_.picture_hot; }
  const ButtonPicture& picture_down() const { return own_.picture_down; }
  // No picture takes the other two away as well.
  void SetPictureNormal(const ButtonPicture& picture);
  // On a button without a normal picture, these set that instead.
  void SetPictureHot(const ButtonPicture& picture);
  void SetPictureDown(const ButtonPicture& picture);
  void SetPictureShadow(bool on) { Set(own_.picture_shadow, on); }
  void SetPicturePushOnHover(bool on) { Set(own_.picture_push_on_hover, on); }
  void SetPictureOpacity(BYTE opacity) { Set(own_.picture_opacity, opacity); }
  void SetPictureOpacityOnOver(BYTE opacity) { Set(own_.picture_opacity_on_over, opacity); }
  void SetPictureEffectOnOver(PictureEffect effect) { Set(own_.picture_effect_on_over, effect); }
  void SetPictureEffectOnDown(PictureEffect effect) { Set(own_.picture_effect_on_down, effect); }
  void SetDisabledPictureMode(DisabledPictureMode mode) { Set(own_.disabled_picture_mode, mode); }

  void SetDropDownSymbol(int symbol) { Set(own_.drop_down_symbol, symbol); }
  void SetDropDownSeparator(bool on) { Set(own_.drop_down_separator, on); }
  // A press then opens the menu instead of raising the mouse events. `flags` are TPM_ alignments.
  void SetPopupMenu(ui::Menu menu, MenuAlign align = MenuAlign::kBelow, UINT flags = 0);
  void UnsetPopupMenu();

  void SetTooltipTitle(const ui::Caption& title) { SetForTooltip(own_.tooltip_title, title); }
  void SetToolTipIcon(ToolTipIcon icon) { SetForTooltip(own_.tooltip_icon, icon); }
  void SetToolTipType(ToolTipType type) { SetForTooltip(own_.tooltip_type, type); }
  void SetTooltipBackColor(COLORREF color) { SetForTooltip(own_.tooltip_back, color); }

  static void OpenWebsite(std::wstring_view address);

 protected:
  virtual void DrawFace(const faces::Face& face);

 private:
  struct DropDown {
    ui::Menu menu;
    MenuAlign align;
    UINT flags;
  };

  template <class T>
  void SetForTooltip(T& property, const T& value) {
    Set(property, value);
    OnTooltipChanged();
  }
  void ApplyStyleColors();
  bool themed() const { return own_.style == Style::kSystemThemed && themes_available_; }
  const ButtonPicture& CurrentPicture() const;
  int PictureOpacity() const;
  Content ContentFor(std::wstring_view caption) const;
  void UncheckSiblings();
  void ShowButtonTooltip();
  void ShowDropDownMenu();
  void PressSpace();

  bool toggles() const override { return own_.mode != Mode::kPush; }
  void Toggle() override;
  void Settle() override;
  void ApplyRegion() override;
  void Paint(draw::Canvas& canvas, const ButtonLook& look) override;

  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnMouseMove(const ui::Mouse& mouse) override;
  void OnMouseUp(const ui::Mouse& mouse) override;
  void OnDoubleClick(const ui::Mouse& mouse) override;
  void OnMouseEnter() override {}  // The move that brought it raises it.
  void OnMouseLeave() override;
  void OnCaptureLost() override;
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  void OnTooltipChanged() override;

  Args own_;  // Only the properties that no base class keeps are read from it.
  bool themes_available_;
  std::optional<DropDown> drop_down_;
  bool menu_showing_ = false;
  bool menu_suppressed_ = false;  // The press that closed the menu must not reopen it.
  std::unique_ptr<ui::Tooltip> tip_;
};

}  // namespace controls::current
