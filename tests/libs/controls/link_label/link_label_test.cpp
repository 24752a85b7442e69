/*
 * Drives link labels on a real form and checks their look, events, keyboard use and drag and drop.
 * A label is drawn on the form, so the mouse messages go to the form, which passes them on by
 * position; a label with a focus ring also has a window of its own for the keyboard. Handlers note
 * their names in one shared list, and reading that list empties it, so its text shows both the
 * order and the number of events.
 */
#include "controls/link_label/link_label.h"

#include <ole2.h>

#include <algorithm>
#include <array>
#include <string>

#include "libs/controls/control_fixture.h"

namespace controls {
namespace {

using ui::Px;
using LinkLabelTest = ControlTest;

std::wstring Caption(HWND window) {
  std::wstring text(GetWindowTextLengthW(window), L'\0');
  // The length asked for first may be more than the text needs, so the text is cut to the count
  // really copied. The 1 added is for the terminating null.
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size()) + 1));
  return text;
}

TEST_F(LinkLabelTest, TakesItsHoverStyleForOneStay) {
  LinkLabel link(form_, {.at = Px(0, 0, 100, 20),
                         .text = L"Link",
                         .font = {.italic = true},
                         .color = RGB(64, 64, 64),
                         .over_color = RGB(255, 0, 0),
                         .over_italicize = true});
  link.MouseMove = Note("move");
  link.MouseOut = Note("out");
  // The position is relative to the form; the label starts at its corner, so 90, 10 is inside.
  SendMouse(form_, WM_MOUSEMOVE, 90, 10);
  EXPECT_TRUE(link.shown_font().underline);
  EXPECT_EQ(link.shown_color(), RGB(255, 0, 0));
  // Moving off the label already ends the stay, so the form's own leave message after it must not
  // raise a second out event.
  SendMouse(form_, WM_MOUSEMOVE, 200, 10);
  SendMouse(form_, WM_MOUSELEAVE);
  EXPECT_EQ(Events(), "move out");
  EXPECT_EQ(link.shown_font(), ui::Font{.italic = true});
  EXPECT_EQ(link.shown_color(), RGB(64, 64, 64));

  // A newly set color also takes the place of the hover color: the next stay shows blue, not the
  // red given at the start.
  link.SetForeColor(RGB(0, 0, 255));
  SendMouse(form_, WM_MOUSEMOVE);
  EXPECT_EQ(link.shown_color(), RGB(0, 0, 255));
}

TEST_F(LinkLabelTest, AnEmptyLabelIsAHotAreaThatADoubleClickFollowsOnce) {
  LinkLabel link(form_, {.at = Px(0, 0, 100, 20)});
  link.Click = Note("click");
  link.EnableChange = Note("enable");
  SendClick(form_);
  // The second press arrives as a double-click message and must not count as another click.
  SendClick(form_, 5, 5, WM_LBUTTONDBLCLK);
  // The label is enabled already, yet setting it again raises the event, hence two of them in the
  // list. The click after disabling adds nothing.
  link.SetEnabled(true);
  link.SetEnabled(false);
  SendClick(form_);
  EXPECT_EQ(Events(), "click enable enable");
}

TEST_F(LinkLabelTest, AutoSizeFollowsTheText) {
  LinkLabel link(form_, {.at = Px(0, 0, 10, 90), .text = L"Short", .auto_size = true});
  link.SetText(L"A longer text");
  const SIZE size = ui::MeasureText(link.text(), link.font());
  // Both the width of 10 and the height of 90 given at the start make way for the measured text.
  EXPECT_EQ(link.bounds(), Px(0, 0, size.cx, size.cy));
}

// The underline is the text's own, also under the pointer and on wrapped lines: it runs from the
// text's start to its measured width, never on to the edge of the label. (Wine's 11-pixel Tahoma
// sets its letters closer than the advances that it measures and underlines, so there the line
// runs on for some pixels past the last letter; that is Wine's drawing.)
TEST_F(LinkLabelTest, TheUnderlineEndsWithTheText) {
  struct Case {
    const wchar_t* text;
    bool underlined;  // Else by the pointer.
    bool auto_size;
    int width;
  } const kCases[] = {
      {L"Windows Default", true, true, 160},
      {L"Windows Default", false, false, 300},
      {L"Clean the registry of entries that point to files that are gone", false, false, 150},
  };
  for (const Case& c : kCases) {
    LinkLabel link(form_, {.at = Px(10, 10, c.width, 60),
                           .text = c.text,
                           .font = {.underline = c.underlined},
                           .color = RGB(0, 0, 0),
                           .auto_size = c.auto_size});
    if (!c.underlined) SendMouse(form_, WM_MOUSEMOVE, 12, 14);
    ASSERT_TRUE(link.shown_font().underline);
    const SIZE size = form_.client_size();
    draw::Canvas canvas(size.cx, size.cy);
    // Has the form paint itself and its labels into the canvas, so that the pixels can be read
    // without the screen.
    form_.Send(WM_PRINTCLIENT, canvas.dc(), PRF_CLIENT);
    const ui::Font plain{};
    const UINT format = c.auto_size ? 0 : DT_WORDBREAK;
    // Measured as the label lays it out: on one line when it sizes itself, else wrapped at its
    // width.
    const SIZE text = ui::MeasureText(c.text, plain, format, c.width);
    // A run of ink longer than any letter is an underline.
    int longest = 0;
    int lines = 0;
    for (int y = 10; y < 70; ++y) {
      int run = 0;
      // Goes one step past the last column, so that a run touching the right edge is closed and
      // counted too. The width is tested first, so no pixel outside is read.
      for (int x = 0; x <= size.cx; ++x) {
        if (x < size.cx && GetRValue(canvas.Pixel(x, y)) < 0x80) {
          ++run;
          continue;
        }
        if (run >= 16) {
          // At this point x is the first column after the run, so x - run is its start, which must
          // be the label's left edge.
          EXPECT_EQ(x - run, 10) << y;
          EXPECT_LE(x, 10 + text.cx) << y;
          longest = std::max(longest, run);
          ++lines;
        }
        run = 0;
      }
    }
    // The widest line sets the measured width, so the longest underline must match it exactly.
    EXPECT_EQ(longest, text.cx) << c.text;
    // One underline for each line of text: the measured height divided by the height of a single
    // line.
    EXPECT_EQ(lines, text.cy / ui::MeasureText(L"X", plain).cy) << c.text;
    // Takes the pointer off the label before the next case puts a new one in the same place.
    SendMouse(form_, WM_MOUSEMOVE, 390, 290);
  }
}

