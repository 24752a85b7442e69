#include "common/mail_address.h"

#include <utility>

#include "win/text.h"

namespace common {
namespace {

// All of ASCII's punctuation that is safe anywhere in the address.
constexpr std::wstring_view kPlainMarks = L" !$'()*+,/:;<=>@[\\]^`{|}";

}  // namespace

std::wstring EncodeMailText(std::wstring_view text) {
  return win::PercentEncode(text, std::wstring(kPlainMarks) + L'?');
}

std::wstring MailAddress(const Mail& mail) {
  const std::pair<const wchar_t*, const std::wstring&> fields[] = {
      {L"CC=", mail.cc}, {L"BCC=", mail.bcc}, {L"Subject=", mail.subject}, {L"Body=", mail.body}};
  std::wstring address = L"mailto:" + win::PercentEncode(mail.to, kPlainMarks);
  wchar_t separator = L'?';
  for (const auto& [key, text] : fields) {
    if (text.empty()) continue;
    address += std::exchange(separator, L'&') + (key + EncodeMailText(text));
  }
  return address;
}

}  // namespace common
