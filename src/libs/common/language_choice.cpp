// Where the name of the chosen language file is kept.

#include "common/advanced_registry.h"
#include "common/language.h"
#include "common/shared_settings.h"
#include "win/exists.h"
#include "win/path.h"

namespace common {
namespace {

constexpr wchar_t kValueName[] = L"Language";

const wchar_t* KeyOf(LanguagePlace place) {
  return place == LanguagePlace::kVorlenKey
             ? L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvanex\\PC Vorlen 2012"
             : L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Quorvanex\\Moskarin 6";
}

}  // namespace

std::wstring StoredLanguage(LanguagePlace place) {
  if (place == LanguagePlace::kSettings) return settings::kLanguage.Read();
  return AdvancedRegistryCM().GetStringValue(KeyOf(place), kValueName);
}

win::Status StoreLanguage(LanguagePlace place, const std::wstring& file_name) {
  if (place == LanguagePlace::kSettings) return settings::kLanguage.TryWrite(file_name);
  return win::WriteRegString(*win::KeyPath::Parse(KeyOf(place)), kValueName, file_name);
}

void LoadLanguageSetting(LanguagePlace place) {
  std::wstring name = StoredLanguage(place);
  if (name.empty()) {
    name = kDefaultLanguageFile;
    // Only the user's own choice creates a key.
    if (place == LanguagePlace::kSettings) {
      settings::kLanguage.Write(name);
    } else {
      AdvancedRegistryCM().SetStringValue(KeyOf(place), kValueName, name);
    }
  }
  // Blank buttons would leave no way to choose another language. The stored choice stays.
  if (!win::IsFile(win::JoinPath(LanguageFolder(), name))) name = kDefaultLanguageFile;
  // A program runs with whatever texts did load.
  (void)LoadLanguageFile(win::JoinPath(LanguageFolder(), name));
}

}  // namespace common
