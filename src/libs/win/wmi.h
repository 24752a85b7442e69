// Small WMI queries.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "win/status.h"
#include "win/text.h"

namespace win {

// Property names and their values as text. A null is empty, and an array is joined with ", ".
using WmiRow = std::map<std::wstring, std::wstring, LessNoCase>;

// `QueryWmi(L"SELECT Model FROM Win32_ComputerSystem")`
Result<std::vector<WmiRow>> QueryWmi(std::wstring_view query,
                                     std::wstring_view name_space = L"ROOT\\CIMV2");

}  // namespace win
