// Wide-text helpers: comparing, cutting, converting, parsing and encoding.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win/bytes.h"

namespace win {

// "NoCase" ignores case as the file system and the registry do: by character, in no locale.
wchar_t ToUpper(wchar_t c);
std::wstring ToUpper(std::wstring_view text);
std::wstring ToLower(std::wstring_view text);
int CompareNoCase(std::wstring_view a, std::wstring_view b);  // <0, 0 or >0
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);
bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix);
size_t FindNoCase(std::wstring_view text, std::wstring_view part, size_t from = 0);  // or npos
bool ContainsNoCase(std::wstring_view text, std::wstring_view part);
inline bool Contains(std::wstring_view text, std::wstring_view part) {
  return text.find(part) != std::wstring_view::npos;
}
// For sets and maps of paths or registry names.
struct LessNoCase {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const {
    return CompareNoCase(a, b) < 0;
  }
};
// The order in which the user expects a list to be sorted: the locale's, case ignored.
int CompareForDisplay(std::wstring_view a, std::wstring_view b);

// These take off blanks only, unless told otherwise.
std::wstring Trim(std::wstring_view text, std::wstring_view characters = L" ");
std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters = L" ");
std::wstring TrimRight(std::wstring_view text, std::wstring_view characters = L" ");

// Keeps empty parts. An empty text has no parts.
std::vector<std::wstring> Split(std::wstring_view text, std::wstring_view separator);
std::wstring Join(const std::vector<std::wstring>& parts, std::wstring_view separator);
// Every occurrence. An empty `from` replaces nothing.
std::wstring Replace(std::wstring_view text, std::wstring_view from, std::wstring_view to);
std::wstring ReplaceNoCase(std::wstring_view text, std::wstring_view from, std::wstring_view to);

// "Ansi" is the system's code page. A character that it lacks becomes "?", never a look-alike.
std::string ToAnsi(std::wstring_view text);
std::wstring FromAnsi(std::string_view text);
bool FitsAnsi(std::wstring_view text);
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view text);
// The content of a text file: UTF-8 or UTF-16 by its byte-order mark, else ANSI.
std::wstring DecodeText(ByteSpan content);
// ANSI when that holds the text exactly, else UTF-8 with a byte-order mark.
Bytes EncodeText(std::wstring_view text);
// UTF-16 with a byte-order mark.
Bytes EncodeUtf16(std::wstring_view text);

// An optional sign and decimal digits, nothing else, within range.
std::optional<int64_t> ParseInt(std::wstring_view text);
// Hexadecimal digits only, without a prefix.
std::optional<uint64_t> ParseHex(std::wstring_view text);
// The number that a text begins with after any blanks: "12.5 MB" gives 12.5, and "none" 0. Both
// "." and `also_decimal` start the fraction.
double LeadingNumber(std::wstring_view text, wchar_t also_decimal = L'.');
int64_t LeadingInt(std::wstring_view text);

// Two lower-case digits a byte.
std::wstring ToHex(ByteSpan bytes);
std::optional<Bytes> FromHex(std::wstring_view digits);
// UTF-8 bytes as %XX, except for ASCII letters, digits, "-._~" and the characters of `keep`.
std::wstring PercentEncode(std::wstring_view text, std::wstring_view keep = {});
std::wstring EscapeXml(std::wstring_view text);

}  // namespace win
