#include "ui/inputs.h"

#include <commctrl.h>

#include "ui/container.h"

namespace ui {
namespace {

DWORD EditStyle(const Edit::Args& args) {
  constexpr DWORD kByAlign[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
  DWORD style = WS_TABSTOP | kByAlign[static_cast<int>(args.align)];
  if (args.multiline) style |= ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL;
  if (!args.multiline || !args.wrap) style |= ES_AUTOHSCROLL;
  if (args.multiline && !args.wrap) style |= WS_HSCROLL;
  if (args.read_only) style |= ES_READONLY;
  if (args.password) style |= ES_PASSWORD;
  if (args.digits_only) style |= ES_NUMBER;
  return style;
}

}  // namespace

Edit::Edit(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args),
              {WC_EDITW, EditStyle(args), args.border ? DWORD{WS_EX_CLIENTEDGE} : 0}),
      color_(args.color),
      back_(args.back),
      takes_lines_(args.multiline && !args.read_only) {
  Send(EM_SETLIMITTEXT, args.max_length);
  if (args.password && args.password_char) Send(EM_SETPASSWORDCHAR, args.password_char);
}

void Edit::Append(const std::wstring& text) {
  const int end = GetWindowTextLengthW(hwnd());
  Send(EM_SETSEL, end, end);
  Send(EM_REPLACESEL, FALSE, text.c_str());
}

void Edit::SetColors(COLORREF color, COLORREF back) {
  color_ = color;
  back_ = back;
  Invalidate();
}

void Edit::OnCommand(UINT code) {
  if (code == EN_CHANGE) Change();
}

HBRUSH Edit::OnControlColor(HDC dc) {
  if (!enabled()) return nullptr;
  SetTextColor(dc, PlainColor(color_));
  if (back_ == kTransparent) return BackdropBrush(dc);
  SetBkColor(dc, PlainColor(back_));
  SetDCBrushColor(dc, PlainColor(back_));
  return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

std::optional<LRESULT> Edit::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  const bool multiline =
      message == WM_GETDLGCODE && GetWindowLongW(hwnd(), GWL_STYLE) & ES_MULTILINE;
  // Lets Tab leave the edit, and entering it select nothing.
  if (multiline) return DLGC_WANTCHARS | DLGC_WANTARROWS;
  return Control::OnMessage(message, wparam, lparam);
}

std::wstring ChoiceList::item(int index) const {
  if (index < 0 || index >= count()) return {};
  std::wstring text(Send(messages_.length, index), L'\0');
  text.resize(Send(messages_.text, index, text.data()));
  return text;
}

void ChoiceList::SetItems(const std::vector<std::wstring>& items) {
  Clear();
  for (const std::wstring& text : items) Add(text);
}

int ChoiceList::Find(const std::wstring& text) const {
  return static_cast<int>(Send(messages_.find, -1, text.c_str()));
}

ListBox::ListBox(Container& parent, const Args& args)
    : ChoiceList(parent, Basics::Of(args),
                 {WC_LISTBOXW, WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                  WS_EX_CLIENTEDGE},
                 {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_ADDSTRING, LB_DELETESTRING,
                  LB_RESETCONTENT, LB_FINDSTRINGEXACT, LB_GETCURSEL, LB_SETCURSEL}) {
  SetItems(args.items);
}

void ListBox::OnCommand(UINT code) {
  if (code == LBN_SELCHANGE) SelectionChanged();
}

ComboBox::ComboBox(Container& parent, const Args& args)
    : ChoiceList(
          parent, Basics::Of(args),
          {WC_COMBOBOXW, static_cast<DWORD>(WS_TABSTOP | WS_VSCROLL | CBS_AUTOHSCROLL |
                                            (args.editable ? CBS_DROPDOWN : CBS_DROPDOWNLIST))},
          {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_ADDSTRING, CB_DELETESTRING,
           CB_RESETCONTENT, CB_FINDSTRINGEXACT, CB_GETCURSEL, CB_SETCURSEL}) {
  // A combo box's height is that of its open list.
  constexpr int kOpenHeight = 3600;
  SetSize(args.at.width, kOpenHeight);
  SetItems(args.items);
  Select(args.selected);
}

void ComboBox::OnCommand(UINT code) {
  if (code == CBN_EDITCHANGE) Change();
  if (code != CBN_SELCHANGE) return;
  // An editable box would show the chosen text only after this notice.
  Select(selected());
  SelectionChanged();
}

UpDown::UpDown(Edit& edit, const Args& args)
    : Control(edit.parent(), {.visible = edit.visible(), .enabled = edit.enabled()},
              {UPDOWN_CLASSW, UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS}) {
  Send(UDM_SETBUDDY, edit.hwnd());
  Send(UDM_SETRANGE32, args.min, args.max);
  SetValue(args.value);
}

int UpDown::value() const { return static_cast<int>(Send(UDM_GETPOS32)); }
void UpDown::SetValue(int value) { Send(UDM_SETPOS32, 0, value); }

DatePicker::DatePicker(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args),
              {DATETIMEPICK_CLASSW, WS_TABSTOP | (args.time ? DWORD{DTS_TIMEFORMAT} : 0)}) {
  if (!args.format.empty()) Send(DTM_SETFORMATW, 0, args.format.c_str());
}

SYSTEMTIME DatePicker::value() const {
  SYSTEMTIME value{};
  Send(DTM_GETSYSTEMTIME, 0, &value);
  return value;
}

bool DatePicker::SetValue(const SYSTEMTIME& value) {
  return Send(DTM_SETSYSTEMTIME, GDT_VALID, &value);
}

void DatePicker::SetEarliest(const SYSTEMTIME& earliest) {
  const SYSTEMTIME range[2] = {earliest};
  Send(DTM_SETRANGE, GDTR_MIN, &range[0]);
}

std::optional<LRESULT> DatePicker::OnNotify(NMHDR& header) {
  if (header.code == DTN_DATETIMECHANGE) Change();
  return std::nullopt;
}

ProgressBar::ProgressBar(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args), {PROGRESS_CLASSW, PBS_SMOOTH}) {
  SetMax(args.max);
}

int ProgressBar::value() const { return static_cast<int>(Send(PBM_GETPOS)); }
void ProgressBar::SetValue(int value) { Send(PBM_SETPOS, value); }
void ProgressBar::SetMax(int max) { Send(PBM_SETRANGE32, 0, max); }

TabStrip::TabStrip(Container& parent, const Args& args)
    : Control(&parent, Basics::Of(args), {WC_TABCONTROLW, WS_TABSTOP}) {
  for (const Caption& text : args.tabs) {
    const TCITEMW tab{.mask = TCIF_TEXT, .pszText = const_cast<wchar_t*>(text.c_str())};
    Send(TCM_INSERTITEMW, args.tabs.size(), &tab);
  }
}

int TabStrip::selected() const { return static_cast<int>(Send(TCM_GETCURSEL)); }
void TabStrip::Select(int index) { Send(TCM_SETCURSEL, index); }

std::optional<LRESULT> TabStrip::OnNotify(NMHDR& header) {
  if (header.code == TCN_SELCHANGE) SelectionChanged();
  return std::nullopt;
}

}  // namespace ui
