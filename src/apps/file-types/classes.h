// The file types below HKEY_CLASSES_ROOT and their shell verbs. Keys are named from that root.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "win/process.h"
#include "win/status.h"

namespace file_types {

// With their periods. `on_key` is told the count so far after every key, and stops with false.
std::vector<std::wstring> ListExtensions(const std::function<bool(size_t found)>& on_key);
// The total is not known beforehand, so this assumes a usual one.
int LoadingPercent(size_t found);

struct Verb {
  std::wstring parent;  // The type's "shell" key.
  std::wstring name;
  std::wstring text;  // What the menu shows.
  std::wstring command;

  std::wstring key() const { return parent + L'\\' + name; }
};

// Texts are as stored, and empty where missing.
struct FileType {
  std::wstring extension;
  std::wstring type_key;
  std::wstring content_type;
  std::wstring default_icon;
  std::wstring default_action;
  std::vector<Verb> verbs;
};

FileType ReadFileType(const std::wstring& extension);
Verb ReadVerb(const std::wstring& parent, const std::wstring& name);

// Writes both texts or neither, and keeps the values' types; fails on a value that is no text.
// Creates no key, so a verb without a "command" key gets only its text.
win::Status SaveVerb(const Verb& verb);

// What went wrong, in the words for the user: nothing when the key is gone.
[[nodiscard]] std::vector<std::wstring> DeleteKeyTree(std::wstring_view key);

// A quote would end the name on the registry editor's command line.
bool CanExport(std::wstring_view key);
// Has the registry editor export a key. After a failure, `file` is as it was.
win::Status ExportKey(const std::wstring& key, const std::wstring& file,
                      const std::function<void(const win::Process&)>& wait);

}  // namespace file_types
