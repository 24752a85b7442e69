// Text formatting in {fmt}'s syntax: `win::Format(L"{} files, {:.2f} MB", count, size)`.
// {fmt} itself is compiled once, in format.cpp, which keeps this header cheap to include.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace win {

// One argument of `Format`: a number, a wide character or a wide text.
struct FormatArg {
  enum class Kind { kSigned, kUnsigned, kReal, kCharacter, kText };

  template <std::signed_integral T>
  FormatArg(T value) : kind(Kind::kSigned), whole(static_cast<uint64_t>(value)) {}
  template <std::unsigned_integral T>
  FormatArg(T value) : kind(Kind::kUnsigned), whole(value) {}
  FormatArg(double value) : kind(Kind::kReal), real(value) {}
  FormatArg(wchar_t value) : kind(Kind::kCharacter), whole(value) {}
  FormatArg(std::wstring_view value) : kind(Kind::kText), text(value) {}
  FormatArg(const std::wstring& value) : kind(Kind::kText), text(value) {}
  FormatArg(const wchar_t* value) : kind(Kind::kText), text(value) {}

  Kind kind;
  uint64_t whole = 0;
  double real = 0;
  std::wstring_view text;
};

// A pattern that does not fit its arguments comes back as it is.
std::wstring FormatList(std::wstring_view pattern, std::initializer_list<FormatArg> arguments);

template <class... Args>
std::wstring Format(std::wstring_view pattern, const Args&... arguments) {
  return FormatList(pattern, {FormatArg(arguments)...});
}

}  // namespace win
