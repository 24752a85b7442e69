// A top-level window. A program's window derives from Form and has its elements as members.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/container.h"

namespace ui {

enum class Border {
  kFixed,    // With a minimise button.
  kDialog,   // With a close box only.
  kSizable,  // Anchors move the elements.
  kTool,
  kNone,
};

enum class Position {
  kCenterScreen,
  kCenterOwner,  // On the screen when there is no owner.
  kBottomRight,  // Of the work area, beside the notification area.
  kManual,       // Wherever Move() has put it.
};

// bounds() is the frame's corner on the screen and the size of the client area.
class Form : public Container {
 public:
  struct Args {
    Caption caption;
    Size size;  // Of the client area, or of the whole window with `frame_included`.
    // The client gets what the system's frame leaves, however wide that is.
    bool frame_included = false;
    Border border = Border::kFixed;
    Position position = Position::kCenterOwner;
    COLORREF back = kWhite;
    Size min_size;  // Of a sizable form; by default its first size.
    int opacity = 255;
    bool close_box = true;
    bool topmost = false;
    bool in_taskbar = true;  // An owned form never has a button there.
  };

  explicit Form(const Args& args);
  ~Form() override;

  enum class ShowAs { kActive, kInactive, kMinimized };
  // Modeless. Also restores and raises a form that is showing, and reopens a closed one.
  void Show(ShowAs how = ShowAs::kActive);
  void Hide() { SetVisible(false); }
  // Disables the program's other windows until the form is closed or hidden, and gives what
  // Close() was given. The owner defaults to the active window.
  int ShowModal(const Form* owner = nullptr);
  // Keeps this form above another.
  void SetOwner(const Form* owner);

  // Hides the form, silences its timers and raises Closed. The object and its controls stay
  // usable, so a handler can go on after closing its own form. Closing the main form quits.
  void Close(int result = IDOK);
  // What the close box does: asks Closing first. The result is IDCANCEL.
  void RequestClose();
  bool closed() const { return closed_; }

  void Minimize();
  bool minimized() const { return IsIconic(hwnd()); }
  void SetTopmost(bool topmost);
  void SetOpacity(int alpha);  // 0 to 255.
  void SetPosition(Position position);
  // To a size with the frame as the system draws it, whatever its width: the client gets the rest.
  void SetOuterSize(Size size);
  // Lets the pointer move the window by any point; call it while the left button is held.
  void BeginDrag();

  // What Enter and Esc activate. Without a cancel control, Esc closes a modal form.
  void SetDefault(Control& control) { default_ = control.hwnd(); }
  void SetCancel(Control& control) { cancel_ = control.hwnd(); }
  bool IsDefault(const Control& control) const { return default_ == control.hwnd(); }

  // Runs `action` from the message loop, after the present handler has returned.
  void Defer(std::function<void()> action);
  // Raises FilesDropped from now on, also when this program is elevated and Explorer is not.
  void AcceptDroppedFiles();

  // For the message loop: tab order, access keys, Enter and Esc. True when the key is used up.
  bool PreviewKey(MSG& message);

  // Once, after the form has first been shown and painted: the place to start long work.
  Event<> Shown;
  // The user wants to close the form; set the argument to refuse.
  Event<bool&> Closing;
  Event<> Closed;
  Event<> Activated;
  Event<> Deactivated;
  Event<> Minimized;
  // Every key that goes down in the form, before the focused control sees it.
  Event<Key&> KeyPreview;
  Event<const std::vector<std::wstring>&> FilesDropped;

 protected:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnBoundsChanged(const Box& old) override;
  void OnVisibleChanged() override;

 private:
  friend class Control;
  friend int RunHidden(Form& main);

  static WindowClass ClassFor(const Args& args);
  static Element* FindAccessKey(const Container& container, wchar_t key);
  SIZE FrameSize(Size client) const;
  void SetExtendedStyle(DWORD bits, bool on);
  void NoteBounds();
  void RestoreFocus();
  // Once no key is held, gives the focus that rests on the form back to `from`, or to the first
  // control of the part of the form that showed it.
  void SettleFocus(HWND from);
  void SettleFocusNow();
  // A control of this form has come into sight.
  void NoteShown(HWND window);
  // The first usable tab stop inside `scope`, in tab order.
  HWND FirstStopIn(HWND scope) const;
  bool PreviewKeyDown(MSG& message);
  bool ActivateFor(UINT code, HWND focus);
  void ReleaseOthers();
  void RunDeferred();
  void ReceiveFiles(WPARAM drop);

  Position position_;
  Size min_size_;
  bool close_box_;
  bool placed_ = false;
  bool shown_before_ = false;
  bool closed_ = false;
  bool modal_ = false;
  bool is_main_ = false;
  int result_ = IDCANCEL;
  HWND default_ = nullptr;
  HWND cancel_ = nullptr;
  HWND last_focus_ = nullptr;
  HWND settle_from_ = nullptr;  // While the focus waits on the form.
  std::vector<HWND> shown_;     // Since the last turn of the message loop.
  std::vector<HWND> disabled_;  // By ShowModal.
  std::deque<std::function<void()>> deferred_;
};

}  // namespace ui
