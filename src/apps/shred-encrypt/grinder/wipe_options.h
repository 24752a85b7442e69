// The shredder's options key, and the small registry module that keeps it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "win/registry.h"

namespace shred {

// Keys addressed by one text, such as "HKEY_LOCAL_MACHINE\Software\Example". After "HKEY_", the
// root's name may be in either case. Only a malformed path is reported.
class modRegistryl {
 public:
  using ShowMessage = std::function<void(const std::wstring& text, const std::wstring& title)>;

  static constexpr wchar_t kUnreadable[] = L"ERROR";

  explicit modRegistryl(ShowMessage show_message) : show_message_(std::move(show_message)) {}

  bool CreateKey(std::wstring_view path) const;
  // Never creates the key.
  bool SetStringValue(std::wstring_view path, std::wstring_view name, std::wstring_view text) const;
  // Trimmed; kUnreadable for a value that is missing or blank.
  std::wstring GetStringValue(std::wstring_view path, std::wstring_view name) const;

 private:
  std::optional<win::KeyPath> ParseKey(std::wstring_view path) const;

  ShowMessage show_message_;
};

// Makes sure that the options key exists and holds valid values. Failures are silent.
void LoadWipeOptions(const modRegistryl& registry);

}  // namespace shred
