#include "apps/launcher/tool_panel.h"

namespace launcher {
namespace {

constexpr int kRowLeft = 120;
constexpr int kRowHeight = 915;
constexpr int kIconSize = 720;
constexpr COLORREF kTitleGreen = 0x00008000;
constexpr COLORREF kDescriptionGray = 0x00404040;

}  // namespace

ToolPanel::Row::Row(ui::Container& panel, const Tool& tool, const RowStyle& style)
    : icon_(panel,
            {.at = {style.icon_left, tool.top + 90, kIconSize, kIconSize}, .picture = tool.icon}),
      outline_(panel, {.at = {kRowLeft, tool.top, style.width, kRowHeight},
                       .border = tool.plain_outline ? kPlainOutline : style.outline,
                       .radius = 8,
                       .name = L"outline",
                       .visible = false}),
      title_(panel, {.at = {style.text_left, tool.top + 105, style.width - style.text_left, 285},
                     .text = tool.title,
                     .font = {.points = 9.75f},
                     .color = kTitleGreen,
                     .tooltip = tool.title}),
      hot_area_(panel, {.at = outline_.bounds(), .name = tool.start.program}),
      description_(panel,
                   {.at = {style.text_left, tool.top + 405, style.width - style.text_left, 495},
                    .text = tool.description,
                    .color = kDescriptionGray,
                    .use_mnemonic = false,
                    .tooltip = tool.description}),
      key_(panel, {.at = outline_.bounds(), .text = tool.title, .radius = 8}) {
  key_.Click = [&tool] { StartTool(tool); };
  for (controls::LinkLabel* link : {&hot_area_, &description_}) {
    link->MouseMove = [this] { outline_.SetVisible(true); };
    link->MouseOut = [this] { outline_.SetVisible(false); };
    link->Click = [&tool] { StartTool(tool); };
  }
}

ToolPanel::ToolPanel(ui::Container& window, const Tab& tab)
    : Panel(window, {.at = tab.panel_at, .text = L"tools", .back = ui::kWhite, .visible = false}),
      watermark_(*this, {.at = {2640, 300, 5655, 5655}, .picture = tab.watermark, .opacity = 5}) {
  for (const Tool& tool : tab.tools) rows_.emplace_back(*this, tool, tab.rows);
}

}  // namespace launcher
