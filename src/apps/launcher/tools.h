// The launcher's tabs, their rows, and the programs that everything starts.
#pragma once

#include <span>

#include "common/language.h"
#include "ui/geometry.h"
#include "ui/paint.h"

namespace launcher {

// A program of the program folder.
struct Start {
  const wchar_t* program;
  const wchar_t* argument = L"";
};

inline constexpr Start kOneClickScan{L"quickaudit.exe", L"tot"};
inline constexpr Start kUpdate{L"Update.exe"};
inline constexpr Start kUpdateCheck{L"Update.exe", L"check"};
inline constexpr Start kBooster{L"playlift.exe"};
inline constexpr Start kQuickBooster{L"playlift.exe", L"/Q"};
inline constexpr Start kBoosterCount{L"playlift-quiet.exe", L"tot"};
inline constexpr Start kTurboMode{L"peakmode.exe"};
inline constexpr Start kSystemInformation{L"sysprobe.exe"};
inline constexpr Start kExplorerVerbs{L"hivedump.exe", L"tot"};
inline constexpr Start kFirstMonitor{L"bootwarden.exe", L"tot"};

// Not every edition has every program, so one that does not start is passed over in silence.
void StartTool(const Start& start);

struct Tool {
  int top;  // of its row
  common::Text title;
  common::Text description;
  ui::Asset icon;
  Start start;
  // The monitor usually runs already, and is then asked to show its window.
  bool asks_monitor_to_show = false;
  bool plain_outline = false;
};

void StartTool(const Tool& tool);

// How the rows of a panel are laid out.
struct RowStyle {
  int icon_left;
  int text_left;
  int width;
  COLORREF outline;
};

struct Tab {
  common::Text caption;
  ui::Box caption_at;
  int glow_left;
  // The dashboard has none of these.
  ui::Box panel_at = {};
  ui::Asset watermark = {};
  RowStyle rows = {};
  std::span<const Tool> tools = {};
};

inline constexpr COLORREF kPlainOutline = 0x00E0E0E0;

// The dashboard comes first.
std::span<const Tab> Tabs();

}  // namespace launcher
