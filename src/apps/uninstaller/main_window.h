// The main window of appevict.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "apps/uninstaller/details_panel.h"
#include "apps/uninstaller/menu_key.h"
#include "common/file_icons.h"
#include "common/suite.h"
#include "ui/list_view.h"
#include "ui/look.h"
#include "ui/timer.h"

namespace uninstaller {

class MainWindow : public ui::Form {
 public:
  MainWindow();

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  static constexpr wchar_t kCaption[] = L"PC Vorlen 2014 - appevict";

  void SetUpList();
  void SetUpMenus();
  void SetUpActions();
  void FitToScreen();
  ui::MenuItem Command(Text text, void (MainWindow::*action)());
  void ShowListMenu(POINT at);
  void SetView(DWORD view);

  void Fill_List();
  void New_Refresh();
  void SelectEntry(const EntryId& id);
  std::optional<EntryId> Selected() const;
  int IconOf(int row);
  win::UniqueIcon SelectedIcon();
  void GetInformasi();
  void ShowTime();

  void Show_FormUninstall();
  void ShowDetails();
  void EditEntry();
  void DeleteEntry();
  void NewEntry();
  void ShowReports();
  void Backup_Registry();
  void ShowOptions();

  std::vector<Entry> entries_;
  common::ShellIcons icons_;
  bool confirm_uninstall_ = true;

  // Never shown. An owned window has no taskbar button, yet keeps its icon and its place in
  // Alt+Tab.
  ui::Form hidden_owner_{{}};
  ui::HeaderBand header_{*this, {}};
  ui::Label product_{*this,
                     {.at = {1200, 285, 4815, 615},
                      .text = common::kSuiteName,
                      .font = ui::TrebuchetBold(20.25f),
                      .color = ui::kWhite}};
  ui::Label tool_{*this,
                  {.at = {4800, 405, 7095, 615},
                   .text = L"appevict",
                   .font = ui::Trebuchet(18),
                   .color = RGB(255, 128, 0)}};
  std::deque<MenuKey> menus_;
  ui::ListView list_{*this,
                     {.at = {0, 1080, 14445, 6825},
                      .font = {.points = 9},
                      .columns = {{Text::DisplayName, 3800},
                                  {Text::UninstallString, 2140},
                                  {Text::Publisher, 2540},
                                  {Text::Version, 1040},
                                  {Text::UrlInfoAbout, 2940},
                                  {Text::Date, 1440}},
                      .anchor = ui::kAllEdges}};
  DetailsPanel details_{*this, {240, 8040, 13920, 3820}, kCaption};
  ui::Footer footer_{*this, 40};
  ui::Label found_{*this,
                   {.at = {240, 12120, 720, 600},
                    .text = Text::FoundLabel,
                    .middle = true,
                    .overflow = ui::Overflow::kShrink,
                    .anchor = ui::kBottomLeft}};
  ui::Label count_{*this,
                   {.at = {960, 12120, 6000, 600},
                    .font = ui::kBoldFont,
                    .middle = true,
                    .anchor = ui::kBottomLeft}};
  ui::Label time_{*this,
                  {.at = {14445 - 2540, 12120, 2295, 600},
                   .color = ui::kMutedInk,
                   .align = ui::Align::kRight,
                   .middle = true,
                   .anchor = ui::kBottomRight}};
  ui::Timer clock_{*this, {.interval_ms = 1000, .running = true}};
};

}  // namespace uninstaller
