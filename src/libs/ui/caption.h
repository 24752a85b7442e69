// A text on the screen, and the access-key rule.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ui {

// A string that can also be made from a language entry: anything for which TextOf() is declared.
struct Caption : std::wstring {
  Caption() = default;
  Caption(const wchar_t* text) : std::wstring(text) {}
  Caption(std::wstring text) : std::wstring(std::move(text)) {}
  Caption(std::wstring_view text) : std::wstring(text) {}
  template <class Entry>
  requires requires(Entry entry) { TextOf(entry); }
  Caption(Entry entry) : std::wstring(TextOf(entry)) {}
};

// The upper-case character after the first single "&", or 0. "&&" stands for an ampersand.
wchar_t AccessKeyOf(std::wstring_view caption);

}  // namespace ui
