// Keys for sorting long lists of texts.
#pragma once

#include <string>
#include <string_view>

namespace win {

// Keys compare with `<` as their texts do with `CompareForDisplay`, but many times faster.
std::string DisplaySortKey(std::wstring_view text);

}  // namespace win
