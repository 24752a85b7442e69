// String values and keys addressed by one text, such as "HKEY_CURRENT_USER\Software\Example".
// A path that does not begin with "HKEY_", or ends in "\", shows a message and fails.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "win/registry.h"

namespace common {

// What a failed read gives in `RegistryFunctions` and in the marking flavour below.
inline constexpr wchar_t kRegistryReadError[] = L"Error";

// Shows the format message for a malformed path. An unknown root fails silently.
std::optional<win::KeyPath> SplitKeyPath(std::wstring_view key_path);

class AdvancedRegistryCM {
 public:
  enum class Flavor {
    kPlain,
    // A failed read gives "Error", and deleting a missing key or value counts as done.
    kMarksErrors,
  };
  explicit AdvancedRegistryCM(Flavor flavor = Flavor::kPlain)
      : marks_errors_(flavor == Flavor::kMarksErrors) {}

  // This class reports failures only through its results, whatever is set here.
  void SetDisplayErrorMsg(bool display) { display_errors_ = display; }

  // Never creates the key.
  bool SetStringValue(std::wstring_view key_path, std::wstring_view name,
                      std::wstring_view text) const;
  // Trimmed of blanks.
  std::wstring GetStringValue(std::wstring_view key_path, std::wstring_view name) const;
  bool CreateKey(std::wstring_view key_path) const;
  // Only a key without subkeys.
  bool DeleteKey(std::wstring_view key_path) const;
  bool DeleteKeyValue(std::wstring_view key_path, std::wstring_view name) const;
  bool KeyExist(std::wstring_view key_path) const;
  bool KeyValueExist(std::wstring_view key_path, std::wstring_view name) const;

 private:
  bool Deleted(win::Status status) const { return status || (marks_errors_ && status.NotFound()); }

  bool marks_errors_;
  bool display_errors_ = true;
};

}  // namespace common
