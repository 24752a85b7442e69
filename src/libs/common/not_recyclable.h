// What the user is told of a file that the recycle bin cannot take, by every program that recycles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/form.h"
#include "win/status.h"

namespace common {

// A path as a message box can show it: one deeper than anyone could read there keeps its start
// and its end.
std::wstring ShownPath(std::wstring_view path);
// "Its path is too long.", or the system's own words.
std::wstring WhyNotRecyclable(win::Status why);
// Whether the user lets it be deleted for good instead, a folder with all in it but the `links`
// and the named `pipes` found in it, which stay, and the folder with them.
bool AskToDestroy(const ui::Form& owner, const std::wstring& path, win::Status why,
                  bool folder = false, const std::vector<std::wstring>& links = {},
                  const std::vector<std::wstring>& pipes = {});

}  // namespace common
