#include "apps/cleaners/privacy/window/settings_view.h"

namespace privacy {
namespace {

using common::Text;

// Twips, from the panel's corner. The panel covers the window below the banner.
constexpr int kPanelTop = 1080;
constexpr int kSwitchLeft = 840;
constexpr int kCategoryLeft = 960;
constexpr int kCategoryWidth = 6000;
constexpr int kLineHeight = 255;
// Where the switch ends, the plain box's own square is covered.
constexpr int kCoveredWidth = 240;
constexpr int kSubOptionsLeft = kCategoryLeft + 1920;
constexpr int kSubOptionStep = 1320;
constexpr int kSubOptionWidth = 1215;

constexpr COLORREF kSwitchedOn = 1234465;

struct Category {
  Option option;
  ui::Caption caption;
  int top;
};

ui::Box BelowBanner(const ui::Container& parent) {
  const SIZE client = parent.client_size();
  return {-15, kPanelTop, ui::ToTwips(client.cx) + 15, ui::ToTwips(client.cy) - kPanelTop};
}

}  // namespace

SettingsView::SettingsView(ui::Container& parent, Options& options)
    : Panel(parent, {.at = BelowBanner(parent), .back = ui::kWhite, .visible = false}),
      options_(options),
      title_(*this, {.at = {kSwitchLeft, 840, 9000, 600},
                     .text = Text::TracewipeSettingTitle,
                     .font = ui::kTitleFont,
                     .color = ui::kAccent,
                     .middle = true}) {
  using enum Option;
  const Category categories[] = {{kInternetExplorer, L"Internet Explorer", 1800},
                                 {kFirefox, L"Mozilla Firefox", 2160},
                                 {kChrome, L"Google Chrome", 2520},
                                 {kOpera, L"Opera", 2880},
                                 {kWindows, L"Windows", 3240},
                                 {kRecentFiles, Text::RecentFiles, 3600},
                                 {kPaint, L"Microsoft Paint", 3960},
                                 {kCommonDialogs, Text::CommonDialogHistory, 4320},
                                 {kRegistryEditor, Text::RegistryLastAccessedKey, 4680},
                                 {kMediaPlayer, L"Windows Media Player", 5040},
                                 {kErrorReports, Text::WindowsErrorReporting, 5400},
                                 {kRecycleBin, Text::EmptyRecycleBin, 5760}};
  for (const Category& category : categories) {
    AddCategory({category.option, category.caption}, category.top);
    if (category.option == kFirefox) {
      AddSubOptions({{kFirefoxIcons, Text::Icons},
                     {kFirefoxThumbnails, Text::Thumbnails},
                     {kFirefoxCookies, L"Cookies"},
                     {kFirefoxDownloads, Text::Downloads},
                     {kFirefoxCache, Text::Cache},
                     {kFirefoxSearch, Text::Search}},
                    category.top);
    } else if (category.option == kOpera) {
      AddSubOptions({{kOperaIcons, Text::Icons},
                     {kOperaHistory, Text::History},
                     {kOperaThumbnails, Text::Thumbnails},
                     {kOperaDownloads, Text::Downloads},
                     {kOperaCache, Text::Cache},
                     {kOperaSearch, Text::Search}},
                    category.top);
    }
  }
  // The design's 330 twips below it, at the bottom of the client that the frame leaves.
  ok_.emplace(*this,
              CommandButton({11520, ui::ToTwips(client_size().cy) - 735, 1455, 405}, Text::Ok));
  ok_->Click = [this] { Done(); };
}

void SettingsView::Open() {
  SetVisible(true);
  ok_->Focus();
}

// A row is the plain box, which carries the caption, with the switch over its square. Either
// click stores the choice, and the other follows, so that both always show what is stored.
void SettingsView::AddCategory(const Choice& choice, int top) {
  const Option option = choice.option;
  const bool shares_line = option == Option::kFirefox || option == Option::kOpera;
  auto& box = categories_.emplace_back(
      *this,
      ui::CheckBox::Args{
          .at = {kCategoryLeft, top, shares_line ? kSubOptionsLeft - kCategoryLeft : kCategoryWidth,
                 kLineHeight},
          .text = choice.caption,
          .font = Trebuchet(9.75f),
          .checked = options_[option],
          .covered = ui::ToPixels(kCoveredWidth)});
  auto& toggle =
      switches_.emplace_back(*this, controls::kq_checkbox::Args{.at = {kSwitchLeft, top},
                                                                .name = choice.caption,
                                                                .checked = options_[option],
                                                                .active_color = kSwitchedOn});
  toggle.Click = [this, option, &toggle, &box] {
    box.SetChecked(toggle.checked());
    options_.Store(option, toggle.checked());
  };
  box.Click = [this, option, &toggle, &box] {
    toggle.SetChecked(box.checked());
    options_.Store(option, box.checked());
  };
}

void SettingsView::AddSubOptions(std::initializer_list<Choice> choices, int top) {
  int left = kSubOptionsLeft + 240;
  for (const Choice& choice : choices) {
    auto& box = sub_options_.emplace_back(
        *this, ui::CheckBox::Args{.at = {left, top, kSubOptionWidth, kLineHeight},
                                  .text = choice.caption,
                                  .font = Trebuchet(8.25f),
                                  .checked = options_[choice.option]});
    box.Click = [this, option = choice.option, &box] { options_.Store(option, box.checked()); };
    left += kSubOptionStep;
  }
}

}  // namespace privacy
