// The real imgctl.ocx in a real form.
#include <windows.h>

#include <gtest/gtest.h>
#include <olectl.h>

#include <memory>
#include <string>

#include "controls/picture/luc_picture.h"
#include "idl/imgctl.h"
#include "ocx/hosting.h"
#include "ocx/imgctl/pictures.h"
#include "support/driver.h"
#include "ui/form.h"
#include "win/automation.h"

namespace imgctl {
namespace {

using Picture = controls::lucPicture;
using support::PixelOf;
using support::SendMouse;
using win::Variant;

// Writes by name through IDispatch, as a script would, and so goes past the setters of the C++
// wrapper to the control's own checks. An unexpected value need not show in the result: the
// control answers S_OK even to writes it ignores.
HRESULT Put(const Picture& picture, const wchar_t* name, const Variant& value) {
  IDispatch* control = picture.dispatch();
  return win::Invoke(control, win::MemberId(control, name), DISPATCH_PROPERTYPUT, {value});
}

// Booleans come back as numbers too, with true as -1.
int Get(const Picture& picture, const wchar_t* name) {
  return win::GetProperty(picture.dispatch(), name).Int();
}

win::ComPtr<_lucPicture> Bound(const Picture& picture) {
  return win::ComPtr(picture.dispatch()).As<_lucPicture>();
}

// Returns void because ASSERT_EQ needs that. A failed load ends this function but not the test
// that called it.
void Restore(const Picture& picture, const win::ComPtr<ui::PropertyBag>& bag) {
  ASSERT_EQ(Bound(picture).As<IPersistPropertyBag>()->Load(bag.get(), nullptr), S_OK);
}

// A form with two pictures side by side, whose events are written to one log. a_ covers x 10 to 50
// and is red all over; b_ covers x 50 to 70 and is hit only on its frame. The form is declared
// before the pictures because they are built on it, and so it is also destroyed after them.
class HostedPictureTest : public testing::Test {
 protected:
  HostedPictureTest() {
    // Takes the pointer away from the pictures first, because the controls look at the real cursor
    // and a test must not begin with one already entered.
    SetCursorPos(0, 0);
    Watch(a_, "a");
    Watch(b_, "b");
    form_.Show();
  }

  // The handlers copy the name, since they run long after this call has returned. Down also logs
  // the button and the x within the picture, and FadeTerminated the opacity reached. That last
  // entry has no space behind it.
  void Watch(Picture& picture, std::string name) {
    picture.MouseEnter = [=, this] { log_ += name + ".enter "; };
    picture.MouseExit = [=, this] { log_ += name + ".exit "; };
    picture.MouseDown = [=, this](const ui::Mouse& mouse) {
      log_ +=
          name + ".down" + std::to_string(mouse.button) + "@" + std::to_string(mouse.at.x) + " ";
    };
    picture.MouseUp = [=, this] { log_ += name + ".up "; };
    picture.Click = [=, this] { log_ += name + ".click "; };
    picture.DoubleClick = [=, this] { log_ += name + ".double "; };
    picture.FadeTerminated = [=, this](int at) { log_ += name + ".faded" + std::to_string(at); };
  }

  // Empties the log as it reads it, so each check sees just what happened since the one before.
  std::string Events() { return std::exchange(log_, {}); }

