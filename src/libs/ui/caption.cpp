#include "ui/caption.h"

#include "win/text.h"

namespace ui {

wchar_t AccessKeyOf(std::wstring_view caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] == L'&' && caption[++i] != L'&') return win::ToUpper(caption[i]);
  }
  return 0;
}

}  // namespace ui
