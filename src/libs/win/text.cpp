/*
 * Implements the text helpers on three shared bases. Comparing and searching without case go
 * through `SameNoCase` and `ToUpper`, one UTF-16 unit at a time, so lengths never change.
 * Conversions go through `Narrow` and `Widen`, on which the decoding and encoding of whole files
 * build. Parsing first reduces the text to ASCII, because `std::from_chars` takes only `char`. No
 * state is kept between calls.
 */
#include "win/text.h"

#include <windows.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace win {
namespace {

constexpr size_t kNone = std::wstring_view::npos;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16Mark = "\xFF\xFE";

int Length(auto text) { return static_cast<int>(text.size()); }

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool SameNoCase(wchar_t a, wchar_t b) { return a == b || ToUpper(a) == ToUpper(b); }

// Converts twice: the first call has no buffer and only returns the size needed. A failed
// conversion gives an empty string.
std::string Narrow(UINT code_page, DWORD flags, std::wstring_view text) {
  const auto convert = [&](char* out, int size) {
    return WideCharToMultiByte(code_page, flags, text.data(), Length(text), out, size, nullptr,
                               nullptr);
  };
  std::string narrow(text.empty() ? 0 : convert(nullptr, 0), '\0');
  if (!narrow.empty()) convert(narrow.data(), Length(std::string_view(narrow)));
  return narrow;
}

std::wstring Widen(UINT code_page, std::string_view text) {
  // No code page makes more than one UTF-16 unit of a byte.
  std::wstring wide(text.size(), L'\0');
  if (text.empty()) return wide;
  // Shrinks to the units really written: the two UTF-8 bytes of "é" make one. A failure returns 0
  // and so leaves an empty text.
  wide.resize(
      MultiByteToWideChar(code_page, 0, text.data(), Length(text), wide.data(), Length(text)));
  return wide;
}

Bytes Marked(std::string_view mark, ByteSpan content) {
  Bytes bytes(mark.size() + content.size());
  std::ranges::copy(content, std::ranges::copy(mark, bytes.begin()).out);
  return bytes;
}

template <class Find>
std::wstring ReplaceFound(std::wstring_view text, size_t length, std::wstring_view to, Find find) {
  std::wstring result;
  size_t done = 0;
  // `find` searches the source, never the result, so a replacement that contains the searched text
  // is not replaced again. With "aXbX" and "X", matches at 1 and 3 move `done` to 2 and then 4.
  // Without the test of `length`, an empty search text would match at the same place forever.
  for (size_t at; length > 0 && (at = find(done)) != kNone; done = at + length) {
    result.append(text.substr(done, at - done)).append(to);
  }
  result.append(text.substr(done));
  return result;
}

template <class T>
std::optional<T> ParseWhole(std::wstring_view text, int base) {
  std::string ascii;
  // No base has "?" as a digit, so a character outside ASCII makes the parse fail instead of being
  // cut down to some digit.
  for (wchar_t c : text) ascii += c < 0x80 ? static_cast<char>(c) : '?';
  T value;
  const char* end = ascii.data() + ascii.size();
  const auto [stop, error] = std::from_chars(ascii.data(), end, value, base);
  // Empty text and overflow set `error`; trailing characters leave `stop` short of the end.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The sign, digits and one decimal point at the start of a text, as from_chars wants them.
std::string NumberPrefix(std::wstring_view text, wchar_t also_decimal) {
  // In a text of blanks only, nothing is found and `min` turns `npos` into the full length.
  text.remove_prefix(std::min(text.find_first_not_of(L" \t"), text.size()));
  std::string number;
  if (text.starts_with(L'-')) number = '-';
  // `from_chars` accepts a minus but no plus, so the plus is dropped.
  if (text.starts_with(L'-') || text.starts_with(L'+')) text.remove_prefix(1);
  bool has_point = false;
  for (wchar_t c : text) {
    if (IsDigit(c)) {
      number += static_cast<char>(c);
    } else if ((c == L'.' || c == also_decimal) && !std::exchange(has_point, true)) {
      number += '.';
    } else {
      break;
    }
  }
  return number;
}

}  // namespace

wchar_t ToUpper(wchar_t c) {
  if (c < 0x80) return c >= L'a' && c <= L'z' ? c - (L'a' - L'A') : c;
  CharUpperBuffW(&c, 1);
  return c;
}

std::wstring ToUpper(std::wstring_view text) {
  std::wstring upper(text);
  for (wchar_t& c : upper) c = ToUpper(c);
  return upper;
}

std::wstring ToLower(std::wstring_view text) {
  std::wstring lower(text);
  for (wchar_t& c : lower) {
    if (c >= L'A' && c <= L'Z') c += L'a' - L'A';
    if (c >= 0x80) CharLowerBuffW(&c, 1);
  }
  return lower;
}

int CompareNoCase(std::wstring_view a, std::wstring_view b) {
  // Stops at the first difference or at the end of the shorter text, which sorts first: "ab" comes
  // before "ABC".
  const auto [in_a, in_b] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(), SameNoCase);
  if (in_a == a.end()) return in_b == b.end() ? 0 : -1;
  return in_b == b.end() ? 1 : ToUpper(*in_a) - ToUpper(*in_b);
}

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  // `substr` stops at the end of a shorter text, and the sizes then differ.
  return EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  // The size is tested first because the subtraction below would wrap around.
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