using Edges = std::array<LONG, 4>;  // left, top, right, bottom

// In pixels of the form.
Edges PlaceOf(HWND window) {
  RECT place{};
  GetWindowRect(window, &place);
  // Converts the rectangle from screen to parent coordinates as two points, its top left and
  // bottom right corners.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
  return {place.left, place.top, place.right, place.bottom};
}

TEST_F(LinkLabelTest, AFocusRingIsATabStopThatFollowsTheTextAndClicksForTheKeyboard) {
  LinkLabel link(form_, {.at = Px(20, 30, 200, 20),
                         .text = L"Reset",
                         .align = ui::Align::kRight,
                         .focus_ring = RGB(0, 0, 255)});
  link.Click = Note("click");
  // With no control to start from, this finds the form's first tab stop, which is the label's own
  // window.
  const HWND stop = GetNextDlgTabItem(form_.hwnd(), nullptr, FALSE);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(Caption(stop), L"Reset");
  // Seven pixels to each side of the text, four above and below.
  const auto ring_round = [&](int right, int top) {
    const SIZE text = ui::MeasureText(link.text(), link.font());
    return Edges{right - text.cx - 7, top - 4, right + 7, top + text.cy + 4};
  };
  // The label starts at 20 and is 200 wide, so its text ends at 220.
  EXPECT_EQ(PlaceOf(stop), ring_round(220, 30));

  link.SetText(L"Reset all");
  // Moves the left edge to 40 and keeps the width, which puts the right edge at 240.
  link.Move(ui::ToTwips(40), ui::ToTwips(60));
  EXPECT_EQ(PlaceOf(stop), ring_round(240, 60));
  EXPECT_EQ(Caption(stop), L"Reset all");

  link.SetVisible(false);
  EXPECT_FALSE(IsWindowVisible(stop));
  link.SetVisible(true);
  link.SetEnabled(false);
  EXPECT_FALSE(IsWindowEnabled(stop));
  link.SetEnabled(true);

  SetFocus(stop);
  EXPECT_TRUE(link.focused());
  // Enter clicks with its key press alone, while Space gives a single click for press and release
  // together.
  SendMessageW(stop, WM_KEYDOWN, VK_RETURN, 0);
  SendMessageW(stop, WM_KEYDOWN, VK_SPACE, 0);
  SendMessageW(stop, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(Events(), "click click");
}

TEST_F(LinkLabelTest, PassesDraggedDataFromOneLabelToAnother) {
  LinkLabel source(form_, {.at = Px(0, 0, 100, 20)});
  LinkLabel target(form_, {.at = Px(0, 50, 100, 50)});
  target.SetOLEDropMode(true);
  FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  source.OLESetData = Note("asked");
  target.OLEDragOver = Note("over");
  target.OLEDragDrop = [&](DragDrop::Drag& drag) {
    STGMEDIUM medium{};
    drag.data->GetData(&text, &medium);
  };
  // The system's drag loop follows the real pointer, so the test plays its part.
  auto* window = static_cast<IDropTarget*>(GetPropW(form_.hwnd(), L"OleDropTargetInterface"));
  ASSERT_TRUE(window);
  POINT origin{};
  ClientToScreen(form_.hwnd(), &origin);
  // Runs inside OLEDrag and plays a whole drag: enter, move and drop, with points in screen
  // coordinates.
  source.OLEStartDrag = [&](IDataObject* data, DWORD& /*allowed*/) {
    // Without a medium this just promises the format. The data is asked for when the drop handler
    // calls GetData, which is why "asked" comes after "over".
    data->SetData(&text, nullptr, FALSE);
    DWORD effect = DROPEFFECT_COPY;
    // This point is over the source, which has not been set to take drops, so the effect comes
    // back as none and no event is noted.
    window->DragEnter(data, MK_LBUTTON, {origin.x + 50, origin.y + 10}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    effect = DROPEFFECT_COPY;
    // At 75 the pointer is inside the target, which spans 50 to 100.
    window->DragOver(MK_LBUTTON, {origin.x + 50, origin.y + 75}, &effect);
    window->Drop(data, 0, {origin.x + 50, origin.y + 75}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
  };
  source.OLEDrag();
  EXPECT_EQ(Events(), "over asked");
}

}  // namespace
}  // namespace controls
