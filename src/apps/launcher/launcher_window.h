// The main window of the suite.
#pragma once

#include <deque>
#include <map>

#include "apps/launcher/dashboard.h"
#include "apps/launcher/logon_task.h"
#include "apps/launcher/side_bar.h"
#include "apps/launcher/style.h"
#include "apps/launcher/tool_panel.h"
#include "controls/facet_button/facet_button.h"
#include "ui/form.h"

namespace launcher {

class Launcher : public ui::Form {
 public:
  explicit Launcher(LogonTask& logon_task);

 private:
  void AddTabs();
  void WireFurtherKeys();
  void HideStripAndPanels();
  void ChooseTab(size_t index);
  void ShowPage(size_t index);
  void WireUpdateIcon();
  void ShowSettingMenu();
  void ResetHover();
  void MarkFocusAround(ui::Control& key, const ui::Box& place, int margin = 0,
                       COLORREF color = ui::kAccent);
  void ShowInFooterWhileFocused(ui::Control& key, const ui::Box& place);

  LogonTask& logon_task_;
  Glows glows_{*this};

  ui::Picture header_;
  ui::Label product_title_;
  controls::FacetButton setting_;
  ui::Picture footer_;
  ui::Label windows_version_;
  controls::lucPicture update_icon_;
  SideBar side_bar_{*this, glows_};
  Dashboard dashboard_{*this, glows_};

  std::deque<ui::Label> tabs_;
  std::map<size_t, ToolPanel> panels_;  // By tab; each is made when it is first shown.

  // These lie beyond the window's edge, where only the keyboard reaches them.
  controls::FacetButton start_up_panel_;
  controls::FacetButton help_;
  controls::FacetButton update_;
  PushButton hide_key_;
  PushButton power_timer_key_;
  std::deque<PushButton> tab_keys_;
  ui::Shape tab_focus_{
      *this, {.border = ui::kAccent, .radius = 6, .name = L"focus outline", .visible = false}};
};

}  // namespace launcher
