#include "ui/printing.h"

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "win/handle.h"

namespace ui {
namespace {

constexpr float kPointsPerInch = 72;

win::UniqueDC DefaultPrinter() {
  PRINTDLGW request{.lStructSize = sizeof request, .Flags = PD_RETURNDEFAULT | PD_RETURNDC};
  const bool found = PrintDlgW(&request);
  const win::Unique<HGLOBAL, GlobalFree> mode(request.hDevMode), names(request.hDevNames);
  return win::UniqueDC(found ? request.hDC : nullptr);
}

win::UniqueFont FontFor(HDC printer, const Font& font) {
  LOGFONTW description{};
  GetObjectW(font.handle(), sizeof description, &description);
  description.lfHeight = -std::lround(
      font.points * static_cast<float>(GetDeviceCaps(printer, LOGPIXELSY)) / kPointsPerInch);
  return win::UniqueFont(CreateFontIndirectW(&description));
}

bool PrintPage(HDC printer, std::span<const std::wstring> lines, int line_height) {
  if (StartPage(printer) <= 0) return false;
  int top = 0;
  for (const std::wstring& line : lines) {
    TextOutW(printer, 0, top, line.c_str(), static_cast<int>(line.size()));
    top += line_height;
  }
  return EndPage(printer) > 0;
}

}  // namespace

win::Status PrintLines(const std::wstring& document, const std::vector<std::wstring>& lines,
                       const Font& font) {
  const win::UniqueDC printer = DefaultPrinter();
  if (!printer) return win::Status(ERROR_INVALID_PRINTER_NAME);
  const HDC dc = printer.get();
  const win::UniqueFont scaled = FontFor(dc, font);
  const win::Selected selected(dc, scaled.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const int line_height = std::max<int>(1, metrics.tmHeight + metrics.tmExternalLeading);
  const size_t per_page = std::max(1, GetDeviceCaps(dc, VERTRES) / line_height);

  const DOCINFOW job{.cbSize = sizeof job, .lpszDocName = document.c_str()};
  if (StartDocW(dc, &job) <= 0) return win::Status::LastError();
  for (size_t first = 0; first < lines.size(); first += per_page) {
    const auto page = std::span(lines).subspan(first, std::min(per_page, lines.size() - first));
    if (!PrintPage(dc, page, line_height)) {
      const win::Status failure = win::Status::LastError();
      AbortDoc(dc);
      return failure;
    }
  }
  return win::Status::Of(EndDoc(dc) > 0);
}

}  // namespace ui
