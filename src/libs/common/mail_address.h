// Composes "mailto:" addresses.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct Mail {
  std::wstring to;
  std::wstring cc;
  std::wstring bcc;
  std::wstring subject;
  std::wstring body;
};

// Printable ASCII is kept, but for the characters that would end the field or the address.
std::wstring EncodeMailText(std::wstring_view text);
std::wstring MailAddress(const Mail& mail);

}  // namespace common
