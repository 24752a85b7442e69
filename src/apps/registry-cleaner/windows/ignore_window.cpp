#include "apps/registry-cleaner/windows/ignore_window.h"

#include "apps/registry-cleaner/windows/style.h"
#include "controls/push_button.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/list_columns.h"
#include "ui/menu_bar.h"
#include "win/exists.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

using Kind = IgnoreList::Kind;

constexpr Text kKindTexts[] = {Text::SubKey, Text::ValueName, Text::ValueData};

class IgnoreWindow : public ui::Form {
 public:
  explicit IgnoreWindow(Session& session)
      : Form({.caption = Text::RegistryValuesToIgnore, .size = Px(560, 408)}), session_(session) {
    if (win::Exists(IgnoreListFile())) {
      // A file that cannot be read now must not drop what the list protects.
      if (auto read = IgnoreList::Read(IgnoreListFile())) session_.ignored = std::move(*read);
      rows_ = session_.ignored.entries();
    }
    list_.CellText = [this](int row, int column) {
      return column == 0 ? TextOf(kKindTexts[static_cast<int>(rows_[row].kind)]) : rows_[row].text;
    };
    list_.CellLook = [](int, int column) {
      return ui::ListView::RowLook{column == 0 ? kBlue : CLR_DEFAULT};
    };
    text_.Change = [this] {
      if (add_.enabled() != !Typed().empty()) ShowCommands();
    };
    add_.Click = [this] { AddIgnoreEntry(); };
    remove_.Click = [this] { RemoveSelectedEntries(); };
    apply_.Click = [this] { SaveIgnoreList(); };
    SetDefault(add_);
    ShowCommands();
    ShowRows();
    text_.Focus();
  }

 private:
  std::wstring Typed() const { return win::Trim(text_.text()); }

  void ShowCommands() {
    add_.SetEnabled(!Typed().empty());
    bar_.Set({{.text = Text::File,
               .children = {{Text::Add, [this] { AddIgnoreEntry(); }, add_.enabled()},
                            ui::kSeparator,
                            {Text::Remove, [this] { RemoveSelectedEntries(); }},
                            ui::kSeparator,
                            {Text::Close, [this] { Close(); }}}}});
  }

  void ShowRows() {
    list_.SetRowCount(rows_.size());
    if (!rows_.empty()) ui::SizeListViewColumns(list_);
  }

  void AddIgnoreEntry() {
    const Kind kind = sub_key_.checked()      ? Kind::kSubKey
                      : value_name_.checked() ? Kind::kValueName
                                              : Kind::kValueData;
    rows_.push_back({kind, Typed()});
    ShowRows();
    list_.EnsureVisible(list_.row_count() - 1);
    text_.Focus();
    text_.SetText({});
  }

  void RemoveSelectedEntries() {
    std::vector<int> selection = list_.selection();
    list_.Select(-1);
    for (; !selection.empty(); selection.pop_back()) rows_.erase(rows_.begin() + selection.back());
    ShowRows();
  }

  void SaveIgnoreList() {
    session_.ignored = IgnoreList(rows_);
    if (const win::Status status = session_.ignored.Save(IgnoreListFile()); !status) {
      ui::ShowError(this, status.Text());
    }
  }

  Session& session_;
  std::vector<IgnoreList::Entry> rows_;

  ui::MenuBar bar_{*this};
  ui::Label info_{*this, {.at = Px(16, 12, 528, 30), .text = Text::IgnoreListExplanation}};
  ui::ListView list_{*this,
                     {.at = Px(16, 50, 528, 208),
                      .columns = {{Text::Type, 1500}, {Text::Value}},
                      .multi_select = true}};
  ui::OptionButton sub_key_{*this,
                            {.at = Px(16, 268, 120, 20), .text = Text::SubKey, .checked = true}};
  ui::OptionButton value_name_{*this, {.at = Px(144, 268, 120, 20), .text = Text::ValueName}};
  ui::OptionButton value_data_{*this, {.at = Px(272, 268, 120, 20), .text = Text::ValueData}};
  ui::Label prompt_{*this,
                    {.at = Px(16, 300, 336, 16), .text = TextOf(Text::StringToIgnore) + L":"}};
  ui::Edit text_{*this, {.at = Px(16, 320, 336, 22)}};
  controls::PushButton add_{*this, {.at = Px(360, 317, 88, 28), .text = Text::Add}};
  controls::PushButton remove_{*this, {.at = Px(456, 317, 88, 28), .text = Text::Remove}};
  controls::PushButton apply_{
      *this,
      {.at = Px(16, 360, 528, 32), .text = Text::Apply, .font = ui::kBoldFont, .primary = true}};
};

}  // namespace

void ShowIgnoreList(const ui::Form* owner, Session& session) {
  Present<IgnoreWindow>(owner, session);
}

}  // namespace registry_cleaner
