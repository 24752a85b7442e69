// Uses a real program through its windows, as a person would.
//
//   support::App app(L"hubdeck");
//   const support::Window main = app.WaitWindow(L"PC Vorlen");
//   main.Find(Text::Settings).Click();
//   app.WaitWindow(Text::Settings).Find(Text::Ok).Click();
//   EXPECT_EQ(app.AnswerMessage(IDOK), TextOf(Text::Done));
//   support::WaitUntil([&] { return win::Exists(path); }, "the file is written");
//
// Whatever looks for something waits for it. When it does not come, an exception that lists what
// is on the screen fails the test, and C:\Shots\failure-*.png shows it. Input is posted, and the
// call returns once the program has taken it up: the handler has ended, or it is pumping messages
// (in a modal box, say).
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "win/process.h"

namespace support {

inline constexpr DWORD kPatienceMs = 90'000;

// Both handle this thread's messages meanwhile. The first fails the test at the time limit.
void WaitUntil(const std::function<bool()>& condition, std::string_view what,
               DWORD timeout_ms = kPatienceMs);
[[nodiscard]] bool Eventually(const std::function<bool()>& condition,
                              DWORD timeout_ms = kPatienceMs);

// Writes C:\Shots\<name>.png, which ends up in build/shots/.
void ScreenshotOfDesktop(std::wstring_view name);

// A text to look for. Access-key marks, outer blanks and the kind of line break do not count.
struct Caption {
  Caption(const wchar_t* text) : Caption(std::wstring(text)) {}
  Caption(common::Text entry) : Caption(common::TextOf(entry)) {}
  Caption(const std::wstring& text);
  std::wstring text;
};

struct Keys {
  bool control = false;
  bool shift = false;
  bool alt = false;
};

using Row = std::vector<std::wstring>;

// A top-level window, a child window or a windowless item. Cheap to copy.
class Window {
 public:
  explicit Window(HWND window) : window_(window) {}

  // For a windowless item, the window that holds it.
  HWND hwnd() const { return window_; }
  bool IsWindowless() const { return item_.has_value(); }

