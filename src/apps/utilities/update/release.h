// Where updates come from, and how versions are read and compared.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/settings.h"

namespace utilities {

inline constexpr common::Setting kInstalledVersion = {L"PC Vorlen 2014", L"Update", L"Version",
                                                      L"1.0"};

// Its copy in the program folder has the same name.
struct ServerDocument {
  const wchar_t* folder;
  const wchar_t* name;
  uint64_t max_length;  // The server must not be able to fill the disk or the memory.
};
inline constexpr ServerDocument kVersionFile = {L"/PCVorlenUpdates/", L"pcVorlenVersion.ver",
                                                64 << 10};
inline constexpr ServerDocument kSetupFile = {L"/pcVorlen/", L"pcVorlen2014.exe", INT32_MAX};

struct UpdateSource {
  std::wstring server;
  std::wstring publisher;

  std::wstring AddressOf(const ServerDocument& document) const;
};

// The first field of a version file: up to a comma or line end, without its quotes.
std::wstring VersionField(std::wstring_view content);
// As decimal numbers, so 1.5 is newer than 1.10, and 2.1.3 is no newer than 2.1.
bool IsNewer(std::wstring_view offered, std::wstring_view installed);

}  // namespace utilities