size_t FindNoCase(std::wstring_view text, std::wstring_view part, size_t from) {
  // A start right at the end is allowed, and finds an empty `part` there.
  if (from > text.size()) return kNone;
  if (part.empty()) return from;
  const auto found =
      std::search(text.begin() + from, text.end(), part.begin(), part.end(), SameNoCase);
  return found == text.end() ? kNone : found - text.begin();
}

bool ContainsNoCase(std::wstring_view text, std::wstring_view part) {
  return FindNoCase(text, part) != kNone;
}

int CompareForDisplay(std::wstring_view a, std::wstring_view b) {
  // An empty view may carry a null pointer, which `CompareStringW` rejects.
  if (a.empty() || b.empty()) return CompareNoCase(a, b);
  // The call returns 1, 2 or 3, and `CSTR_EQUAL` is 2, which leaves -1, 0 or 1.
  return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(), Length(a), b.data(),
                        Length(b)) -
         CSTR_EQUAL;
}

std::wstring Trim(std::wstring_view text, std::wstring_view characters) {
  // If every character is to go, `npos + 1` wraps to 0 and the result is empty.
  return TrimLeft(text.substr(0, text.find_last_not_of(characters) + 1), characters);
}

std::wstring TrimLeft(std::wstring_view text, std::wstring_view characters) {
  return std::wstring(text.substr(std::min(text.find_first_not_of(characters), text.size())));
}

std::wstring TrimRight(std::wstring_view text, std::wstring_view characters) {
  return std::wstring(text.substr(0, text.find_last_not_of(characters) + 1));
}

std::vector<std::wstring> Split(std::wstring_view text, std::wstring_view separator) {
  std::vector<std::wstring> parts;
  if (text.empty()) return parts;
  // "a,,b" gives "a", "" and "b", and "a," ends with an empty part. An empty separator leaves the
  // text in one part.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != kNone;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

std::wstring Join(const std::vector<std::wstring>& parts, std::wstring_view separator) {
  std::wstring joined;
  for (const std::wstring& part : parts) {
    // Compares addresses, not contents, so an empty first part is still followed by a separator.
    if (&part != parts.data()) joined += separator;
    joined += part;
  }
  return joined;
}

std::wstring Replace(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
  return ReplaceFound(text, from.size(), to, [&](size_t at) { return text.find(from, at); });
}

std::wstring ReplaceNoCase(std::wstring_view text, std::wstring_view from, std::wstring_view to) {
  return ReplaceFound(text, from.size(), to, [&](size_t at) { return FindNoCase(text, from, at); });
}

std::string ToAnsi(std::wstring_view text) {
  // Windows can run with UTF-8 as its code page, which refuses the flag.
  return Narrow(CP_ACP, GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS, text);
}

std::wstring FromAnsi(std::string_view text) { return Widen(CP_ACP, text); }

// A character that became "?" does not come back as itself, so the texts differ.
bool FitsAnsi(std::wstring_view text) { return FromAnsi(ToAnsi(text)) == text; }

std::string ToUtf8(std::wstring_view text) { return Narrow(CP_UTF8, 0, text); }

std::wstring FromUtf8(std::string_view text) { return Widen(CP_UTF8, text); }

std::wstring DecodeText(ByteSpan content) {
  std::string_view chars = AsChars(content);
  if (chars.starts_with(kUtf8Mark)) return FromUtf8(chars.substr(kUtf8Mark.size()));
  if (!chars.starts_with(kUtf16Mark)) return FromAnsi(chars);
  chars.remove_prefix(kUtf16Mark.size());
  // An odd last byte is dropped: 5 bytes after the mark give 2 units.
  std::wstring text(chars.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), chars.data(), text.size() * sizeof(wchar_t));
  return text;
}

