#include "ui/caption.h"

#include "win/text.h"

namespace ui {

wchar_t AccessKeyOf(std::wstring_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == L'&' && caption[++i] != L'&') return win::ToUpper(caption[i]);
  }
  return 0;
}

std::wstring WithoutAccessKey(std::wstring_view caption) {
  std::wstring plain;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

}  // namespace ui
