#include "apps/file-types/verb_editor.h"

#include <algorithm>

#include "ui/dialogs.h"
#include "win/text.h"

namespace file_types {

std::wstring RegistryKeyHeading() { return win::TrimRight(TextOf(Text::RegistryKeyLabel), L": "); }

VerbEditor::VerbEditor(ui::Container& parent, const ui::Box& at)
    : Panel(parent, {.at = at, .back = ui::kWhite, .visible = false}) {
  footer_.SetVisible(false);
  list_.CellText = [this](int row, int column) {
    const Verb& verb = verbs_[row];
    return column == 0 ? verb.text : column == 1 ? verb.command : verb.key();
  };
  list_.SelectionChanged = [this] { ShowSelected(); };
  list_.RowActivated = [this] { text_.Focus(); };
  browse_.Click = [this] { Browse(); };
  delete_.Click = [this] { Delete(); };
  save_.Click = [this] { Save(); };
  close_.Click = [this] { Done(); };
  // Enter and Esc pass over hidden buttons, so these count only while this page shows.
  form()->SetDefault(save_);
  form()->SetCancel(close_);
}

void VerbEditor::Open(const FileType& type) {
  list_.Select(-1);
  verbs_ = type.verbs;
  list_.SetRowCount(verbs_.size());
  // On its first verb, so that the keys act on the list at once, as they do on the list of types.
  list_.Select(verbs_.empty() ? -1 : 0);
  ShowSelected();
  SetVisible(true);
  list_.Focus();
}

void VerbEditor::ShowSelected() {
  const int row = list_.selected();
  text_.SetText(row < 0 ? L"" : verbs_[row].text);
  command_.SetText(row < 0 ? L"" : verbs_[row].command);
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&text_, &command_, &browse_, &delete_, &save_}) {
    control->SetEnabled(row >= 0);
  }
}

void VerbEditor::Save() {
  const int row = list_.selected();
  if (row < 0) return;
  const Verb wanted{verbs_[row].parent, verbs_[row].name, text_.text(), command_.text()};
  ui::ShowMessage(form(), wanted.name);
  ui::ShowMessage(form(), wanted.parent);
  if (const win::Status status = SaveVerb(wanted); !status) {
    return ui::ShowError(form(), L"'" + wanted.key() + L"' was not saved.\r\n" + status.Text());
  }
  verbs_[row] = ReadVerb(wanted.parent, wanted.name);
  list_.InvalidateRow(row);
  if (verbs_[row].command != wanted.command) {
    ui::ShowWarning(form(), L"Only the name was saved: this verb has no \"command\" key.");
  }
}

void VerbEditor::Delete() {
  const int row = list_.selected();
  if (row < 0) return;
  const Verb verb = verbs_[row];
  if (ui::ShowMessage(form(), verb.key(), MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2,
                      Text::Delete) != IDOK) {
    return;
  }
  const std::vector<std::wstring> complaints = DeleteKeyTree(verb.key());
  for (const std::wstring& complaint : complaints) ui::ShowError(form(), complaint);
  if (complaints.empty()) {
    list_.Focus();
    list_.Select(-1);
    verbs_.erase(verbs_.begin() + row);
  } else {
    verbs_[row] = ReadVerb(verb.parent, verb.name);  // Some of its subkeys may be gone.
  }
  list_.SetRowCount(verbs_.size());
  // The next verb takes the deleted one's place.
  if (complaints.empty()) list_.Select(std::min(row, static_cast<int>(verbs_.size()) - 1));
  ShowSelected();
}

void VerbEditor::Browse() {
  if (const auto program = ui::ChooseFileToOpen(form(), {.filter = L"Exe files|*.exe"})) {
    command_.SetText(L'"' + *program + L"\" \"%1\"");
  }
}

}  // namespace file_types
