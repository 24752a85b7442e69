// A cleaner's "About" page, and the page behind it on which the kind of scan is chosen.
#pragma once

#include "apps/cleaners/frame/buttons.h"
#include "controls/keyboard_stop.h"
#include "controls/link_label/link_label.h"
#include "ui/container.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace cleaners {

class AboutPage : public ui::Panel {
 public:
  AboutPage(ui::Container& parent, ui::Box at, ui::Asset icon, const ui::Caption& tool);

  ui::Event<>& ChooseScan = logo_.Click;
  ui::Event<>& Ok = ok_.Click;

 private:
  ui::Shape card_;
  ui::Picture logo_;
  controls::KeyboardStop logo_stop_;
  ui::Label product_;
  ui::Label tool_;
  ui::Label captions_[3];
  ui::Label version_;
  controls::LinkLabel web_;
  ui::Label mail_;
  ui::Label notice_;
  ui::Label footer_;
  SkinButton ok_;
};

class ScanChoicePage : public ui::Panel {
 public:
  ScanChoicePage(ui::Container& parent, ui::Box at);

  // What follows a full scan.
  void GoOnToPrivacyCleaner();

  ui::Event<>& FullScan = full_.Click;
  ui::Event<>& FastScan = fast_.Click;
  ui::Event<>& CustomScan = custom_.Click;

 private:
  void StartTool(std::wstring_view program);

  ui::Picture pictures_[3];
  SkinButton full_;
  SkinButton fast_;
  SkinButton custom_;
  ui::Shape rule_;
  SkinButton privacy_;
  SkinButton tweaks_;
};

}  // namespace cleaners
