#include "apps/registry-cleaner/windows/language_window.h"

#include "apps/registry-cleaner/windows/style.h"
#include "controls/push_button.h"
#include "imaging/alpha_dib.h"
#include "ui/dialogs.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

// Full paths, in the order of their names.
std::vector<std::wstring> FilesIn(const std::wstring& folder, std::wstring_view extension) {
  std::vector<std::wstring> paths;
  for (const win::FileInfo& file : win::FilesEndingIn(folder, extension)) {
    paths.push_back(file.path);
  }
  return paths;
}

class LanguageWindow : public ui::Form {
 public:
  LanguageWindow(Session& session, std::function<void()> on_change)
      : Form({.size = Px(420, 370)}), session_(session), on_change_(std::move(on_change)) {
    LoadLangFormLang();
    LoadFlags();
    list_.SetImages(flags_.get());
    list_.CellText = [this](int row, int) {
      const std::wstring name = win::FileName(files_[row]);
      return name.substr(0, name.find(L'.'));
    };
    list_.RowImage = [this](int row) {
      return row < ImageList_GetImageCount(flags_.get()) ? row : I_IMAGENONE;
    };
    list_.SelectionChanged = [this] { ApplySelectedLanguage(); };
    list_.SetRowCount(files_.size());
    save_.Click = [this] {
      if (!session_.language_file.empty()) {
        std::ignore =
            common::StoreLanguage(common::LanguagePlace::kSettings, session_.language_file);
      }
      Close();
    };
  }

 private:
  // The n-th flag belongs to the n-th language.
  void LoadFlags() {
    for (const std::wstring& file : FilesIn(common::LanguageFolder() + L"\\Flags", L".gif")) {
      imaging::AlphaDib flag;
      if (!flag.LoadPicture_File(file)) continue;
      if (const auto png = flag.SaveToStream_PNG()) flags_.Add(*png);
    }
  }

  void LoadLangFormLang() {
    SetText(Text::SelectYourLanguage);
    heading_.SetText(Text::SelectYourLanguage);
    translator_.SetText(Text::TranslatedBy);
    save_.SetText(Text::SaveLanguageAsDefault);
  }

  void ApplySelectedLanguage() {
    const int row = list_.selected();
    if (row < 0) return;
    if (common::LoadLanguageFile(files_[row])) {
      session_.language_file = win::FileName(files_[row]);
    } else {
      ui::ShowError(this, Text::LanguageLoadFailed);
    }
    LoadLangFormLang();
    on_change_();
  }

  Session& session_;
  std::function<void()> on_change_;
  const std::vector<std::wstring> files_ = FilesIn(common::LanguageFolder(), L".lng");

  ui::Label heading_{*this, {.at = Px(16, 12, 388, 24), .font = ui::kHeadingFont}};
  ui::Label translator_{*this, {.at = Px(16, 38, 388, 16), .color = ui::kMutedInk}};
  ui::ImageList flags_{24};
  ui::ListView list_{*this, {.at = Px(16, 62, 388, 250), .columns = {{L"Language"}}}};
  controls::PushButton save_{*this, {.at = Px(16, 322, 388, 32), .primary = true}};
};

}  // namespace

void ShowLanguages(const ui::Form& owner, Session& session, std::function<void()> on_change) {
  LanguageWindow(session, std::move(on_change)).ShowModal(&owner);
}

}  // namespace registry_cleaner
