// The per-user settings store, through which the programs also talk to each other. Every value is
// text, and nothing is cached.
//
//   inline constexpr common::Setting kSound = {L"PC Vorlen 2014", L"bootwarden", L"sound",
//   L"True"}; if (kSound.Is(L"True")) ...
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace common {

class SettingsStore {
 public:
  // Below HKEY_CURRENT_USER.
  static constexpr wchar_t kRoot[] = L"Software\\Quorvanex\\Settings";

  // Gives `fallback` when the value is missing or cannot be read.
  static std::wstring ReadValue(std::wstring_view application, std::wstring_view section,
                                std::wstring_view value, std::wstring_view fallback = {});
  static win::Status WriteValue(std::wstring_view application, std::wstring_view section,
                                std::wstring_view value, std::wstring_view text);
  static win::Status RemoveValue(std::wstring_view application, std::wstring_view section,
                                 std::wstring_view value);
  // For a section whose values a program names as it goes.
  static std::vector<std::wstring> ValueNames(std::wstring_view application,
                                              std::wstring_view section);
};

// The one definition of a setting, shared by its writers and readers.
struct Setting {
  std::wstring_view application;
  std::wstring_view section;
  std::wstring_view value;
  std::wstring_view fallback = {};

  std::wstring Read() const { return Read(fallback); }
  std::wstring Read(std::wstring_view other_fallback) const;
  // Compares exactly.
  bool Is(std::wstring_view text) const { return Read() == text; }

  // No program stops for an option that was not stored. One that confirms it uses `TryWrite`.
  void Write(std::wstring_view text) const { TryWrite(text).Ignore(); }
  win::Status TryWrite(std::wstring_view text) const;
  void Remove() const;
};

}  // namespace common
