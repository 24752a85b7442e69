/*
 * Stores each argument as the type its kind names, then formats at run time, where a pattern that
 * misfits throws.
 */
#include "win/format.h"

#include <fmt/args.h>
#include <fmt/xchar.h>

namespace win {

std::wstring FormatList(std::wstring_view pattern, std::initializer_list<FormatArg> arguments) {
  fmt::dynamic_format_arg_store<fmt::wformat_context> store;
  store.reserve(arguments.size(), 0);
  for (const FormatArg& argument : arguments) {
    switch (argument.kind) {
      case FormatArg::Kind::kSigned:
        // Widening to uint64_t kept the sign bits, so casting back restores the number: -1 arrives
        // as 2^64 - 1 and prints as -1.
        store.push_back(static_cast<int64_t>(argument.whole));
        break;
      case FormatArg::Kind::kUnsigned:
        store.push_back(argument.whole);
        break;
      case FormatArg::Kind::kReal:
        store.push_back(argument.real);
        break;
      case FormatArg::Kind::kCharacter:
        store.push_back(static_cast<wchar_t>(argument.whole));
        break;
      case FormatArg::Kind::kText:
        // An empty view may hold a null pointer, which the literal replaces.
        store.push_back(argument.text.empty() ? fmt::wstring_view(L"")
                                              : fmt::wstring_view(argument.text));
        break;
    }
  }
  try {
    return fmt::vformat(fmt::wstring_view(pattern), fmt::wformat_args(store));
  } catch (const fmt::format_error&) {
    return std::wstring(pattern);
  }
}

}  // namespace win
