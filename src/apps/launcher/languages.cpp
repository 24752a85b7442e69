#include "apps/launcher/languages.h"

#include <algorithm>

#include "win/text.h"
#include "win/walk.h"

namespace launcher {

std::vector<std::wstring> LanguageFiles() {
  constexpr DWORD kUnlisted =
      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
  std::vector<std::wstring> names;
  for (const win::FileInfo& file : win::ListFolder(common::LanguageFolder()).value_or({})) {
    if (!(file.attributes & kUnlisted) && win::EndsWithNoCase(file.path, L".lng")) {
      names.emplace_back(file.name());
    }
  }
  std::ranges::sort(names, win::LessNoCase());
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
