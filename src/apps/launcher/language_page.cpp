#include "apps/launcher/languages.h"
#include "apps/launcher/pages.h"
#include "apps/launcher/style.h"
#include "ui/buttons.h"
#include "ui/dialogs.h"
#include "ui/inputs.h"
#include "ui/label.h"
#include "win/path.h"

namespace launcher {
namespace {

using common::LanguagePlace;

class LangForm : public ui::Form {
 public:
  LangForm() : Form(Page(L"Please Select Your language.", {5610, 3270})) {
    ShowCaptions();
    files_.SelectionChanged = [this] { Preview(); };
    save_.Click = [this] { Save(); };
  }

 private:
  void ShowCaptions() {
    heading_.SetText(Text::SelectYourLanguage);
    translator_.SetText(Text::TranslatedBy);
    save_.SetText(Text::SaveLanguageAsDefault);
  }

  void Preview() {
    (void)common::LoadLanguageFile(win::JoinPath(common::LanguageFolder(), files_.selected_text()));
    ShowCaptions();
  }

  void Save() {
    if (files_.selected() < 0) return;
    const win::Status stored = StoreLanguageIn(
        {LanguagePlace::kVorlenKey, LanguagePlace::kSettings}, files_.selected_text());
    if (!stored) return ui::ShowError(this, stored.Text());
    ui::ShowInformation(this, L"You must restarting the application");
    Close();
  }

  ui::Label heading_{
      *this, {.at = {360, 120, 4815, 375}, .font = TrebuchetBold(11.25f), .color = ui::kAccent}};
  ui::Label translator_{*this, {.at = {360, 480, 4815, 375}, .color = ui::kMutedInk}};
  ui::ListBox files_{*this, {.at = {240, 840, 5055, 1650}, .items = LanguageFiles()}};
  ui::Button save_{*this, {.at = {240, 2640, 5055, 375}}};
};

}  // namespace

void ShowLanguagePage(const ui::Form& owner) { LangForm().ShowModal(&owner); }

}  // namespace launcher
