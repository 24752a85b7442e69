// Registry values of every type with awkward names and data, the same ones in every run.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "win/registry.h"

namespace registry_cleaner {

// With a `path_prefix`, every name is a plain file name behind it.
inline std::vector<win::RegValue> RandomValues(int count, const std::wstring& path_prefix,
                                               bool beyond_code_page) {
  std::mt19937 random(count);
  const auto text = [&](std::wstring alphabet) {
    if (beyond_code_page) alphabet += L"\u0416\u65e5\u0a0d";
    std::wstring result(random() % 12, L' ');
    for (wchar_t& c : result) c = alphabet[random() % alphabet.size()];
    return result;
  };
  const std::wstring in_file_names = L"ab @=[];,'-^_\u00e9\u20ac";
  const std::wstring in_names = in_file_names + L"\"\\:%\t";
  const std::wstring in_data = in_names + L"\r\n\x1a";

  std::vector<win::RegValue> values;
  for (int i = 0; i < count; ++i) {
    const std::wstring name =
        path_prefix + std::to_wstring(i) + text(path_prefix.empty() ? in_names : in_file_names);
    const DWORD type = i % 13 == 12 ? 0xABCD : i % 13;
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
      values.push_back(win::RegValue::String(name, text(in_data), type));
    } else if (type == REG_MULTI_SZ) {
      values.push_back(
          win::RegValue::MultiString(name, {L"a" + text(in_data), L"b" + text(in_data)}));
    } else {
      win::Bytes data(random() % 2 ? 4 : random() % 40);
      for (uint8_t& byte : data) byte = static_cast<uint8_t>(random());
      values.push_back({name, type, data});
    }
  }
  return values;
}

}  // namespace registry_cleaner
