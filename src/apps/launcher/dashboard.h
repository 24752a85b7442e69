// The start page: the totals of the one-click scan, its button, and the Quick Information strip.
#pragma once

#include "apps/launcher/glows.h"
#include "apps/launcher/quick_information.h"
#include "common/settings.h"
#include "ui/label.h"
#include "ui/picture.h"
#include "ui/shape.h"

namespace launcher {

// Its items lie directly on the window.
class Dashboard {
 public:
  Dashboard(ui::Container& window, Glows& glows);

  // A tool panel covers the rest.
  void SetVisible(bool visible);
  // Until the page is shown again.
  void HideQuickInformation() { strip_.SetVisible(false); }

  // The pointer is over the page, but over nothing that lights up.
  ui::Event<> HoverEnded;

 private:
  class Statistic {
   public:
    Statistic(ui::Container& window, int top, ui::Asset bullet, Text caption,
              const common::Setting& setting, const wchar_t* unit = L"");

   private:
    ui::Picture bullet_;
    ui::Label caption_;
    ui::Label value_;
  };

  void LightCaption(bool lit);

  ui::Label page_;
  controls::lucPicture light_area_;
  ui::Picture note_icon_;
  ui::Label note_;
  ui::Label title_;
  ui::Shape rules_[2];
  Statistic statistics_[3];
  Glow& glow_;
  controls::lucPicture button_;
  ui::Label caption_;
  QuickInformationStrip strip_;
};

}  // namespace launcher
