#include "apps/cleaners/privacy/engine/options.h"

#include "win/text.h"

namespace privacy {
namespace {

// In the order of `Option`. "opco" does store Opera's thumbnails.
constexpr std::wstring_view kKeys[] = {L"ie",    L"mf",    L"gc",    L"op",    L"win",   L"rec",
                                       L"pn",    L"cmd",   L"reg",   L"wmp",   L"err",   L"recy",
                                       L"foxic", L"foxth", L"foxco", L"foxdo", L"foxca", L"foxse",
                                       L"opic",  L"ophi",  L"opco",  L"opdo",  L"opca",  L"opse"};
static_assert(std::size(kKeys) == kOptionCount);

}  // namespace

common::Setting SettingOf(Option option) {
  return {L"PC Vorlen 2013", L"tracewipe", kKeys[static_cast<size_t>(option)], L"1"};
}

Options Options::Load() {
  Options options;
  for (size_t i = 0; i < kOptionCount; ++i) {
    const auto option = static_cast<Option>(i);
    options.Set(option, win::ParseInt(win::Trim(SettingOf(option).Read())) != 0);
  }
  return options;
}

void Options::Store(Option option, bool on) {
  Set(option, on);
  SettingOf(option).Write(on ? L"1" : L"0");
}

}  // namespace privacy
