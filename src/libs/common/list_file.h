// List files: one item a line, each ended by CR LF. They are ANSI, or UTF-8 with a byte-order mark
// when the code page cannot hold an item.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"

namespace common {

// CR LF and a lone CR always end a line.
enum class LoneLineFeed { kStaysInLine, kEndsLine };

// Items are not trimmed, and an empty line is an empty item.
std::vector<std::wstring> SplitLines(std::wstring_view text,
                                     LoneLineFeed line_feed = LoneLineFeed::kStaysInLine);

// Empty when the file is missing or cannot be read.
std::vector<std::wstring> LoadListFile(std::wstring_view path,
                                       LoneLineFeed line_feed = LoneLineFeed::kStaysInLine);
// For callers that must tell an unreadable list from an empty one.
win::Result<std::vector<std::wstring>> ReadListFile(
    std::wstring_view path, LoneLineFeed line_feed = LoneLineFeed::kStaysInLine);

// After a failure the old file is as it was.
win::Status SaveListFile(std::wstring_view path, const std::vector<std::wstring>& items);

}  // namespace common
