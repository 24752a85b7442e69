// The label in the middle of an image control.
#pragma once

#include <windows.h>

#include <ocidl.h>

#include <string>

#include "controls/draw/color.h"
#include "win/automation.h"

namespace imgctl {

struct FontFacts {
  std::wstring name;
  float points = 0;
  bool bold = false;
  bool italic = false;
  bool strikethrough = false;
};

FontFacts FactsOf(IFontDisp* font);

struct Caption {
  static constexpr wchar_t kDefaultText[] = L"Text";
  static constexpr COLORREF kDefaultColor = controls::draw::SystemColor(COLOR_BTNTEXT);

  // For a font that others use too and that must not change under them.
  void UseCopyOf(IFontDisp* original);
  // An empty name, or a size that no font can have, is passed over.
  void SetFontFacts(const FontFacts& facts);
  void Paint(HDC dc, const RECT& control) const;

  std::wstring text = kDefaultText;
  COLORREF color = kDefaultColor;
  win::ComPtr<IFontDisp> font = win::MakeOleFont(L"Tahoma", 8.25);
};

}  // namespace imgctl