  // ---- State, read anew at each call
  std::wstring Text() const;
  std::wstring ClassName() const;  // for a windowless item, its name
  RECT Bounds() const;             // on the screen
  bool Exists() const;
  bool IsVisible() const;
  bool IsEnabled() const;
  bool IsChecked() const;  // a check box or option button
  LRESULT Send(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;

  // ---- What it holds, at any depth. Only what is visible counts.
  // By whole caption, or a windowless item by its name. Controls come before labels, and among
  // equals `index` counts from top to bottom, then from left to right.
  Window Find(const Caption& caption, int index = 0) const;
  Window FindContaining(const Caption& part, int index = 0) const;
  // L"Edit", L"ComboBox", L"ListBox", L"SysListView32", L"SysTreeView32", ...
  Window FindClass(std::wstring_view class_name, int index = 0) const;
  Window Edit(int index = 0) const { return FindClass(L"Edit", index); }
  Window Combo(int index = 0) const { return FindClass(L"ComboBox", index); }
  Window ListBox(int index = 0) const { return FindClass(L"ListBox", index); }
  Window ListView(int index = 0) const { return FindClass(L"SysListView32", index); }
  Window Tree(int index = 0) const { return FindClass(L"SysTreeView32", index); }
  // These do not wait.
  bool Has(const Caption& caption) const;
  bool HasContaining(const Caption& part) const;
  std::vector<Window> Contents() const;
  std::string Describe() const;

  void WaitText(const Caption& text) const;
  void WaitGone() const;  // destroyed or hidden

  // ---- Mouse. A click waits until its target is visible and enabled.
  void Click() const;
  void DoubleClick() const;
  void RightClick() const;
  void Hover() const;
  // In this window's own client pixels.
  void ClickAt(POINT at, Keys keys = {}) const;
  void DoubleClickAt(POINT at) const;
  void RightClickAt(POINT at) const;
  void HoverAt(POINT at) const;
  // Clicks a check box unless it is in that state already.
  void SetChecked(bool checked) const;

  // ---- Keyboard
  void Focus() const;
  // Replaces the text of an edit or combo box, a character at a time.
  void Type(std::wstring_view text) const;
  // A virtual key. On a top-level window it goes to the control that has the focus.
  void Press(UINT key, Keys keys = {}) const;
  // The control inside that has the focus, or this window when none has.
  Window Focused() const;
  // Presses Tab until a control of that caption has the focus, and gives it. Fails when the focus
  // has gone round without meeting one.
  Window TabTo(const Caption& caption) const;
  // As the close button of the title bar does. Does not wait for the window to go.
  void Close() const;

  // ---- Rows of a list view, list box, combo box, tab strip or tree (all nodes, in reading order)
  int RowCount() const;
  Row Cells(int row) const;
  std::vector<Row> Rows() const;
  std::vector<std::wstring> Column(int column = 0) const;
  Row Headings() const;
  // The first row with a cell of that text.
  int FindRow(const Caption& cell) const;
  void WaitRowCount(int count) const;
  int SelectedRow() const;  // -1 for none
  void SelectRow(int row, Keys keys = {}) const;
  void Select(const Caption& cell) const { SelectRow(FindRow(cell)); }
  void DoubleClickRow(int row) const;
  void RightClickRow(int row) const;
  void ClickHeading(int column) const;
  bool IsRowChecked(int row) const;
  void SetRowChecked(int row, bool checked) const;
  void ExpandRow(int row) const;

  // ---- A date or time picker
  SYSTEMTIME Date() const;
  void SetDate(const SYSTEMTIME& date) const;

  // Opens a menu of the menu bar; go on with `App::PickMenu`.
  void OpenMenu(const Caption& title) const;

  // Brings a top-level window to the front and writes C:\Shots\<name>.png.
  void Screenshot(std::wstring_view name) const;

 private:
  struct Item {
    std::wstring name;
    RECT box;
    size_t depth;  // among the items of its window
    bool visible;
    bool enabled;
    std::wstring text;
  };
  using Filter = std::function<bool(const Window&)>;

  Window(HWND holder, Item item) : window_(holder), item_(std::move(item)) {}
  static std::vector<Item> ItemsOf(HWND holder);
  std::optional<Item> CurrentItem() const;
  // As it was when the item was found, which spares a search a round trip for each one.
  std::wstring KnownText() const { return item_ ? item_->text : Text(); }
  std::vector<Window> Matches(const Filter& filter) const;
  Window WaitMatch(const Filter& filter, int index, std::wstring_view what) const;
  POINT Centre() const;
  POINT InHolder(POINT at) const;
  void PressButton(POINT at, std::initializer_list<UINT> messages, Keys keys = {}) const;
  POINT RowPoint(int row) const;

  HWND window_;
  std::optional<Item> item_;
};

struct MenuItem {
  std::wstring text;  // without access-key mark and shortcut; empty for a separator
  bool enabled;
  bool checked;
  bool selected;
  RECT bounds;
};

// A running program, which is ended with this object.
class App {
 public:
  // A name in the program folder (".exe" may be left out), or a full path.
  explicit App(std::wstring_view program, std::vector<std::wstring> arguments = {});
  // Takes over a program that another one starts, by file name.
  static App Attach(std::wstring_view program);
  App(App&&) = default;
  ~App();

  const win::Process& process() const { return process_; }

  // Its visible top-level windows, front to back.
  std::vector<Window> Windows() const;
  // By whole caption or, failing that, by a part of it. Message boxes are passed over.
  Window WaitWindow(const Caption& caption = L"") const;
  std::optional<Window> FindWindowNow(const Caption& caption) const;
  // For windows that have no caption of their own.
  Window WaitWindowWith(const Caption& control) const;

  // ---- The system's message boxes and dialogs
  Window WaitMessage() const;  // `Text()` of the result is the title
  bool HasMessage() const;
  // Presses IDOK, IDYES, IDNO or IDCANCEL, and gives the box's text.
  std::wstring AnswerMessage(int button = IDOK) const;
  // An Open, Save or folder dialog.
  void AnswerFileDialog(std::wstring_view path) const;
  void CancelFileDialog() const;

  // ---- The innermost open pop-up menu
  std::vector<MenuItem> MenuItems() const;
  void PickMenu(const Caption& item) const;
  void CloseMenu() const;

  bool IsRunning() const { return process_.IsRunning(); }
  DWORD WaitExit() const;  // gives the exit code
  void Kill();

  uint64_t WorkingSetBytes() const;
  double CpuSeconds() const;

 private:
  explicit App(win::Process process) : process_(std::move(process)) {}
  Window WaitFor(const std::function<std::optional<Window>()>& find, std::wstring_view what) const;

  win::Process process_;
};

}  // namespace support
