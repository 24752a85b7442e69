// A window with one of everything. Each event is written into the status label.
#include <windows.h>

#include <set>

#include "art/tools.h"
#include "ui/app.h"
#include "ui/buttons.h"
#include "ui/form.h"
#include "ui/image_list.h"
#include "ui/inputs.h"
#include "ui/list_view.h"
#include "ui/look.h"
#include "ui/menu.h"
#include "ui/shape.h"
#include "ui/tree_view.h"

namespace {

using ui::Px;

class Question : public ui::Form {
 public:
  Question() : Form({.caption = L"Question", .size = Px(240, 80), .border = ui::Border::kDialog}) {
    yes_.Click = [this] { Close(IDYES); };
  }

 private:
  ui::Button yes_{*this, {.at = Px(72, 26, 96, 28), .text = L"Yes", .is_default = true}};
};

class Sample : public ui::Form {
 public:
  Sample() : Form({.caption = L"Sample", .size = Px(640, 480), .border = ui::Border::kSizable}) {
    link_.Click = [this] { Say(L"link"); };
    check_.Click = [this] { Say(check_.checked() ? L"checked" : L"cleared"); };
    red_.Click = [this] { Say(L"red"); };
    green_.Click = [this] { Say(L"green"); };
    combo_.SelectionChanged = [this] { Say(combo_.text()); };
    ok_.Click = [this] { Say(L"ok " + name_.text()); };
    ask_.Click = [this] { Say(Question().ShowModal(this) == IDYES ? L"yes" : L"no"); };

    list_.SetImages(images_.get());
    list_.CellText = [](int row, int column) { return std::to_wstring(row * 10 + column); };
    list_.RowImage = [](int row) { return row % 2; };
    list_.RowChecked = [this](int row) { return ticked_.contains(row); };
    list_.CellLook = [](int row, int) {
      return row == 2 ? ui::ListView::RowLook{.color = ui::kErrorRed, .bold = true}
                      : ui::ListView::RowLook{};
    };
    list_.RowToggled = [this](int row) {
      if (!ticked_.erase(row)) ticked_.insert(row);
    };
    list_.SelectionChanged = [this] { Say(L"row " + std::to_wstring(list_.selected())); };
    list_.ContextMenu = [this](POINT at) {
      ShowMenu(*this, {{L"Empty", [this] { list_.SetRowCount(0); }}, ui::kSeparator}, at);
    };
    list_.SetRowCount(100'000);
    tree_.Add({.text = L"Leaf", .parent = tree_.Add({.text = L"Root"})});
    progress_.SetValue(40);
  }

 private:
  void Say(const std::wstring& text) { status_.SetText(text); }

  std::set<int> ticked_;
  ui::ImageList images_{16, {art::tools::kJunkwipe, art::tools::kUpdate}};

  ui::HeaderBand header_{
      *this, {.icon = art::tools::kHubdeck, .title = L"Sample", .subtitle = L"One of everything"}};
  ui::Footer footer_{*this};
  ui::Label status_{*this, {.at = Px(16, 447, 300, 16), .text = L"ready", .name = L"status"}};
  ui::Shape card_{
      *this,
      {.at = Px(16, 88, 296, 100), .fill = ui::kAccentPale, .border = ui::kAccent, .radius = 8}};
  ui::Label link_{*this, {.at = Px(28, 96, 80, 16), .text = L"A link", .cursor = IDC_HAND}};
  ui::Label name_label_{*this, {.at = Px(28, 124, 50, 16), .text = L"&Name", .mnemonic = true}};
  ui::Edit name_{*this, {.at = Px(84, 120, 216, 22)}};
  ui::CheckBox check_{*this, {.at = Px(28, 156, 200, 20), .text = L"&Check"}};
  ui::Frame frame_{*this, {.at = Px(328, 82, 296, 106), .text = L"Colour"}};
  ui::OptionButton red_{frame_, {.at = Px(12, 22, 80, 20), .text = L"Red", .checked = true}};
  ui::OptionButton green_{frame_, {.at = Px(12, 46, 80, 20), .text = L"Green"}};
  ui::ComboBox combo_{frame_, {.at = Px(112, 22, 170, 22), .items = {L"a", L"b"}, .selected = 0}};
  ui::DatePicker day_{frame_, {.at = Px(112, 48, 170, 22), .format = L"dddd"}};
  ui::Edit number_{frame_, {.at = Px(112, 74, 70, 22)}};
  ui::UpDown arrows_{number_, {.value = 5}};
  ui::ListView list_{*this,
                     {.at = Px(16, 200, 440, 190),
                      .columns = {{L"Name"}, {L"Size", 1200, ui::Align::kRight}},
                      .check_boxes = true,
                      .anchor = ui::kAllEdges}};
  ui::TreeView tree_{*this, {.at = Px(464, 200, 160, 190), .anchor = ui::kAlongRight}};
  ui::ProgressBar progress_{*this, {.at = Px(16, 400, 608, 16), .anchor = ui::kAlongBottom}};
  ui::Button ask_{*this, {.at = footer_.ButtonAt(104), .text = L"Ask", .anchor = ui::kBottomRight}};
  ui::Button ok_{
      *this,
      {.at = footer_.ButtonAt(0), .text = L"OK", .is_default = true, .anchor = ui::kBottomRight}};
};

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Sample window;
  return ui::Run(window);
}
