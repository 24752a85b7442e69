#include "controls/link_label/link_label.h"

#include <ole2.h>

#include "libs/controls/control_fixture.h"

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
  source.OLEStartDrag = [&](IDataObject* data, DWORD& /*allowed*/) {
    data->SetData(&text, nullptr, FALSE);
    DWORD effect = DROPEFFECT_COPY;
    window->DragEnter(data, MK_LBUTTON, {origin.x + 50, origin.y + 10}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_NONE});
    effect = DROPEFFECT_COPY;
    window->DragOver(MK_LBUTTON, {origin.x + 50, origin.y + 75}, &effect);
    window->Drop(data, 0, {origin.x + 50, origin.y + 75}, &effect);
    EXPECT_EQ(effect, DWORD{DROPEFFECT_COPY});
  };
  source.OLEDrag();
  EXPECT_EQ(Events(), "over asked");
}

}  // namespace
}  // namespace controls
