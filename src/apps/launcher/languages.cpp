#include "apps/launcher/languages.h"

#include "win/listings.h"
#include "win/text.h"

namespace launcher {

std::vector<std::wstring> LanguageFiles() {
  constexpr DWORD kUnlisted = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  std::vector<std::wstring> names;
  for (const win::FileInfo& file : win::FilesEndingIn(common::LanguageFolder(), L".lng")) {
    if (!(file.attributes & kUnlisted)) names.emplace_back(file.name());
  }
  return names;
}

win::Status StoreLanguageIn(std::initializer_list<common::LanguagePlace> places,
                            const std::wstring& file_name) {
  win::Status outcome;
  for (common::LanguagePlace place : places) {
    const win::Status stored = common::StoreLanguage(place, file_name);
    if (outcome) outcome = stored;
  }
  return outcome;
}

}  // namespace launcher
