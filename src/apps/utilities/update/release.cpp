#include "apps/utilities/update/release.h"

#include "win/text.h"

namespace utilities {
namespace {

double VersionNumber(std::wstring_view text) {
  return win::LeadingNumber(win::Replace(text, L" ", L""));
}

}  // namespace

std::wstring UpdateSource::AddressOf(const ServerDocument& document) const {
  return win::TrimRight(server, L" /") + document.folder + document.name;
}

std::wstring VersionField(std::wstring_view content) {
  return win::Trim(content.substr(0, content.find_first_of(L",\r\n")), L" \t\"");
}

bool IsNewer(std::wstring_view offered, std::wstring_view installed) {
  return VersionNumber(offered) > VersionNumber(installed);
}

}  // namespace utilities
