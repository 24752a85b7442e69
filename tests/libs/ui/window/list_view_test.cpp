#include "ui/list_view.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <vector>

#include "ui/form.h"

namespace {

// The first and last columns of `box` on the screen that hold a dark pixel.
std::pair<LONG, LONG> InkedColumns(HDC dc, const RECT& box) {
  std::pair<LONG, LONG> inked{box.right, box.left - 1};
  for (LONG x = box.left; x < box.right; ++x) {
    for (LONG y = box.top; y < box.bottom; ++y) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300) {
        inked = {std::min(inked.first, x), std::max(inked.second, x)};
      }
    }
  }
  return inked;
}

// A hinted last letter inks beyond the measured width of its heading, and still shows whole.
TEST(ListView, AHeadingShowsItsLastLetterWhole) {
  ui::Form form({.size = ui::Px(400, 200)});
  ui::ListView list(form, {.at = ui::Px(0, 0, 400, 200),
                           .font = {.points = 9},
                           .columns = {{L"URL Info About", 2940}, {L"Date", 1440}}});
  form.Show();
  const HWND header = reinterpret_cast<HWND>(list.Send(LVM_GETHEADER));
  UpdateWindow(header);
  RECT item;
  SendMessageW(header, HDM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
  const HDC shown = GetDC(header);
  const auto [left, right] =
      InkedColumns(shown, {item.left + 1, 2, item.right - 4, item.bottom - 2});
  ReleaseDC(header, shown);

  const HDC screen = GetDC(nullptr);
  const HDC alone = CreateCompatibleDC(screen);
  const HBITMAP bitmap = CreateCompatibleBitmap(screen, 400, 40);
  ReleaseDC(nullptr, screen);
  const HGDIOBJ old_bitmap = SelectObject(alone, bitmap);
  const HGDIOBJ old_font =
      SelectObject(alone, reinterpret_cast<HFONT>(SendMessageW(header, WM_GETFONT, 0, 0)));
  RECT all{0, 0, 400, 40};
  FillRect(alone, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  RECT place{10, 0, 400, 40};
  DrawTextW(alone, L"URL Info About", -1, &place, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
  const auto [alone_left, alone_right] = InkedColumns(alone, all);
  SelectObject(alone, old_font);
  DeleteObject(SelectObject(alone, old_bitmap));
  DeleteDC(alone);
  EXPECT_EQ(right - left, alone_right - alone_left);
}

// How many dots end the ink in `box`: runs of columns whose ink lies in the rows of the last one,
// as three dots do and the cut end of a letter does not.
int EndingDots(HDC dc, const RECT& box) {
  const auto inked_rows = [&](LONG x) {
    std::vector<LONG> rows;
    for (LONG y = box.top; y < box.bottom; ++y) {
      const COLORREF pixel = GetPixel(dc, x, y);
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 300) rows.push_back(y);
    }
    return rows;
  };
  LONG x = InkedColumns(dc, box).second;
  const std::vector<LONG> dot = inked_rows(x);
  if (dot.empty() || dot.size() > 2) return 0;
  int dots = 0;
  for (bool in_dot = false; x >= box.left; --x) {
    const std::vector<LONG> rows = inked_rows(x);
    if (!rows.empty() && rows != dot) break;
    if (!rows.empty() && !in_dot) ++dots;
    in_dot = !rows.empty();
  }
  return dots;
}

// Wine cuts such a text within a letter, or in its own "…".
TEST(ListView, ATextTooLongForItsCellEndsInAnEllipsisWithinItAndIsReadWhole) {
  ui::Form form({.size = ui::Px(400, 200)});
  ui::ListView list(form, {.at = ui::Px(0, 0, 400, 200),
                           .columns = {{L"Name", 2000}, {L"Hash", 2000}},
                           .header = false});
  const std::wstring kLong = L"C:\\Albums\\busy" + std::wstring(60, L'y') + L".mp3";
  list.CellText = [&](int, int) { return kLong; };
  list.CellLook = [](int, int column) { return ui::ListView::RowLook{.bold = column == 1}; };
  list.SetRowCount(1);
  form.Show();
  UpdateWindow(list.hwnd());
  const HDC shown = GetDC(list.hwnd());
  for (const int column : {0, 1}) {
    RECT cell{.left = LVIR_LABEL, .top = column};
    list.Send(LVM_GETSUBITEMRECT, 0, &cell);
    EXPECT_EQ(EndingDots(shown, cell), 3) << column;
  }
  ReleaseDC(list.hwnd(), shown);

  wchar_t read[200] = {};
  const LVITEMW request{.iSubItem = 1, .pszText = read, .cchTextMax = 200};
  list.Send(LVM_GETITEMTEXTW, 0, &request);
  EXPECT_EQ(read, kLong);
}

}  // namespace