  std::string log_;
  ui::Form form_{{.caption = L"Pictures", .size = ui::Px(200, 100)}};
  Picture a_{form_, {.at = ui::Px(10, 10, 40, 40), .picture = RedFile(20, 20)}};
  Picture b_{
      form_,
      {.at = ui::Px(50, 10, 20, 20), .picture = FrameFile(), .hit_test = controls::lcShapedRgn}};
};

TEST_F(HostedPictureTest, PaintsInTheStackAndFollowsItsItem) {
  EXPECT_EQ(PixelOf(form_, 30, 30), kRed);
  // This is (10, 10) within b_, the middle of the frame's hole, where the form shows through.
  EXPECT_EQ(PixelOf(form_, 60, 20), kWhite);
  a_.SetOpacity(50);
  // Red has no green and white has 255, so half of each gives about 128. The intensity offset
  // below adds 20 percent of 255 to a green of 0, which gives 51.
  EXPECT_NEAR(GetGValue(PixelOf(form_, 30, 30)), 128, 2);
  a_.SetOpacity(100);
  a_.SetIntensityOffset(20);
  EXPECT_NEAR(GetGValue(PixelOf(form_, 30, 30)), 51, 2);
  a_.SetIntensityOffset(0);

  a_.SetBounds(ui::Px(100, 10, 80, 80));
  // The place the picture has left must be painted again with the form's background.
  EXPECT_EQ(PixelOf(form_, 30, 30), kWhite);
  EXPECT_EQ(PixelOf(form_, 170, 80), kRed);
  EXPECT_FALSE(a_.SetPicture({}));
  EXPECT_EQ(PixelOf(form_, 170, 80), kWhite);
  EXPECT_TRUE(a_.SetIcon(LoadIconW(nullptr, IDI_ERROR)));

  const Picture sized(form_, {.at = ui::Px(0, 0, 90, 90),
                              .picture = RedFile(30, 12),
                              .scale = controls::lcActualSize,
                              .auto_size = true});
  // At its actual size the picture needs 30 x 12, so auto_size shrinks the 90 x 90 control to
  // that.
  EXPECT_EQ(sized.bounds(), ui::Px(0, 0, 30, 12));
}

TEST_F(HostedPictureTest, EachLeaveRaisesOneExit) {
  // Two moves over the same picture must give one enter.
  SendMouse(form_, {20, 20}, {WM_MOUSEMOVE, WM_MOUSEMOVE});
  EXPECT_TRUE(a_.isMouseOver());
  // (64, 24) is (14, 14) within b_, on its frame. The exit of the old picture must come before the
  // enter of the new one.
  SendMouse(form_, {64, 24}, {WM_MOUSEMOVE});
  EXPECT_EQ(Events(), "a.enter a.exit b.enter ");

  int form_clicks = 0;
  form_.Click = [&] { ++form_clicks; };
  SendMouse(form_, {60, 20}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  EXPECT_EQ(Events(), "b.exit ");
  EXPECT_EQ(form_clicks, 1) << "the hole belongs to what lies behind";

  SendMouse(form_, {20, 20}, {WM_MOUSEMOVE});
  // Moves the cursor without sending the form any message, so the picture has to find out by
  // itself that the pointer has gone.
  SetCursorPos(0, 0);
  support::WaitUntil([&] { return !a_.isMouseOver(); }, "the pointer is missed");
  EXPECT_EQ(Events(), "a.enter a.exit ");

  SendMouse(form_, {20, 20}, {WM_MOUSEMOVE});
  // A picture that is disabled under the pointer raises no exit afterwards, but its neighbour is
  // still entered.
  a_.SetEnabled(false);
  SendMouse(form_, {64, 24}, {WM_MOUSEMOVE});
  EXPECT_EQ(Events(), "a.enter b.enter ");
}

TEST_F(HostedPictureTest, ClicksWithAnyButton) {
  // The logged x is relative to the picture: 27 - 10 = 17.
  SendMouse(form_, {27, 20}, {WM_MOUSEMOVE, WM_RBUTTONDOWN, WM_RBUTTONUP});
  EXPECT_EQ(Events(), "a.enter a.down2@17 a.up a.click ");
  EXPECT_EQ(a_.clicked_button(), ui::kRightButton);
  // The second press of a double click arrives as WM_LBUTTONDBLCLK. It raises DoubleClick but
  // neither a down nor a second click, and its release raises just an up.
  SendMouse(form_, {27, 20}, {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP});
  EXPECT_EQ(Events(), "a.down1@17 a.up a.click a.double a.up ");
  SendMouse(form_, {27, 20}, {WM_LBUTTONDOWN});
  // Released outside, the button still reports its up to the picture that was pressed, but there
  // is no click.
  SendMouse(form_, {150, 80}, {WM_LBUTTONUP});
  EXPECT_EQ(Events(), "a.down1@17 a.up ");
}

TEST_F(HostedPictureTest, MayBeDestroyedByItsOwnEvents) {
  std::unique_ptr<Picture> picture;
  for (const int event : {0, 1, 2}) {
    picture.reset(new Picture(form_, {.at = ui::Px(100, 10, 40, 40), .picture = RedFile(8, 8)}));
    // The handler belongs to the very picture it destroys, so the control must not touch itself
    // once the handler returns. In the first round the press and release then reach the form
    // without the picture.
    const auto destroy = [&] { picture.reset(); };
    if (event == 0) picture->MouseEnter = destroy;
    if (event == 1) picture->MouseUp = destroy;
    if (event == 2) picture->FadeTerminated = destroy;
    SendMouse(form_, {110, 20}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
    // In the first two rounds the picture is already gone by now. The third needs a fade, whose
    // end runs the handler.
    if (picture) picture->FadeInOut(80);
    support::WaitUntil([&] { return !picture; }, "the handler has run");
  }
}

TEST_F(HostedPictureTest, PassesOnKeysAndDropsToAContainerThatSendsThem) {
  class Recorder : public Picture {
   public:
    using Picture::Picture;
    void OnEvent(DISPID event, const ui::ActiveXArguments& arguments) override {
      // The number of interest is the first argument for key events and the fifth for the drag
      // events 11 and 12.
      seen.emplace_back(event, arguments.Int(event < 11 ? 0 : 4));
    }
    std::vector<std::pair<DISPID, int>> seen;  // With the key, or the drag's x.
  } picture(form_, {.at = ui::Px(100, 10, 40, 40)});

  const auto object = Bound(picture).As<IOleInPlaceObjectWindowless>();
  object->OnWindowMessage(WM_CHAR, 'q', 0, nullptr);
  win::ComPtr<IDropTarget> target;
  // Without a drop mode the control hands out no drop target, so the container is never told to
  // accept drags for it.
  EXPECT_NE(object->GetDropTarget(target.put()), S_OK);
  Put(picture, L"OLEDropMode", Variant(1));
  ASSERT_EQ(object->GetDropTarget(target.put()), S_OK);
  POINT at{107, 20};
  // Drop targets are given screen coordinates. The control must turn them back into its own, where
  // 107 becomes 7.
  ClientToScreen(form_.hwnd(), &at);
  DWORD effect = DROPEFFECT_COPY;
  target->DragEnter(nullptr, 0, {at.x, at.y}, &effect);
  target->Drop(nullptr, 0, {at.x, at.y}, &effect);
  EXPECT_EQ(picture.seen, (decltype(picture.seen){{9, 'q'}, {12, 7}, {11, 7}}));
}

TEST_F(HostedPictureTest, MakesAWindowInAContainerThatInsistsOnOne) {
  // Hosts the same class through the general ActiveXControl and passes the picture in the initial
  // property bag. The control has its own window here, so PixelOf and SendMouse work on that
  // window and take coordinates that start at the control's corner.
  struct Windowed : ui::ActiveXControl {
    explicit Windowed(ui::Form& form) : ActiveXControl(form, {.at = ui::Px(100, 10, 40, 40)}) {
      Create({L"imgctl.ocx", CLSID_lucPicture},
             ui::PropertyBag::Of({{L"image", win::ByteArray(RedFile(8, 8))}}).get());
    }
    void OnEvent(DISPID event, const ui::ActiveXArguments&) override { seen.push_back(event); }
    std::vector<DISPID> seen;
  } picture(form_);

  EXPECT_EQ(PixelOf(picture, 5, 5), kRed);
  SendMouse(picture, {5, 5}, {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP});
  // One move, one press and one release raise these five events, in this order.
  EXPECT_EQ(picture.seen, std::vector<DISPID>({4, 6, 7, 5, 1}));
}

TEST_F(HostedPictureTest, Fades) {
  a_.FadeInOut(0);
  // The first step of 10 is taken inside the call, before any waiting.
  EXPECT_EQ(a_.Opacity(), 90);
  support::WaitUntil([&] { return !log_.empty(); }, "the fade ends");
  EXPECT_EQ(Events(), "a.faded0");

  a_.SetOpacity(95);
  // The target is held to 100. From 95 the first step already reaches it, so the end is reported
  // before the call returns. A fade to the opacity it already has reports nothing.
  a_.FadeInOut(250);
  EXPECT_EQ(Events(), "a.faded100");
  a_.FadeInOut(100);
  EXPECT_EQ(Events(), "");

  // A third fade is the clock that shows that the other two have stopped.
  Picture clock(form_, {.picture = RedFile(8, 8)});
  a_.FadeInOut(0);
  // A second argument of 0 stops the running fade where it is. Hiding a picture does the same, so
  // both stay at the 90 of their first step.
  a_.FadeInOut(0, 0);
  b_.FadeInOut(0);
  b_.SetVisible(false);
  clock.FadeInOut(50);
  support::WaitUntil([&] { return clock.Opacity() == 50; }, "the last fade ends");
  EXPECT_EQ(std::pair(a_.Opacity(), b_.Opacity()), std::pair(90, 90));
}

// The rows run in order on one picture, and an ignored write leaves what the row before has set:
// HitTest 4 reads 2 and MousePointer 50 reads 99. Opacity drops its sign and folds into 1 to 100,
// so 150 gives 50 and 200 gives 100, while 0 stays 0. Rotation folds at 360 and keeps its sign.
TEST_F(HostedPictureTest, WritesAreFoldedOrIgnoredWhenOutOfRange) {
  const struct {
    const wchar_t* name;
    int written, read;
  } cases[] = {
      {L"Opacity", 150, 50},       {L"Opacity", -30, 30},
      {L"Opacity", 200, 100},      {L"Opacity", 0, 0},
      {L"Rotation", 370, 10},      {L"Rotation", -30, -30},
      {L"HitTest", 2, 2},          {L"HitTest", 4, 2},
      {L"Mirror", 3, 3},           {L"Mirror", -1, 3},
      {L"grayscale", 9, 0},        {L"ShadowDepth", 11, 2},
      {L"ShadowOpacity", 101, 50}, {L"IntensityOffset", -101, 0},
      {L"ScaleMethod", 9, 9},      {L"MousePointer", 99, 99},
      {L"MousePointer", 50, 99},   {L"ShadowColor", 255, 255},
      {L"FontSize", 12, 12},       {L"FontBold", 1, -1},
      {L"OLEDropMode", 1, 1},
  };
  for (const auto& [name, written, read] : cases) {
    SCOPED_TRACE(testing::Message() << name << " = " << written);
    EXPECT_EQ(Put(a_, name, Variant(written)), S_OK);
    EXPECT_EQ(Get(a_, name), read);
  }
}

TEST_F(HostedPictureTest, TellsAListeningContainerOfAcceptedWrites) {
  struct Listener : win::ComObject<IPropertyNotifySink> {
    STDMETHODIMP OnChanged(DISPID) override {
      ++changes;
      return S_OK;
    }
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }
    int changes = 0;
  };
  const auto listener = win::MakeCom<Listener>();
  win::ComPtr<IConnectionPoint> point;
  ASSERT_EQ(Bound(a_).As<IConnectionPointContainer>()->FindConnectionPoint(IID_IPropertyNotifySink,
                                                                           point.put()),
            S_OK);
  DWORD cookie = 0;
  ASSERT_EQ(point->Advise(listener.get(), &cookie), S_OK);
  // The first 5 is a change and is reported. The second 5 changes nothing, 11 is out of range, and
  // the 6 below comes after Unadvise, so the count stays at 1.
  for (const int depth : {5, 5, 11}) Put(a_, L"ShadowDepth", Variant(depth));
  point->Unadvise(cookie);
  Put(a_, L"ShadowDepth", Variant(6));
  EXPECT_EQ(listener->changes, 1);
}

TEST_F(HostedPictureTest, TakesAPictureObjectAndLoadsItsKeptBytesAgain) {
  imaging::AlphaDib blue;
  ASSERT_TRUE(blue.LoadPicture_Stream(PictureFile(4, 4, [](int, int) { return kBluePixel; })));
  PICTDESC description{sizeof description, PICTYPE_BITMAP, {.bmp = {blue.Handle()}}};
  win::ComPtr<IPictureDisp> object;
  // FALSE leaves the bitmap with blue, which is declared before the object and so outlives it.
  OleCreatePictureIndirect(&description, IID_IPictureDisp, FALSE, object.put_void());
  const auto call = [&](const wchar_t* name, std::initializer_list<VARIANT> arguments) {
    Variant result;
    win::Invoke(a_.dispatch(), win::MemberId(a_.dispatch(), name), DISPATCH_METHOD, arguments,
                result.put());
    return result.Bool();
  };
  // No bytes are kept until KeepOriginalFormat is set, and then it is the next load that keeps
  // them.
  EXPECT_FALSE(call(L"LoadImage_FromOrignalBytes", {}));
  Put(a_, L"KeepOriginalFormat", Variant(true));
  EXPECT_TRUE(call(L"LoadImage_FromStdPicture", {Variant(object.get())}));
  EXPECT_EQ(PixelOf(form_, 30, 30), kBlue);
  // The kept bytes must be the plain picture. Had they been kept inverted, loading them would
  // invert them back to blue.
  Put(a_, L"InversedImage", Variant(true));
  EXPECT_TRUE(call(L"LoadImage_FromOrignalBytes", {}));
  EXPECT_EQ(PixelOf(form_, 30, 30), RGB(255, 255, 0)) << "inverted once, not twice";
}

TEST_F(HostedPictureTest, SurvivesItsPropertyBag) {
  for (const wchar_t* name : {L"grayScale", L"Mirror"}) Put(b_, name, Variant(3));
  Put(b_, L"ShadowEnabled", Variant(true));
  const auto bag = support::Saved(b_.dispatch());
  EXPECT_EQ(support::KeysOf(bag),
            L"Image Mirror GrayScale HitTest Props Caption FontName FontSize Font");
  // Keys are found whatever their case, and the 3 written above is stored as 2.
  EXPECT_EQ(bag->Find(L"grayscale")->Int(), 2);
  EXPECT_EQ(bag->Find(L"props")->Int(), 137);

  // Gives a_ the size of b_, so that equal offsets in both must show equal pixels. The offsets 4,
  // 10 and 15 hit the corner that was missing, the hole, and the corner that is missing after
  // mirroring.
  a_.SetBounds(ui::Px(100, 10, 20, 20));
  Restore(a_, bag);
  EXPECT_NE(PixelOf(form_, 54, 14), kWhite) << "the missing corner is mirrored away";
  for (const int at : {4, 10, 15}) {
    EXPECT_EQ(PixelOf(form_, 100 + at, 10 + at), PixelOf(form_, 50 + at, 10 + at));
  }

  bag->Set(L"Image", win::ByteArray(imaging::Bytes(100)));
  bag->Set(L"Opacity", Variant(5));
  // Bytes that are no picture do not fail the load. The control falls back to its defaults, though
  // the bag still holds an opacity and a mirror.
  Restore(a_, bag);
  EXPECT_EQ(a_.Opacity(), 100);
  // The three values are joined with "|", which gives 0 only if each of them is 0.
  EXPECT_EQ(Get(a_, L"Mirror") | Get(a_, L"ShadowEnabled") | Get(a_, L"ImageType"), 0);
}

TEST_F(HostedPictureTest, HandsItsPictureOutAndTakesItBack) {
  const auto control = Bound(a_);
  Put(a_, L"KeepOriginalFormat", Variant(true));
  const imaging::Bytes file = RedFile(6, 4);
  Variant bytes = win::ByteArray(file);
  LONG width = 0, height = 16, depth = 0, scan_width = 0;
  VARIANT_BOOL done = VARIANT_FALSE;
  control->LoadImage_FromArray(&bytes.parray, &width, &height, &depth, &done);
  // A width of 0 is filled in with the control's 40, while the height of 16 that was asked for
  // stays.
  EXPECT_EQ(std::tuple(done, width, height, depth), std::tuple(-1, 40, 16, 32));

  // With the last flag set the file itself comes back, byte for byte, because KeepOriginalFormat
  // was on when it was loaded.
  control->GetImageBytes(&bytes.parray, &scan_width, 0, -1, 0, 0, VARIANT_TRUE, &done);
  EXPECT_TRUE(std::ranges::equal(win::BytesOf(bytes), file));

  control->GetImageBytes(&bytes.parray, &scan_width, VARIANT_TRUE, VARIANT_TRUE, 0, 0, 0, &done);
  LONG last_row = 0;
  SafeArrayGetUBound(bytes.parray, 2, &last_row);
  // A row of 6 pixels at 4 bytes is 24 bytes, and 4 rows end at index 3.
  EXPECT_EQ(std::pair(scan_width, last_row), std::pair(24L, 3L));
  // The array was read with both flags set and is written with both clear. That swaps red and
  // blue, so the red picture turns blue.
  control->SetImageBytes(&bytes.parray, VARIANT_FALSE, VARIANT_FALSE, &done);
  EXPECT_EQ(PixelOf(form_, 30, 30), kBlue);

  control->LoadImage_FromResource(nullptr, Variant(0), Variant(30000), &width, &height, &depth,
                                  &done);
  EXPECT_EQ(done, VARIANT_TRUE) << "the library's own toolbox bitmap";
  EXPECT_EQ(Get(a_, L"GDIplusInitialized"), -1);
}

}  // namespace
}  // namespace imgctl
