// The keys, value names and value data that the user never wants reported.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace registry_cleaner {

class IgnoreList {
 public:
  enum class Kind { kSubKey, kValueName, kValueData };
  struct Entry {
    Kind kind;
    std::wstring text;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  IgnoreList() = default;
  explicit IgnoreList(std::vector<Entry> entries) : entries_(std::move(entries)) {}

  // Passes over lines it does not understand. The entries come grouped by kind.
  static win::Result<IgnoreList> Read(std::wstring_view file);
  // As Read, with nothing in the list when the file cannot be read.
  static IgnoreList Load(std::wstring_view file) { return Read(file).value_or({}); }
  win::Status Save(std::wstring_view file) const;

  const std::vector<Entry>& entries() const { return entries_; }

  // `key_path` begins with the root's name. An entry covers every path that begins with it.
  bool IsIgnoredSubKey(std::wstring_view key_path) const;
  bool IsIgnoredValueName(std::wstring_view name) const { return Holds(Kind::kValueName, name); }
  bool IsIgnoredValueData(std::wstring_view data) const { return Holds(Kind::kValueData, data); }

 private:
  bool Holds(Kind kind, std::wstring_view text) const;

  std::vector<Entry> entries_;
};

}  // namespace registry_cleaner
