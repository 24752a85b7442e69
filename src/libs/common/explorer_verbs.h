// The suite's entries in Explorer's menus. Only keys of our own are written, and a write that is
// refused is passed over: the programs work without their verbs.
#pragma once

#include <string_view>

namespace common {

enum class Verb {
  kChangeFolderIcon,  // Only written when iconswap.exe is in the program folder.
  kEncrypt,           // With the .ecp file type.
  kShred,
  kSearchFolder,
};

void RegisterVerb(Verb verb);

// Serves the command lines "%1" and "%2" of the programs behind kEncrypt and kShred, which take the
// verb out again. False for any other command line.
[[nodiscard]] bool RemoveVerbIfAsked(Verb verb, std::wstring_view argument);

}  // namespace common
