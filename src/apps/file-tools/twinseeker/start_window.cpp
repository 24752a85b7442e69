#include "apps/file-tools/twinseeker/start_window.h"

#include "apps/file-tools/widgets/size_limit_row.h"
#include "common/language.h"
#include "ui/background_drag.h"
#include "win/text.h"

namespace file_tools {
namespace {

using common::Text;
using ui::kMargin;
using ui::Px;

// Pixels.
constexpr int kWidth = 680;
constexpr int kBandHeight = ToolBand::kHeight;
constexpr int kPageHeight = 412;
constexpr int kButtonTop = 360;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kTypesInRow = 3;
constexpr int kTypeWidth = kInnerWidth / kTypesInRow;
constexpr ui::Box kPage = Px(0, kBandHeight, kWidth, kPageHeight);
// The file tools' buttons are 1575 x 540 twips.
constexpr ui::Box kButtonAt(int from_right) {
  return {ui::ToTwips(kWidth - kMargin) - (from_right + 1) * 1575 - from_right * 120,
          ui::ToTwips(kButtonTop), 1575, 540};
}

ui::Label::Args Title(int top, Text text) {
  return {.at = Px(kMargin, top, kInnerWidth, 24),
          .text = text,
          .font = ui::kHeadingFont,
          .color = ui::kAccent};
}

ui::Label::Args Line(int top, Text text) {
  return {.at = Px(kMargin, top, kInnerWidth, 18), .text = text};
}

}  // namespace

FileTypesPage::TypeChoice::TypeChoice(ui::Container& parent, POINT corner, const FileType& type)
    : type(type),
      tick(parent, {.at = Px(corner.x, corner.y, kTypeWidth - 8, 22),
                    .text = type.name,
                    .checked = true,
                    .tooltip = win::Replace(type.extensions, L";", L" ")}) {}

FileTypesPage::FileTypesPage(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      types_title_(*this, Title(16, Text::FilesTypes)),
      types_prompt_(*this, Line(44, Text::SelectDuplicateTypes)),
      types_(MakeTypeChoices()),
      sizes_title_(*this, Title(164, Text::FilesSizes)),
      sizes_prompt_(*this, Line(192, Text::SelectSizesToIgnore)),
      ignore_small_(*this, {.at = Px(kMargin, 222, kTypeWidth, 22),
                            .text = Text::IgnoreSmallerFiles,
                            .checked = true}),
      minimum_(*this, {.at = Px(kMargin + kTypeWidth, 222, 72, 22), .digits_only = true}),
      minimum_arrows_(minimum_, {.max = 1000, .value = 1}),
      unit_(*this,
            {.at = Px(kMargin + kTypeWidth + 80, 222, 40, 22), .text = L"MB", .middle = true}),
      note_(*this, {.at = Px(kMargin, 258, kInnerWidth, 36),
                    .text = Text::IgnoreSmallerFilesNote,
                    .color = ui::kMutedInk}),
      back_(*this, kButtonAt(1), Text::Back),
      next_(*this, kButtonAt(0), Text::Next, ui::kAccent) {
  minimum_.Change = [this] { TakeMinimum(); };
}

std::deque<FileTypesPage::TypeChoice> FileTypesPage::MakeTypeChoices() {
  std::deque<TypeChoice> choices;
  for (int i = 0; i < std::ssize(kFileTypes); ++i) {
    const POINT corner{kMargin + i % kTypesInRow * kTypeWidth, 80 + i / kTypesInRow * 32};
    choices.emplace_back(*this, corner, kFileTypes[i]);
  }
  return choices;
}

void FileTypesPage::TakeMinimum() {
  ZeroIfEmpty(minimum_);
  const std::optional<int64_t> number = win::ParseInt(minimum_.text());
  if (number && *number >= 0 && *number <= INT16_MAX) minimum_mebibytes_ = *number;
}

Query FileTypesPage::query() const {
  std::wstring extensions;
  for (const TypeChoice& choice : types_) {
    if (choice.tick.checked()) extensions.append(choice.type.extensions).push_back(L';');
  }
  const uint64_t minimum = ignore_small_.checked() ? minimum_mebibytes_ * kMebibyte : 0;
  return {Tool::kTwinseeker, SplitPatterns(extensions), {.min = minimum}};
}

StartWindow::StartWindow()
    : Form({.caption = Text::TwinseekerWindowTitle,
            .size = Px(kWidth, kBandHeight + kPageHeight),
            .back = ui::Rgb(0xF9F9F9),
            .opacity = 240}),
      band_(*this, Text::TwinseekerWindowTitle, CloseMark::kWidth),
      exit_(*this, kBandHeight, ui::kInk),
      locations_page_(*this, {.at = kPage, .back = ui::kWhite}),
      locations_title_(locations_page_, Title(16, Text::FilesLocations)),
      description_(locations_page_, Line(44, Text::TwinseekerDescription)),
      locations_(locations_page_, {.at = Px(kMargin, 70, kInnerWidth, 234),
                                   .style = LocationList::Style::kDetailed}),
      add_folder_(locations_page_, {ui::ToTwips(kMargin), ui::ToTwips(kButtonTop), 1575, 540},
                  Text::AddFolder),
      next_(locations_page_, kButtonAt(0), Text::Next, ui::kAccent, {.enabled = false}),
      types_page_(*this, kPage) {
  SetDefault(next_);
  locations_.TicksChanged = [this] { next_.SetEnabled(!locations_.TickedPaths().empty()); };
  add_folder_.Click = [this] { locations_.BrowseForFolder(Text::SelectFolder); };
  // Closed without its last Next, the window ends the program.
  exit_.Click = [this] { Close(); };
  next_.Click = [this] { ShowTypesPage(true); };
  types_page_.back().Click = [this] { ShowTypesPage(false); };
  types_page_.next().Click = [this] {
    accepted_ = true;
    Close();
  };
  ui::DragByBackground(*this);
}

void StartWindow::ShowTypesPage(bool show) {
  FlatButton& next = show ? types_page_.next() : next_;
  next.Focus();
  SetDefault(next);
  locations_page_.SetVisible(!show);
  types_page_.SetVisible(show);
}

}  // namespace file_tools
