#include "controls/link_label/link_label.h"

#include <ole2.h>

#include "libs/controls/control_fixture.h"
#include "support/driver.h"

namespace controls {
namespace {

using ui::Px;
using LinkLabelTest = ControlTest;

TEST_F(LinkLabelTest, TakesItsHoverStyleForOneStay) {
  LinkLabel link(form_, {.at = Px(0, 0, 100, 20),
                         .text = L"Link",
                         .font = {.italic = true},
                         .color = RGB(64, 64, 64),
                         .over_color = RGB(255, 0, 0),
                         .over_italicize = true});
  link.MouseMove = Note("move");
  link.MouseOut = Note("out");
  SendMouse(form_, WM_MOUSEMOVE, 90, 10);
  EXPECT_TRUE(link.shown_font().underline);
  EXPECT_EQ(link.shown_color(), RGB(255, 0, 0));
  SendMouse(form_, WM_MOUSEMOVE, 200, 10);
  SendMouse(form_, WM_MOUSELEAVE);
  EXPECT_EQ(Events(), "move out");
  EXPECT_EQ(link.shown_font(), ui::Font{.italic = true});
  EXPECT_EQ(link.shown_color(), RGB(64, 64, 64));

  link.SetForeColor(RGB(0, 0, 255));
  SendMouse(form_, WM_MOUSEMOVE);
  EXPECT_EQ(link.shown_color(), RGB(0, 0, 255));
}

TEST_F(LinkLabelTest, AnEmptyLabelIsAHotAreaThatADoubleClickFollowsOnce) {
  LinkLabel link(form_, {.at = Px(0, 0, 100, 20)});
  link.Click = Note("click");
  link.EnableChange = Note("enable");
  SendClick(form_);
  SendClick(form_, 5, 5, WM_LBUTTONDBLCLK);
  link.SetEnabled(true);
  link.SetEnabled(false);
  SendClick(form_);
  EXPECT_EQ(Events(), "click enable enable");
}

TEST_F(LinkLabelTest, AutoSizeFollowsTheText) {
  LinkLabel link(form_, {.at = Px(0, 0, 10, 90), .text = L"Short", .auto_size = true});
  link.SetText(L"A longer text");
  const SIZE size = ui::MeasureText(link.text(), link.font());
  EXPECT_EQ(link.bounds(), Px(0, 0, size.cx, size.cy));
}

TEST_F(LinkLabelTest, PassesADragFromOneLabelToAnother) {
  LinkLabel source(form_, {.at = Px(0, 0, 100, 20)});
  LinkLabel target(form_, {.at = Px(0, 50, 100, 50)});
  target.SetOLEDropMode(true);
  FORMATETC text{CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  source.OLEStartDrag = [&](IDataObject* data, DWORD& allowed) {
    data->SetData(&text, nullptr, FALSE);
    allowed = DROPEFFECT_COPY;
  };
  source.OLESetData = Note("asked");
  source.OLECompleteDrag = [&](DWORD effect) { Note(effect ? "copied" : "refused")(); };
  target.OLEDragDrop = [&](DragDrop::Drag& drag) {
    STGMEDIUM medium{};
    drag.data->GetData(&text, &medium);
  };
  const auto point_at = [&](POINT at) {
    ClientToScreen(form_.hwnd(), &at);
    SetCursorPos(at.x, at.y);
  };
  source.MouseDown = [&] {
    point_at({50, 75});
    source.OLEDrag();
  };
  target.OLEDragOver = [] { mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0); };
  point_at({50, 10});
  mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
  support::WaitUntil([&] { return !events_.empty(); }, "the drag ends");
  EXPECT_EQ(Events(), "asked copied");
}

}  // namespace
}  // namespace controls
