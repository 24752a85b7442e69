#include "apps/cleaners/privacy/window/results_view.h"

#include "art/privacy.h"
#include "common/language.h"

namespace privacy {
namespace {

namespace art = art::privacy;
using common::Text;
using controls::current::rvbutton;

// Twips.
constexpr int kColumnWidth = 2415;
constexpr int kPagesLeft = 2400;
constexpr int kPagesWidth = kWindowWidth - kPagesLeft;
constexpr int kSummaryLeft = 3240;
constexpr int kFirstButtonTop = 1665;
constexpr int kButtonHeight = 600;
// Below the seven page buttons.
constexpr int kPageButtonsBottom = kFirstButtonTop + 7 * kButtonHeight;
constexpr int kWordGap = 90;
constexpr int kPageAreaTop = 2640 - kBannerHeight;

constexpr COLORREF kLightGray = ui::Rgb(0xE0E0E0);

struct Page {
  ui::Caption title;
  ui::Asset icon;
  std::vector<Source> sources = {};
  bool lists_addresses = false;
};

// The recycle bin, which has no list, comes last.
const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {L"Internet Explorer", art::kInternetExplorer, {Source::kInternetExplorer}},
      {L"Mozilla Firefox", art::kFirefox, {Source::kFirefox}},
      {L"Google Chrome", art::kChrome, {Source::kChrome}},
      {L"Opera", art::kOpera, {Source::kOpera}},
      {L"Windows", art::kWindows, {Source::kMediaPlayer, Source::kErrorReports}, true},
      {Text::RecentFiles, art::kRecentFiles, {Source::kRecentFiles}},
      {Text::RecycleBin, art::kRecycleBin}};
  return pages;
}

ui::Label::Args SummaryWords(COLORREF color, bool bold, const wchar_t* name) {
  return {.font = bold ? TrebuchetBold(9.75f) : Trebuchet(9.75f),
          .color = color,
          .middle = true,
          .overflow = ui::Overflow::kEllipsis,
          .name = name};
}

ui::Box BelowBanner(const ui::Container& parent) {
  const SIZE client = parent.client_size();
  return {0, kBannerHeight, ui::ToTwips(client.cx), ui::ToTwips(client.cy) - kBannerHeight};
}

}  // namespace

// The bottom bar keeps to the bottom of the client; the page area and the column's lower picture
// give up what the frame takes.
ResultsView::ResultsView(ui::Container& parent, Mode mode, const Findings& findings)
    : Panel(parent, {.at = BelowBanner(parent), .back = ui::kWhite}),
      findings_(findings),
      dark_buttons_(mode == Mode::kInteractive),
      bar_top_(ui::ToTwips(client_size().cy) - kBottomBarHeight),
      page_area_{2520, kPageAreaTop, 10455, bar_top_ - 90 - kPageAreaTop},
      column_(*this, {.at = {0, 0, kColumnWidth, bar_top_}, .fill = kLightGray}),
      column_top_(*this, {.at = {0, 0, kColumnWidth, kFirstButtonTop}, .picture = art::kColumnTop}),
      column_bottom_(*this,
                     {.at = {0, kPageButtonsBottom, kColumnWidth, bar_top_ - kPageButtonsBottom},
                      .picture = art::kColumnBottom}),
      strip_(*this, {.at = {kPagesLeft, 0, kPagesWidth, 840}, .fill = ui::kFooterGray}),
      verdict_(*this, {.at = {2550, 135, 540, 540}}),
      headline_(*this, {.at = {kSummaryLeft, 105, 9735, 315},
                        .text = Text::ProcessingPleaseWait,
                        .font = TrebuchetBold(9.75f),
                        .color = ui::kWarningOrange,
                        .middle = true,
                        .overflow = ui::Overflow::kShrink}),
      count_(*this, SummaryWords(ui::kAccent, true, L"count")),
      found_(*this, SummaryWords(ui::kMutedInk, false, L"found")),
      total_(*this, SummaryWords(ui::kErrorRed, true, L"total")),
      title_bar_(*this, {.at = {kPagesLeft, 825, 10695, 615}, .fill = ui::kInk}),
      page_icon_(*this, {.at = {2580, 885, 480, 480}}),
      page_title_(*this, {.at = {kSummaryLeft, 825, 9735, 615},
                          .font = ui::kHeadingFont,
                          .color = ui::kWhite,
                          .middle = true,
                          .name = L"page title"}),
      page_buttons_(MakePageButtons()),
      list_(*this, {.at = page_area_, .font = Trebuchet(8.25f), .columns = {{}}, .header = false}),
      recycle_bin_(*this, page_area_),
      footer_(*this, ui::ToPixels(kBottomBarHeight)),
      like_(*this, {.picture_at = {240, bar_top_ + 105, 390, 390},
                    .text_at = {720, bar_top_ + 165, 1500, 285},
                    .picture = art::kLike,
                    .font = TrebuchetBold(9.75f),
                    .color = ui::kAccentDark,
                    .auto_size = true}),
      clean_(*this, CommandButton({9360, bar_top_ + 120, 2400, 405}, Text::CleanAllNow, true)),
      ok_(*this, CommandButton({11880, bar_top_ + 120, 1095, 405}, Text::Ok)) {
  clean_.SetVisible(mode == Mode::kInteractive);
  clean_.SetEnabled(false);
  list_.CellText = [this](int row, int) {
    const int file = row - static_cast<int>(address_rows_.size());
    return file < 0 ? address_rows_[row] : file_rows_[file]->path();
  };
  like_.Click = [this] { LikeClick(); };
  clean_.Click = [this] { CleanClick(); };
  ok_.Click = [this] { OkClick(); };
  OpenPage(0);
}

