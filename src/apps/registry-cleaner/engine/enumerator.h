// The one walk through a registry tree, which counting, searching and the file-extension check
// all use. What cannot be opened or read is passed over.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "win/registry.h"
#include "win/walk.h"

namespace registry_cleaner {

// Paths begin with the root's name. `depth` is 0 for the start key.
struct KeyVisitor {
  // Each key below the start key, before its values and subkeys.
  std::function<win::Step(std::wstring_view path, int depth)> on_key;
  // Each value; null for one that is unreadable or too large to be a path. Returns whether to go
  // on. Without this callback no value is read.
  std::function<bool(std::wstring_view path, int depth, const win::RegValue* value)> on_value = {};
};

void EnumerateTree(const win::KeyPath& start, const KeyVisitor& visitor);

}  // namespace registry_cleaner
