// The machine's uninstall entries, in both registry views.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/registry.h"

namespace uninstaller {

inline constexpr wchar_t kUnknown[] = L"?";
inline constexpr win::View kViews[] = {win::View::k32, win::View::k64};

// The key that holds the entries of one view.
win::KeyPath UninstallPath(win::View view);

// Where an entry is.
struct EntryId {
  std::wstring name = {};
  win::View view = win::View::k32;

  win::KeyPath path() const { return UninstallPath(view).Child(name); }
  friend bool operator==(const EntryId&, const EntryId&) = default;
};

// A row of the list, as it is shown.
struct Entry {
  EntryId id;
  std::wstring display_name, command, publisher, version, about, date;
};

// Those that have a name and a command, the 32-bit view first. A key name is listed only once.
std::vector<Entry> ListEntries();

// All that is known of one entry, with "?" for what it lacks.
struct Details {
  std::wstring registry_name, display_name, command, publisher, version, help_link, about, contact;
};
Details ReadDetails(const EntryId& id);

// As stored: empty where missing.
struct NameAndCommand {
  std::wstring display_name, command;
};
NameAndCommand ReadNameAndCommand(const EntryId& id);

// The file whose icon stands for a command; empty when the command names none by its full path.
std::wstring IconFileOf(std::wstring_view command);

// Does not wait for the uninstaller.
win::Status StartUninstaller(const EntryId& id);
// Writes both values or neither, into a key that is there.
win::Status WriteEntry(const EntryId& id, const NameAndCommand& values);
// Into the 32-bit view. ERROR_INVALID_NAME for a name with a backslash, and ERROR_ALREADY_EXISTS
// for one that either view has.
win::Status AddEntry(const std::wstring& name, const NameAndCommand& values);
// Fails on a key that has subkeys. One that is already gone is a success.
win::Status RemoveEntry(const EntryId& id);

}  // namespace uninstaller
