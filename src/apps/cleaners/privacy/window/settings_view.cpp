#include "apps/cleaners/privacy/window/settings_view.h"

#include "art/privacy.h"

namespace privacy {
namespace {

using common::Text;

// Twips.
constexpr int kLeft = 840;
constexpr int kRowsWidth = kWindowWidth - 2 * kLeft;
constexpr int kFirstRow = 1320;
constexpr int kRowHeight = 480;
constexpr int kCaptionLeft = 1380;
constexpr int kSubOptionsLeft = 3720;
constexpr int kSubOptionWidth = 1410;

constexpr COLORREF kSwitchedOn = 1234465;

}  // namespace

SettingsView::SettingsView(ui::Container& parent, Options& options)
    : Panel(parent, {.at = {0, kBannerHeight, kWindowWidth, kViewHeight},
                     .back = ui::kWhite,
                     .visible = false}),
      options_(options),
      icon_(*this, {.at = {kLeft, 420, 600, 600}, .picture = art::privacy::kSettings}),
      title_(*this, {.at = {kLeft + 780, 420, kRowsWidth - 780, 600},
                     .text = Text::TracewipeSettingTitle,
                     .font = ui::kTitleFont,
                     .color = ui::kAccent,
                     .middle = true}) {
  using enum Option;
  const Choice categories[] = {{kInternetExplorer, L"Internet Explorer"},
                               {kFirefox, L"Mozilla Firefox"},
                               {kChrome, L"Google Chrome"},
                               {kOpera, L"Opera"},
                               {kWindows, L"Windows"},
                               {kRecentFiles, Text::RecentFiles},
                               {kPaint, L"Microsoft Paint"},
                               {kCommonDialogs, Text::CommonDialogHistory},
                               {kRegistryEditor, Text::RegistryLastAccessedKey},
                               {kMediaPlayer, L"Windows Media Player"},
                               {kErrorReports, Text::WindowsErrorReporting},
                               {kRecycleBin, Text::EmptyRecycleBin}};
  int top = kFirstRow;
  for (const Choice& category : categories) {
    AddCategory(category, top);
    if (category.option == kFirefox) {
      AddSubOptions({{kFirefoxIcons, Text::Icons},
                     {kFirefoxThumbnails, Text::Thumbnails},
                     {kFirefoxCookies, L"Cookies"},
                     {kFirefoxDownloads, Text::Downloads},
                     {kFirefoxCache, Text::Cache},
                     {kFirefoxSearch, Text::Search}},
                    top);
    } else if (category.option == kOpera) {
      AddSubOptions({{kOperaIcons, Text::Icons},
                     {kOperaHistory, Text::History},
                     {kOperaThumbnails, Text::Thumbnails},
                     {kOperaDownloads, Text::Downloads},
                     {kOperaCache, Text::Cache},
                     {kOperaSearch, Text::Search}},
                    top);
    }
    top += kRowHeight;
  }
  ok_.emplace(*this, controls::PushButton::Args{
                         .at = footer_.ButtonAt(0), .text = Text::Ok, .primary = true});
  ok_->Click = [this] { Done(); };
}

void SettingsView::Open() {
  SetVisible(true);
  ok_->Focus();
}

void SettingsView::AddCategory(const Choice& choice, int top) {
  const Option option = choice.option;
  const bool shares_row = option == Option::kFirefox || option == Option::kOpera;
  rules_.emplace_back(*this,
                      ui::Shape::Args{.at = {kLeft, top, kRowsWidth, 15}, .fill = ui::kRuleGray});
  auto& toggle =
      switches_.emplace_back(*this, controls::kq_checkbox::Args{.at = {kLeft, top + 135},
                                                                .name = choice.caption,
                                                                .checked = options_[option],
                                                                .active_color = kSwitchedOn});
  auto& caption = captions_.emplace_back(
      *this,
      ui::Label::Args{.at = {kCaptionLeft, top + 15,
                             shares_row ? kSubOptionsLeft - kCaptionLeft : 6000, kRowHeight - 15},
                      .text = choice.caption,
                      .font = Trebuchet(9.75f),
                      .middle = true,
                      .overflow = ui::Overflow::kShrink});
  toggle.Click = [this, option, &toggle] { options_.Store(option, toggle.checked()); };
  caption.Click = [&toggle] { toggle.Activate(); };
}

void SettingsView::AddSubOptions(std::initializer_list<Choice> choices, int top) {
  int left = kSubOptionsLeft;
  for (const Choice& choice : choices) {
    auto& box = sub_options_.emplace_back(
        *this, ui::CheckBox::Args{.at = {left, top + 120, kSubOptionWidth, 255},
                                  .text = choice.caption,
                                  .font = Trebuchet(8.25f),
                                  .checked = options_[choice.option]});
    box.Click = [this, option = choice.option, &box] { options_.Store(option, box.checked()); };
    left += kSubOptionWidth;
  }
}

}  // namespace privacy
