// The behaviour that the older and the earlier push button share.
#pragma once

#include <windows.h>

#include "controls/rvbutton/button_base.h"

namespace controls {

namespace faces {
struct ContentLayout;
struct LayoutInput;
struct StyleRow;
}  // namespace faces

// MouseMove comes before MouseEnter, and a double click makes two Clicks.
class LegacyButton : public ButtonBase {
 public:
  bool check_box_mode() const { return check_box_mode_; }
  void SetCheckBoxMode(bool on);

  const ButtonPicture& picture() const { return picture_; }
  void SetPicture(const ButtonPicture& picture) { Set(picture_, picture); }

 protected:
  template <class Args>
  LegacyButton(ui::Container& parent, const Args& args)
      : ButtonBase(parent, args), picture_(args.picture), check_box_mode_(args.check_box_mode) {}

  virtual const faces::StyleRow& style_row() const = 0;
  virtual faces::ContentLayout LayOut(const faces::LayoutInput& in) const = 0;
  virtual void DrawPicture(draw::Canvas& canvas, const RECT& box) const = 0;
  // The DT_ flags of the caption.
  virtual UINT caption_format() const = 0;

  // The generation's constructor ends with the first; choosing a style runs the second.
  void ShowStyle();
  void ApplyStyleDefaults();
  std::optional<COLORREF> mask() const;

  bool toggles() const override { return check_box_mode_; }
  void Settle() override;
  void ApplyRegion() override;
  void Paint(draw::Canvas& canvas, const ButtonLook& look) override;

  void OnMouseDown(const ui::Mouse& mouse) override;
  void OnMouseMove(const ui::Mouse& mouse) override;
  void OnMouseUp(const ui::Mouse& mouse) override;
  void OnDoubleClick(const ui::Mouse& mouse) override;
  void OnMouseEnter() override {}  // It waits for the move that brought it.
  void OnMouseLeave() override;
  void OnKeyDown(ui::Key& key) override;
  void OnKeyUp(ui::Key& key) override;
  void OnFocusChanged(bool focused) override;

  // Space has toggled a check box, which normally shows when the key comes up.
  virtual void OnToggledBySpace() {}

  ButtonPicture picture_;

 private:
  void PressSpace();

  bool check_box_mode_;
};

}  // namespace controls
