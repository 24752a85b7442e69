#include "apps/cleaners/pages/settings_page.h"

#include "art/cleaners.h"
#include "common/settings.h"
#include "ui/look.h"
#include "win/text.h"

namespace cleaners {
namespace {

using common::Text;
using ui::kButtonHeight;
using ui::kGap;
using ui::Px;

// "1" or "0".
constexpr common::Setting kAddZeroSizeFiles = {L"Quorvanex", L"PC Vorlen 2013", L"junkwipe"};

constexpr int kTabsHeight = 26;
constexpr int kInset = 12;
constexpr int kBroomSize = 32;
constexpr int kButtonWidth = 96;
constexpr int kTitleHeight = 24;
constexpr int kBoxHeight = 20;

int WidthOf(const ui::Container& container) { return container.client_size().cx; }
int HeightOf(const ui::Container& container) { return container.client_size().cy; }

ui::Label::Args Title(const ui::Container& tab, const ui::Caption& text) {
  return {.at = Px(0, 0, WidthOf(tab), kTitleHeight),
          .text = text,
          .font = ui::kBoldFont,
          .color = ui::kAccentDark,
          .middle = true,
          .mnemonic = true};
}

// The junk cleaner's add and remove buttons are older push buttons; the shortcut cleaner has skin
// buttons on all its option pages.
ButtonKind ListButtons(const OptionLists& options) {
  return options.cleaner() == Cleaner::kJunk ? ButtonKind::kOlder : ButtonKind::kSkin;
}

}  // namespace

ListTab::ListTab(ui::Container& parent, ui::Box at, const ui::Caption& title,
                 const ui::Caption& remove_caption, StoredList& list, ButtonKind buttons)
    : Panel(parent, {.at = at, .back = ui::kWhite}),
      list_(list),
      title_(*this, Title(*this, title)),
      entry_(*this,
             {.at = Px(0, 30, WidthOf(*this) - kButtonWidth - kGap, 24), .font = ui::kLeadFont}),
      add_(MakeButton(*this, buttons,
                      {.at = Px(WidthOf(*this) - kButtonWidth, 28, kButtonWidth, kButtonHeight),
                       .name = L"Add",
                       .look = SkinLook(),
                       .picture = art::cleaners::kAdd,
                       .tooltip = L"Add"})),
      entries_(*this, {.at = Px(0, 64, WidthOf(*this) - kButtonWidth - kGap, HeightOf(*this) - 64),
                       .font = ui::kLeadFont}),
      remove_(MakeButton(*this, buttons,
                         {.at = Px(WidthOf(*this) - kButtonWidth, 64, kButtonWidth, kButtonHeight),
                          .text = remove_caption,
                          .look = SkinLook()})) {
  add_->Click = [this] { Add(); };
  remove_->Click = [this] { Remove(); };
  entry_.KeyPress = [this](ui::Key& key) {
    key.handled = key.code == VK_RETURN;
    if (key.handled) Add();
  };
}

void ListTab::Add() {
  if (entry_.text().empty()) return;
  list_.Add(entry_.text());
  entry_.SetText({});
  Update();
}

void ListTab::Remove() {
  if (entries_.selected() < 0) return;
  list_.Remove(entries_.selected());
  Update();
}

SettingsPage::SettingsPage(ui::Container& parent, ui::Box at, OptionLists& options)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}),
      options_(options),
      images_(kBroomSize, {art::cleaners::kBroom}),
      tabs_(*this,
            {.at = Px(0, 0, WidthOf(*this), HeightOf(*this) - kGap - kButtonHeight),
             .tabs = {Text::FileType, Text::CustomTypes, Text::Exceptions, Text::OtherOptions}}),
      types_tab_(*this, {.at = TabArea(), .back = ui::kWhite}),
      types_title_(types_tab_, Title(types_tab_, Text::FileTypeInstruction)),
      all_(types_tab_, {.at = Px(4, 26, 160, kBoxHeight), .text = Text::All, .checked = true}),
      catalogue_(types_tab_,
                 {.at = Px(0, 50, WidthOf(types_tab_), HeightOf(types_tab_) - 56 - kBoxHeight),
                  .columns = {{Text::PatternFileName, ui::ToTwips(220)}, {Text::PatternType}},
                  .check_boxes = true}),
      zero_size_(types_tab_, {.at = Px(4, HeightOf(types_tab_) - kBoxHeight, 320, kBoxHeight),
                              .text = Text::AddZeroSizeFiles,
                              .checked = win::LeadingInt(kAddZeroSizeFiles.Read()) == 1}),
      tick_all_(types_tab_,
                {.at = Px(0, HeightOf(types_tab_) - kButtonHeight, kButtonWidth, kButtonHeight),
                 .text = Text::All,
                 .look = SkinLook()}),
      untick_all_(types_tab_, {.at = Px(kButtonWidth + kGap, HeightOf(types_tab_) - kButtonHeight,
                                        kButtonWidth, kButtonHeight),
                               .text = Text::All,
                               .look = SkinLook()}),
      // Only the second Remove takes its caption from the language.
      patterns_tab_(*this, TabArea(), Text::CustomTypesInstruction, L"Remove",
                    options.user_patterns, ListButtons(options)),
      exceptions_tab_(*this, TabArea(), Text::ExceptionsInstruction, Text::Remove,
                      options.exceptions, ListButtons(options)),
      other_tab_(*this, {.at = TabArea(), .back = ui::kWhite}),
      other_title_(other_tab_, Title(other_tab_, Text::DeletingOptions)),
      deleting_(other_tab_, {.at = Px(0, kTitleHeight + 4, WidthOf(other_tab_), 132),
                             .text = Text::DeletingOptions}),
      recycle_(
          deleting_,
          {.at = Px(16, 30, 400, kBoxHeight), .text = Text::DeleteToRecycleBin, .checked = true}),
      permanent_(deleting_,
                 {.at = Px(16, 56, 400, kBoxHeight), .text = Text::PermanentlyDeleteFiles}),
      confirm_(deleting_, {.at = Px(16, 94, 400, kBoxHeight), .text = Text::ConfirmBeforeRemoving}),
      ok_(*this, {.at = Px(WidthOf(*this) - kButtonWidth, HeightOf(*this) - kButtonHeight,
                           kButtonWidth, kButtonHeight),
                  .text = Text::CleanerOk,
                  .look = SkinLook()}) {
  SetUpCatalogue();
  const bool junk = options.cleaner() == Cleaner::kJunk;
  all_.SetVisible(junk);
  zero_size_.SetVisible(junk);
  tick_all_.SetVisible(!junk);
  untick_all_.SetVisible(!junk);
  // The shortcut cleaner's last tab has no title line over its frame.
  other_title_.SetVisible(junk);
  if (!junk) {
    catalogue_.SetBounds(
        Px(0, 26, WidthOf(types_tab_), HeightOf(types_tab_) - 26 - kGap - kButtonHeight));
    deleting_.SetBounds(Px(0, 4, WidthOf(other_tab_), 132));
  }
  // The tabs' own frame lies behind their content.
  SetWindowPos(tabs_.hwnd(), other_tab_.hwnd(), 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  zero_size_.Click = [this] { kAddZeroSizeFiles.Write(zero_size_.checked() ? L"1" : L"0"); };
  tabs_.SelectionChanged = [this] { ShowTab(); };
  ShowTab();
}

void SettingsPage::Update() {
  catalogue_.Invalidate();
  patterns_tab_.Update();
  exceptions_tab_.Update();
}

ui::Box SettingsPage::TabArea() const {
  constexpr int kTop = kTabsHeight + kGap;
  return Px(kInset, kTop, WidthOf(*this) - 2 * kInset, tabs_.pixel_bounds().bottom - kTop - kInset);
}

void SettingsPage::SetUpCatalogue() {
  catalogue_.SetImages(images_.get());
  catalogue_.RowImage = [](int) { return 0; };
  catalogue_.CellText = [](int row, int column) {
    const JunkType& type = kCatalogue[row];
    return column == 0 ? std::wstring(type.pattern) : TextOf(type.description);
  };
  catalogue_.RowChecked = [this](int row) { return options_.ticked(row); };
  catalogue_.RowToggled = [this](int row) { options_.Tick(row, !options_.ticked(row)); };
  catalogue_.SetRowCount(options_.rows());
  const auto tick_all = [this](bool ticked) {
    options_.TickAll(ticked);
    catalogue_.Invalidate();
  };
  all_.Click = [this, tick_all] { tick_all(all_.checked()); };
  tick_all_.Click = [tick_all] { tick_all(true); };
  untick_all_.Click = [tick_all] { tick_all(false); };
}

void SettingsPage::ShowTab() {
  ui::Panel* const tabs[] = {&types_tab_, &patterns_tab_, &exceptions_tab_, &other_tab_};
  for (int i = 0; i < std::ssize(tabs); ++i) tabs[i]->SetVisible(i == tabs_.selected());
}

}  // namespace cleaners
