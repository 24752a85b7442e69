#include "apps/file-tools/twinseeker/start_window.h"

#include "apps/file-tools/widgets/size_limit_row.h"
#include "art/file-tools.h"
#include "art/tools.h"
#include "common/language.h"
#include "controls/hover_caption.h"
#include "win/text.h"

namespace file_tools {
namespace {

using common::Text;
using ui::kMargin;
using ui::Px;

// Pixels.
constexpr int kWidth = 680;
constexpr int kPageHeight = 356;
constexpr int kInnerWidth = kWidth - 2 * kMargin;
constexpr int kTypesInRow = 3;
constexpr int kTypeWidth = kInnerWidth / kTypesInRow;
constexpr ui::Box kPage = Px(0, ui::kHeaderHeight, kWidth, kPageHeight);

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

FileTypesPage::TypeChoice::TypeChoice(ui::Container& parent, POINT corner, const FileType& type,
                                      ui::Asset picture)
    : type(type),
      icon(parent, {.at = Px(corner.x, corner.y, 32, 32), .picture = picture}),
      tick(parent, {.at = Px(corner.x + 42, corner.y + 5, kTypeWidth - 50, 22),
                    .text = type.name,
                    .checked = true,
                    .tooltip = win::Replace(type.extensions, L";", L" ")}) {}

FileTypesPage::FileTypesPage(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      types_title_(*this, Title(16, Text::FilesTypes)),
      types_prompt_(*this, Line(44, Text::SelectDuplicateTypes)),
      types_(MakeTypeChoices()),
      sizes_title_(*this, Title(200, Text::FilesSizes)),
      sizes_prompt_(*this, Line(228, Text::SelectSizesToIgnore)),
      ignore_small_(*this, {.at = Px(kMargin, 258, kTypeWidth, 22),
                            .text = Text::IgnoreSmallerFiles,
                            .checked = true}),
      minimum_(*this, {.at = Px(kMargin + kTypeWidth, 258, 72, 22), .digits_only = true}),
      minimum_arrows_(minimum_, {.max = 1000, .value = 1}),
      unit_(*this,
            {.at = Px(kMargin + kTypeWidth + 80, 258, 40, 22), .text = L"MB", .middle = true}),
      note_(*this, {.at = Px(kMargin, 294, kInnerWidth, 36),
                    .text = Text::IgnoreSmallerFilesNote,
                    .color = ui::kMutedInk}) {
  minimum_.Change = [this] { TakeMinimum(); };
}

std::deque<FileTypesPage::TypeChoice> FileTypesPage::MakeTypeChoices() {
  namespace art = art::file_tools;
  const ui::Asset pictures[std::size(kFileTypes)] = {
      art::kImages, art::kAudio, art::kVideo, art::kArchives, art::kApplications, art::kDocuments};
  std::deque<TypeChoice> choices;
  for (int i = 0; i < std::ssize(kFileTypes); ++i) {
    const POINT corner{kMargin + i % kTypesInRow * kTypeWidth, 76 + i / kTypesInRow * 52};
    choices.emplace_back(*this, corner, kFileTypes[i], pictures[i]);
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
            .size = Px(kWidth, ui::kHeaderHeight + kPageHeight + ui::kFooterHeight),
            .opacity = 240}),
      header_(*this, {.icon = art::tools::kTwinseeker,
                      .title = Text::TwinseekerWindowTitle,
                      .subtitle = Text::TwinseekerTitle}),
      footer_(*this),
      locations_page_(*this, {.at = kPage, .back = ui::kWhite}),
      locations_title_(locations_page_, Title(16, Text::FilesLocations)),
      description_(locations_page_, Line(44, Text::TwinseekerDescription)),
      locations_(locations_page_, {.at = Px(kMargin, 70, kInnerWidth, 234),
                                   .style = LocationList::Style::kDetailed}),
      add_folder_(locations_page_,
                  {.at = Px(kMargin, 312, 120, ui::kButtonHeight), .text = Text::AddFolder}),
      types_page_(*this, kPage),
      back_(*this, {.at = footer_.ButtonAt(104), .text = Text::Back, .visible = false}),
      next_(*this,
            {.at = footer_.ButtonAt(0), .text = Text::Next, .primary = true, .enabled = false}) {
  controls::DarkenCaptionOnHover(next_);
  SetDefault(next_);
  locations_.TicksChanged = [this] { next_.SetEnabled(!locations_.TickedPaths().empty()); };
  add_folder_.Click = [this] { locations_.BrowseForFolder(Text::SelectFolder); };
  back_.Click = [this] { ShowTypesPage(false); };
  next_.Click = [this] { Next(); };
}

void StartWindow::ShowTypesPage(bool show) {
  next_.Focus();
  locations_page_.SetVisible(!show);
  types_page_.SetVisible(show);
  back_.SetVisible(show);
}

void StartWindow::Next() {
  if (!types_page_.visible()) return ShowTypesPage(true);
  accepted_ = true;
  Close();
}

}  // namespace file_tools
