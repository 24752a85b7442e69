// A key below the build's own registry key. All its values are strings.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "apps/registry-cleaner/engine/product.h"
#include "win/registry.h"

namespace registry_cleaner {

// A value that cannot be written only holds for this run, so writes report nothing.
class ProgramKey {
 public:
  ProgramKey(const Product& product, std::wstring_view name);

  std::optional<std::wstring> ReadText(std::wstring_view name) const;
  std::optional<int64_t> ReadNumber(std::wstring_view name) const;
  // "True", "False" or a number. Anything else leaves `flag` as it is.
  void ReadFlag(std::wstring_view name, bool& flag) const;

  void Create() const;
  void WriteText(std::wstring_view name, std::wstring_view text) const;
  void WriteFlag(std::wstring_view name, bool flag) const;

 private:
  win::KeyPath path_;
};

}  // namespace registry_cleaner
