// The main window of extmapper. It stays hidden behind the splash window until its list is full.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/file-types/verb_editor.h"
#include "common/file_icons.h"
#include "common/suite.h"

namespace file_types {

class MainWindow : public ui::Form {
 public:
  MainWindow();

 private:
  static constexpr ui::Box kPage = ui::Px(0, ui::kHeaderHeight, 760, 500);

  struct Row {
    std::wstring extension;
    std::optional<common::ShellFileType> shell = {};  // Asked for when the row is first drawn.
  };

  void Load();
  const common::ShellFileType& ShellTypeOf(int row);
  std::optional<FileType> SelectedType() const;
  void ShowDetails();
  void OpenEditor();
  void CloseEditor();
  void Backup();
  // The file that was written: empty after a failure, and nothing when the user cancels.
  std::optional<std::wstring> BackUpKey(const std::wstring& key);

  std::vector<Row> rows_;
  std::unique_ptr<BackupWindow> backup_window_;

  ui::HeaderBand header_{
      *this,
      {.title = Text::ExtmapperTitle, .subtitle = Text::ExtmapperDescription, .reserved = 140}};
  ui::Label product_{*this,
                     {.at = ui::Px(604, 0, 140, ui::kHeaderHeight),
                      .text = common::kSuiteName,
                      .font = ui::kHeadingFont,
                      .color = ui::kWhite,
                      .align = ui::Align::kRight,
                      .middle = true}};
  ui::Panel page_{*this, {.at = kPage, .back = ui::kWhite}};
  // Places the buttons along the bottom. The design has no footer band, so it stays hidden.
  ui::Footer footer_{page_};
  ui::ListView list_{page_,
                     {.at = ui::Px(16, 16, 728, 252),
                      .columns = {{Text::FileTypeName, ui::ToTwips(146)}, {Text::Information}},
                      .tooltip = Text::RightClickForMore}};
  ui::Shape card_{page_,
                  {.at = ui::Px(16, 280, 728, 156),
                   .fill = ui::kAccentPale,
                   .border = ui::kRuleGray,
                   .radius = 6}};
  ui::Picture large_icon_{page_, {.at = ui::Px(44, 320, 32, 32)}};
  ui::Picture small_icon_{page_, {.at = ui::Px(52, 372, 16, 16)}};
  std::deque<ui::Label> captions_;
  std::deque<ui::Edit> values_;
  Button exit_{page_, {.at = footer_.ButtonAt(104), .text = Text::Exit}};
  Button edit_{page_, {.at = footer_.ButtonAt(0), .text = Text::Edit, .primary = true}};
  VerbEditor editor_{*this, kPage};
};

}  // namespace file_types
