/*
 * Maps pointer numbers to cursors, either from a table of system cursors or, for the custom
 * number, from the handle of an icon picture.
 */
#include "ocx/imgctl/mouse_pointer.h"

#include <olectl.h>

#include <iterator>

#include "win/com.h"

namespace imgctl {
namespace {

constexpr short kCustomPointer = 99;

// The number is the index, so 0 to 15 are valid here. Entry 0 is only a placeholder that
// `CursorFor` does not load.
const wchar_t* const kSystemCursors[] = {
    nullptr,      IDC_ARROW,       IDC_CROSS,    IDC_IBEAM,   IDC_ARROW,   IDC_SIZEALL,
    IDC_SIZENESW, IDC_SIZENS,      IDC_SIZENWSE, IDC_SIZEWE,  IDC_UPARROW, IDC_WAIT,
    IDC_NO,       IDC_APPSTARTING, IDC_HELP,     IDC_SIZEALL,
};

HCURSOR CursorOf(IPictureDisp* icon) {
  const auto picture = win::ComPtr(icon).As<IPicture>();
  SHORT type = PICTYPE_NONE;
  OLE_HANDLE handle = 0;
  if (!picture || FAILED(picture->get_Type(&type)) || type != PICTYPE_ICON) return nullptr;
  picture->get_Handle(&handle);
  // OLE_HANDLE has 32 bits, so it is sign-extended to a full handle. It is no copy and still
  // belongs to the picture.
  return static_cast<HCURSOR>(LongToHandle(static_cast<LONG>(handle)));
}

}  // namespace

bool IsMousePointer(short number) {
  return number == kCustomPointer || (number >= 0 && number < std::ssize(kSystemCursors));
}

HCURSOR CursorFor(short number, IPictureDisp* icon) {
  if (number == kCustomPointer) return CursorOf(icon);
  return number > 0 && IsMousePointer(number) ? LoadCursorW(nullptr, kSystemCursors[number])
                                              : nullptr;
}

}  // namespace imgctl