std::deque<rvbutton> ResultsView::MakePageButtons() {
  using controls::current::Style;
  std::deque<rvbutton> buttons;
  for (const Page& page : Pages()) {
    const int index = static_cast<int>(buttons.size());
    buttons.emplace_back(
        *this,
        rvbutton::Args{.at = {50, kFirstButtonTop + index * kButtonHeight, 2295, kButtonHeight},
                       .text = L"  " + page.title,  // Clear of the picture.
                       .font = TrebuchetBold(9),
                       .back = dark_buttons_ ? kDarkGray : kLightGray,
                       .style = dark_buttons_ ? Style::kBlueGlow : Style::kBlueToolbar,
                       .color_scheme = controls::current::ColorScheme::kCustom,
                       .color_hover = ui::kInk,
                       .mode = controls::current::Mode::kOption,
                       .caption_align = controls::CaptionAlign::kLeft,
                       .picture = page.icon,
                       .picture_align = controls::PictureAlign::kLeftEdge});
    buttons.back().Click = [this, index] { OpenPage(index); };
  }
  return buttons;
}

void ResultsView::ShowFindings() {
  for (size_t page = 0; page < Pages().size(); ++page) {
    for (const Source source : Pages()[page].sources) {
      if (findings_[source].browser_missing) page_buttons_[page].SetEnabled(false);
    }
  }
  recycle_bin_.ShowContent(findings_.recycle_bin);
  ShowSummary();
  OpenPage(0);
  EnableCleaning(true);
}

void ResultsView::ShowSummary() {
  const bool at_risk = findings_.Count() > 0;
  verdict_.SetPicture(at_risk ? ui::Asset(art::kRisks) : ui::Asset(art::kNoRisks));
  headline_.SetText(Text::PrivacyRisksExist);
  headline_.SetVisible(at_risk);
  count_.SetText(std::to_wstring(findings_.Count()));
  found_.SetText(Text::PrivacyRisksFound);
  total_.SetText(findings_.TotalMegabytes() + L" MB");

  int left = kSummaryLeft;
  for (ui::Label* words : {&count_, &found_, &total_}) {
    const int width = ui::ToTwips(ui::MeasureText(words->text(), words->font()).cx) + kWordGap;
    words->SetBounds({left, at_risk ? 405 : 255, width, 315});
    left += width;
  }
}

void ResultsView::OpenPage(size_t index) {
  const Page& page = Pages()[index];
  for (size_t i = 0; i < page_buttons_.size(); ++i) {
    page_buttons_[i].SetValue(i == index);
    // A button that is down is light in either style.
    page_buttons_[i].SetForeColor(dark_buttons_ && i != index ? ui::kWhite : ui::kInk);
  }
  page_icon_.SetPicture(page.icon);
  page_title_.SetText(page.title);
  const bool has_list = !page.sources.empty();
  list_.SetVisible(has_list);
  recycle_bin_.SetVisible(!has_list);
  if (!has_list) return;

  list_page_ = index;
  list_.SetRowCount(0);
  address_rows_ = {};
  if (page.lists_addresses) address_rows_ = findings_.cached_addresses;
  file_rows_.clear();
  for (const Source source : page.sources) {
    for (const Trace& trace : findings_[source].traces) file_rows_.push_back(&trace);
  }
  list_.SetRowCount(address_rows_.size() + file_rows_.size());
}

}  // namespace privacy