Bytes EncodeText(std::wstring_view text) {
  // Decoding again also catches a text whose ANSI form begins like a byte-order mark.
  Bytes ansi = Marked("", AsBytes(ToAnsi(text)));
  return DecodeText(ansi) == text ? std::move(ansi) : Marked(kUtf8Mark, AsBytes(ToUtf8(text)));
}

Bytes EncodeUtf16(std::wstring_view text) { return Marked(kUtf16Mark, AsBytes(text)); }

std::optional<int64_t> ParseInt(std::wstring_view text) {
  // The plus goes only before a digit; otherwise "+-5" would pass as -5.
  if (text.size() > 1 && text[0] == L'+' && IsDigit(text[1])) text.remove_prefix(1);
  return ParseWhole<int64_t>(text, 10);
}

// Being unsigned, it rejects "-1"; "0x1F" fails because parsing stops at the "x".
std::optional<uint64_t> ParseHex(std::wstring_view text) { return ParseWhole<uint64_t>(text, 16); }

double LeadingNumber(std::wstring_view text, wchar_t also_decimal) {
  const std::string number = NumberPrefix(text, also_decimal);
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

int64_t LeadingInt(std::wstring_view text) {
  // The point may stay in: "12.5" gives 12, as integer parsing stops there. With no digits before
  // it, `value` remains 0.
  const std::string number = NumberPrefix(text, L'.');
  int64_t value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

std::wstring ToHex(ByteSpan bytes) {
  constexpr wchar_t kDigits[] = L"0123456789abcdef";
  std::wstring digits;
  digits.reserve(bytes.size() * 2);
  for (uint8_t byte : bytes) digits += {kDigits[byte >> 4], kDigits[byte & 15]};
  return digits;
}

std::optional<Bytes> FromHex(std::wstring_view digits) {
  if (digits.size() % 2 != 0) return std::nullopt;
  Bytes bytes(digits.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // `ParseHex` must use up both characters, so a pair such as "1g" fails the whole text.
    const std::optional<uint64_t> byte = ParseHex(digits.substr(i * 2, 2));
    if (!byte) return std::nullopt;
    bytes[i] = static_cast<uint8_t>(*byte);
  }
  return bytes;
}

std::wstring PercentEncode(std::wstring_view text, std::wstring_view keep) {
  std::wstring encoded;
  // Works on UTF-8 bytes, so "é" becomes "%C3%A9". Bytes from 0x80 up are never looked up in
  // `keep`, where they would match an unrelated character of the same number.
  for (const uint8_t byte : ToUtf8(text)) {
    const wchar_t c = byte;
    const bool plain = IsDigit(c) || (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') ||
                       Contains(L"-._~", {&c, 1}) || (c < 0x80 && Contains(keep, {&c, 1}));
    if (plain) {
      encoded += c;
    } else {
      encoded += L'%';
      encoded += ToUpper(ToHex({&byte, 1}));
    }
  }
  return encoded;
}

std::wstring EscapeXml(std::wstring_view text) {
  constexpr std::pair<const wchar_t*, const wchar_t*> kEntities[] = {
      {L"&", L"&amp;"}, {L"<", L"&lt;"}, {L">", L"&gt;"}, {L"\"", L"&quot;"}, {L"'", L"&apos;"}};
  std::wstring escaped(text);
  // "&" has to come first in the table, or the ampersands of the other entities would be escaped
  // again: "<" would end as "&amp;lt;".
  for (const auto& [character, entity] : kEntities) escaped = Replace(escaped, character, entity);
  return escaped;
}

}  // namespace win
