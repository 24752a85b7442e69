// The interface texts of a program, read from the language file that the user chose. Their names
// and English wording are the rows of assets/lang/English.tsv.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/text_ids.h"
#include "win/status.h"

namespace common {

inline constexpr wchar_t kDefaultLanguageFile[] = L"English.lng";

class LanguageTable {
 public:
  // The table that the program's windows show.
  static LanguageTable& Current();

  const std::wstring& operator[](Text text) const { return entries_[static_cast<size_t>(text)]; }

  // Stores the entries of a file's content over the old ones; a faulty line costs only itself.
  // False if there was one, or if the banner is wrong.
  [[nodiscard]] bool Merge(std::wstring_view content);

 private:
  std::array<std::wstring, kHighestTextEntry + 1> entries_;
};

// Empty until a file that holds the entry has been loaded. A line break is a carriage return.
const std::wstring& TextOf(Text text);

// The folder "Lang" of the program folder, without a final backslash.
std::wstring LanguageFolder();

// Merges a file into the current table. False if it was unreadable or not clean.
[[nodiscard]] bool LoadLanguageFile(const std::wstring& path);

// The three places that hold the name of the chosen file. Each program reads one of them.
enum class LanguagePlace {
  kVorlenKey,    // hubdeck, hivescrub, hivemend
  kMoskarinKey,  // the other cleaners, quickaudit, bootwarden, playlift, servicetamer, hivedump,
                 // filegrinder, filecloak, bulkfinder, twinseeker
  kSettings,     // appevict, extmapper, netlift, update, drivefence, appbarrier
};

// Empty when the place holds no name.
std::wstring StoredLanguage(LanguagePlace place);

// Stores the user's choice, creating a missing key.
win::Status StoreLanguage(LanguagePlace place, const std::wstring& file_name);

// Loads the chosen file, or English when none is chosen. Call it before the first window is made.
void LoadLanguageSetting(LanguagePlace place);

}  // namespace common
