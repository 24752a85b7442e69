// The standard controls that take a text, a choice, a number or a date. Only the user's actions
// raise their events, except for Edit::Change.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class Edit : public Control {
 public:
  struct Args {
    Box at;
    Caption text;
    Font font;
    COLORREF color = SystemColor(COLOR_WINDOWTEXT);
    COLORREF back = SystemColor(COLOR_WINDOW);
    Align align = Align::kLeft;
    bool multiline = false;  // With a vertical scroll bar. Lines end with CR LF.
    bool wrap = true;        // Otherwise a multiline edit scrolls sideways too.
    bool read_only = false;
    bool password = false;
    wchar_t password_char = 0;  // Otherwise the system's own.
    bool digits_only = false;
    bool border = true;
    int max_length = 0;
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  Edit(Container& parent, const Args& args);

  void SelectAll() { Send(EM_SETSEL, 0, -1); }
  void Append(const std::wstring& text);
  void SetColors(COLORREF color, COLORREF back);

  // Also when SetText changes a single-line edit.
  Event<> Change;

 protected:
  void OnCommand(UINT code) override;
  HBRUSH OnControlColor(HDC dc) override;
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool WantsKey(UINT code) const override { return code == VK_RETURN && takes_lines_; }

 private:
  COLORREF color_;
  COLORREF back_;
  bool takes_lines_;
};

// What the list box and the combo box share. An index of -1 is no item.
class ChoiceList : public Control {
 public:
  int count() const { return static_cast<int>(Send(messages_.count)); }
  std::wstring item(int index) const;
  void Add(const Caption& text) { Send(messages_.add, 0, text.c_str()); }
  void Remove(int index) { Send(messages_.remove, index); }
  void Clear() { Send(messages_.clear); }
  void SetItems(const std::vector<std::wstring>& items);
  // The first item with this text, case ignored.
  int Find(const std::wstring& text) const;

  int selected() const { return static_cast<int>(Send(messages_.selected)); }
  std::wstring selected_text() const { return item(selected()); }
  void Select(int index) { Send(messages_.select, index); }

  Event<> SelectionChanged;

 protected:
  struct Messages {
    UINT count, length, text, add, remove, clear, find, selected, select;
  };

  ChoiceList(Container& parent, const Basics& basics, const WindowClass& window,
             const Messages& messages)
      : Control(&parent, basics, window), messages_(messages) {}

 private:
  Messages messages_;
};

class ListBox : public ChoiceList {
 public:
  struct Args {
    Box at;
    Font font;
    std::vector<std::wstring> items;
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  ListBox(Container& parent, const Args& args);

 protected:
  void OnCommand(UINT code) override;
};

class ComboBox : public ChoiceList {
 public:
  struct Args {
    Box at;  // The height follows the font.
    Font font;
    std::vector<std::wstring> items;
    int selected = -1;
    bool editable = false;
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  ComboBox(Container& parent, const Args& args);

  // The user has typed into an editable box.
  Event<> Change;

 protected:
  void OnCommand(UINT code) override;
  bool WantsKey(UINT) const override { return Send(CB_GETDROPPEDSTATE); }
};

// The arrows that count the number in an edit up and down. They take the edit's right end.
class UpDown : public Control {
 public:
  struct Args {
    int min = 0;
    int max = 100;
    int value = 0;
  };

  UpDown(Edit& edit, const Args& args);

  // The edit's number, kept within the range.
  int value() const;
  void SetValue(int value);
};

class DatePicker : public Control {
 public:
  struct Args {
    Box at;
    Font font;
    std::wstring format;  // As for DTM_SETFORMAT; by default the short date or the time.
    bool time = false;    // Arrows in place of the calendar.
    Caption tooltip;
    bool visible = true;
    bool enabled = true;
    unsigned anchor = kTopLeft;
  };

  DatePicker(Container& parent, const Args& args);

  SYSTEMTIME value() const;
  // False when the picker refuses it.
  bool SetValue(const SYSTEMTIME& value);
  void SetEarliest(const SYSTEMTIME& earliest);

  Event<> Change;

 protected:
  std::optional<LRESULT> OnNotify(NMHDR& header) override;
};

class ProgressBar : public Control {
 public:
  struct Args {
    Box at;
    int max = 100;
    bool visible = true;
    unsigned anchor = kTopLeft;
  };

  ProgressBar(Container& parent, const Args& args);

  int value() const;
  void SetValue(int value);
  void SetMax(int max);
};

// The row of tabs alone; the form shows the chosen page.
class TabStrip : public Control {
 public:
  struct Args {
    Box at;
    Font font;
    std::vector<Caption> tabs;
    bool visible = true;
    unsigned anchor = kTopLeft;
  };

  TabStrip(Container& parent, const Args& args);

  int selected() const;
  void Select(int index);

  Event<> SelectionChanged;

 protected:
  std::optional<LRESULT> OnNotify(NMHDR& header) override;
};

}  // namespace ui
