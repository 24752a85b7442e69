// A window with one of everything that the driver handles. Its label says what last happened.

#include <windows.h>

#include <ole2.h>

#include "ui/app.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/form.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "ui/list_view.h"
#include "ui/menu.h"
#include "ui/tree_view.h"
#include "win/format.h"

namespace {

using ui::Px;

// Handlers set in the constructor turn each event into a text for the label; the list's check mark
// is the only state kept here besides the controls' own.
class Playground : public ui::Form {
 public:
  Playground() : Form({.caption = L"Playground", .size = Px(600, 400)}) {
    link_.Click = [this] { Say(L"link"); };
    link_.DoubleClick = [this] { Say(L"link twice"); };
    link_.MouseEnter = [this] { Say(L"hover"); };
    // The label changes only once the question is answered, since the answer is what it shows.
    ask_.Click = [this] { Say(ui::AskYesNo(this, L"Sure?") ? L"yes" : L"no"); };
    // A cancelled dialog gives no path, and the label then says "nothing"; the same holds for
    // saving and for folders.
    open_.Click = [this] { Say(ui::ChooseFileToOpen(this).value_or(L"nothing")); };
    save_.Click = [this] { Say(ui::ChooseFileToSave(this).value_or(L"nothing")); };
    folder_.Click = [this] { Say(ui::ChooseFolder(this).value_or(L"nothing")); };
    edit_.KeyDown = [this](ui::Key& key) { Say(win::Format(L"key {} {}", key.code, key.shift)); };
    combo_.SelectionChanged = [this] { Say(combo_.selected_text()); };
    box_.SelectionChanged = [this] { Say(box_.selected_text()); };
    tree_.SelectionChanged = [this] { Say(L"node"); };
    // The inner call runs first and gives the parent for the leaf, so root is row 0 and leaf row
    // 1.
    tree_.Add({.text = L"leaf", .parent = tree_.Add({.text = L"root"})});

    // Cells are made up on request, not stored: row 70, column 1 reads "70:1".
    list_.CellText = [](int row, int column) { return win::Format(L"{}:{}", row, column); };
    list_.RowChecked = [this](int row) { return row == checked_; };
    // At most one row is checked: toggling 3 sets it, toggling 5 next moves the mark there, and
    // toggling 5 again leaves none.
    list_.RowToggled = [this](int row) { checked_ = row == checked_ ? -1 : row; };
    list_.RowActivated = [this](int row) { Say(win::Format(L"open {}", row)); };
    list_.ColumnClick = [this](int column) { Say(win::Format(L"sort {}", column)); };
    list_.SelectionChanged = [this] { Say(win::Format(L"{} chosen", list_.selection().size())); };
    list_.ContextMenu = [this](POINT at) {
      ui::ShowMenu(*this,
                   {{.text = L"&Off", .enabled = false},
                    {.text = L"More", .children = {{L"Deep", [this] { Say(L"deep"); }}}}},
                   at);
    };
    // Rows count from 0, so the last one is 99.
    list_.SetRowCount(100);
  }

 private:
  void Say(const std::wstring& what) { said_.SetText(what); }

  // -1 stands for no checked row, as no row has that number.
  int checked_ = -1;
  // Its text keeps changing, so the driver finds it by this fixed name.
  ui::Label said_{*this, {.at = Px(8, 376, 580, 20), .name = L"said"}};
  // Has to stay above the link, which takes it as its parent while being built.
  ui::Panel panel_{*this, {.at = Px(8, 8, 120, 24)}};
  ui::Label link_{panel_, {.at = Px(4, 4, 100, 20), .text = L"A link"}};
  ui::Button ask_{*this, {.at = Px(140, 8, 80, 24), .text = L"&Ask"}};
  ui::Button open_{*this, {.at = Px(230, 8, 80, 24), .text = L"Open"}};
  ui::Button save_{*this, {.at = Px(320, 8, 80, 24), .text = L"Save"}};
  ui::Button folder_{*this, {.at = Px(410, 8, 80, 24), .text = L"Folder"}};
  ui::CheckBox check_{*this, {.at = Px(500, 8, 80, 24), .text = L"Check"}};
  // The test expects only the typed text afterwards, so typing has to replace this one.
  ui::Edit edit_{*this, {.at = Px(8, 40, 200, 22), .text = L"old"}};
  ui::ComboBox combo_{*this, {.at = Px(220, 40, 120, 22), .items = {L"red", L"green"}}};
  ui::DatePicker date_{*this, {.at = Px(350, 40, 120, 22)}};
  ui::ListBox box_{*this, {.at = Px(8, 72, 120, 100), .items = {L"one", L"two"}}};
  ui::TreeView tree_{*this, {.at = Px(8, 180, 120, 100)}};
  ui::ListView list_{*this,
                     {.at = Px(140, 72, 440, 280),
                      .columns = {{L"A"}, {L"B"}},
                      .check_boxes = true,
                      .multi_select = true}};
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
  // Has to come before the window is made: it sets up COM on this thread, which the shell's file
  // dialogs need.
  OleInitialize(nullptr);
  Playground playground;
  return ui::Run(playground);
}
