// The real coordinator in a folder of its own, where the cleaners are stand-ins and the test speaks
// for them.
#include <optional>

#include "fixture.h"
#include "support/window_size.h"

namespace quickaudit {
namespace {

// What the screen shows in the middle of a row of pixels of a button, counted from its top.
COLORREF PixelOf(const Window& button, int row) {
  // Bounds() serves here as screen coordinates, and the pixel is read from the screen's own DC
  // rather than from the button, so whatever covers the button is what gets read. The column is
  // the middle of the button, which keeps clear of its rounded corners.
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  const COLORREF pixel = GetPixel(screen, (box.left + box.right) / 2, box.top + row);
  ReleaseDC(nullptr, screen);
  return pixel;
}

// The two outer lines of a button's top edge.
struct Edge {
  COLORREF outline, inner;
};

// Within what the window's slight see-through can change.
bool Near(COLORREF shown, COLORREF drawn) {
  // Each channel may differ by up to 8, so 0x32 matches anything from 0x2A to 0x3A. The channels
  // are compared one by one because a COLORREF packs all three, and as one number a step of 1 in
  // blue would count as 65536.
  const auto close = [](int a, int b) { return std::abs(a - b) <= 8; };
  return close(GetRValue(shown), GetRValue(drawn)) && close(GetGValue(shown), GetGValue(drawn)) &&
         close(GetBValue(shown), GetBValue(drawn));
}

// A repaint comes some time after the input that causes it, so the edge is polled until rows 0 and
// 1 both match, not read once. `state` names the awaited look if the wait fails.
void WaitEdge(const Window& button, Edge drawn, const char* state) {
  WaitUntil(
      [&] {
        return Near(PixelOf(button, 0), drawn.outline) && Near(PixelOf(button, 1), drawn.inner);
      },
      state);
}

// Pixels inside a button that are neither its black caption nor its face on their row, and darker
// than that face: the dark outline around the letters.
int OutlinePixels(const Window& button) {
  const RECT box = button.Bounds();
  const HDC screen = GetDC(nullptr);
  int outline = 0;
  for (int y = box.top + 4; y < box.bottom - 4; ++y) {
    // The face is a vertical gradient, so every row has a colour of its own to be compared with.
    // It is sampled 6 pixels in, left of where the scan of that row begins at 8.
    const COLORREF face = GetPixel(screen, box.left + 6, y);
    for (int x = box.left + 8; x < box.right - 8; ++x) {
      const COLORREF pixel = GetPixel(screen, x, y);
      // The caption counts as ink only when all three channels are below 0x30. What is left, off
      // the face colour and with less green than the face, is the outline; the bool adds 1 for
      // each such pixel.
      const bool ink =
          GetRValue(pixel) < 0x30 && GetGValue(pixel) < 0x30 && GetBValue(pixel) < 0x30;
      outline += !ink && !Near(pixel, face) && GetGValue(pixel) < GetGValue(face);
    }
  }
  ReleaseDC(nullptr, screen);
  return outline;
}

// Each test runs a coordinator from a fresh folder and plays the cleaners through the exchange
// values. The usual order is Open, then ReportProgress or ReportDone for the scan, then TakeFix
// for each ordered fix, then End for the cleaners that exit.
class WindowTest : public ProgramTest {
 protected:
  WindowTest() {
    // The subfolder is made first because the last file of the list is copied into it.
    folder_.Folder(L"Lang");
    for (const std::wstring file : {L"quickaudit.exe", L"imgctl.ocx", L"zlib1.dll", L"wait.gif",
                                    L"r.gif", L"Lang\\English.lng"}) {
      support::Must(win::CopyFileTo(L"C:\\Suite\\" + file, folder_ / file));
    }
  }

  std::wstring Provide(std::wstring_view program) {
    support::Must(win::CopyFileTo(L"C:\\Tests\\cleaner_stand_in.exe", folder_ / program));
    return folder_ / program;
  }
  App& Start(Names arguments = {}) {
    // The cleaners have to be beside the coordinator before it starts. Tests about missing
    // cleaners construct an App directly and so pass over this step.
    for (const Category category : kCleaned) Provide(ChannelOf(category).program);
    return app_.emplace(folder_ / L"quickaudit.exe", std::move(arguments));
  }
  Window Open() { return Start().WaitWindow(Text::OneClickTitle); }

  // Writes the values that the other helpers and many expectations count on: 212 + 87 + 4 + 56 =
  // 359 issues and 480.25 + 31.5 = 511.75 MB. Only the shortcuts are already done, and the
  // registry stands at 640 of 1000, which shows as 64%. Each call writes every one of these values
  // again, over whatever a test has set before.
  static void ReportProgress() {
    exchange::kJunkCurrent.Write(
        LR"(C:\Users\Alex\AppData\Local\Temp\Setup Files\Languages\de-DE)");
    exchange::kJunkCount.Write(L"212");
    exchange::kJunkMegabytes.Write(L"480.25");
    exchange::kRegistryCurrent.Write(LR"(HKEY_LOCAL_MACHINE\SOFTWARE\Classes\CLSID)");
    exchange::kRegistryCount.Write(L"87");
    exchange::kShortcutCurrent.Write(exchange::kDone);
    exchange::kShortcutCount.Write(L"4");
    exchange::kPrivacyMegabytes.Write(L"31.5");
    exchange::kPrivacyCount.Write(L"56");
    exchange::PublishRegistryProgress(640, 1000);
  }
  static void ReportDone() {
    // This resets the counts to those of ReportProgress, so a test with counts of its own has to
    // write kDone itself instead of calling ReportDone.
    ReportProgress();
    exchange::PublishRegistryProgress(1000, 1000);
    for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  }
  // The privacy cleaner, which stays, is through at once.
  static void TakeFix(Category category) {
    // Taking an order before it has been sent would leave the coordinator's later order unread, so
    // the wait comes first.
    WaitUntil([&] { return ChannelOf(category).IsFixUnread(); }, "the fix is ordered");
    ChannelOf(category).TakeFix();
    if (category != kPrivacy) return;
    SayWhatCameOfIt(kPrivacy);
    exchange::kPrivacyFixState.Write(exchange::kDone);
  }
  // Of what ReportProgress found, all but `left`.
  static void SayWhatCameOfIt(Category category, uint64_t left = 0) {
    // These are the counts of ReportProgress in the order of the categories, and `left` must not
    // exceed them, since the subtraction is unsigned. The bytes are the megabytes in whole units:
    // 1921 << 18 is 480.25 MB and 63 << 19 is 31.5 MB. They do not shrink with `left`, which is
    // passed here only for the shortcuts, whose bytes are 0.
    constexpr PerCategory<uint64_t> kFound = {212, 87, 4, 56, 0};
    constexpr PerCategory<uint64_t> kBytesFound = {1921 << 18, 0, 0, 63 << 19, 0};
    ChannelOf(category).PublishOutcome(
        {.removed = kFound[category] - left, .left = left, .bytes_removed = kBytesFound[category]});
  }
  void End(Category category, uint64_t left = 0) {
    SayWhatCameOfIt(category, left);
    folder_.Write(std::wstring(ChannelOf(category).program) + L".end");
  }
  void FixAndEnd() {
    // All orders are taken before any cleaner ends, so that no cleaner is gone with its order
    // still unread.
    for (const Category category : kCleaned) TakeFix(category);
    for (const Category category : kScanned) End(category);
  }

  // Members are destroyed in reverse order, so app_ goes before the folder that its program was
  // started from.
  support::TempTree folder_;
  std::optional<App> app_;
};

// Follows one window through its whole life: scan, details, a first fix that leaves the registry
// and the booster out, and a second fix that takes them in.
TEST_F(WindowTest, ShowsProgressHandsOverToDetailsAndFixesInTwoGoes) {
  Provide(L"playlift-quiet.exe");
  const Window main = Open();
  main.Screenshot(L"quickaudit-start");
  // Stop Scan while the scan runs, Cancel once it is over, Exit once the fix is.
  const Window stop = main.Find(Text::OneClickStopScan);
  // A second start while the first one runs ends by itself with code 0, and the window found above
  // goes on being the one under test.
  EXPECT_EQ(App(folder_ / L"quickaudit.exe").WaitExit(), 0u);
  // With the booster's 3 the total is 359 + 3 = 362 issues; it adds no megabytes, so those stay at
  // 511.75.
  exchange::kBoosterCount.Write(L"3");
  ReportProgress();
  main.Find(L"total").WaitText(L"Issues: 362\r\n(511.75 MB )");
  main.Find(L"severity").WaitText(Text::RiskMedium);
  main.Find(L"64%");
  EXPECT_FALSE(main.Has(Text::FixNow));
  main.Screenshot(L"quickaudit-scanning");

  // The two cleaners are sent the same command in different case, and the comparison is exact, so
  // each spelling is checked for its own channel.
  for (const auto& [category, word] : {std::pair{kShortcuts, L"SHOW"}, {kPrivacy, L"show"}}) {
    RowOf(main, category).Find(Text::RowDetails).Click();
    WaitMinimized(main, true);
    EXPECT_EQ(ChannelOf(category).command.Read(), word);
    EXPECT_EQ(exchange::kWindowState.Read(), L"MINI");
    // The test speaks for the cleaner whose details were open: once that window is reported
    // closed, the coordinator has to come back from the taskbar.
    exchange::ReportWindowClosed();
    WaitMinimized(main, false);
  }

  // Looking at details must not have ended the scan, so the button still offers to stop it.
  EXPECT_EQ(stop.Text(), TextOf(Text::OneClickStopScan));
  ReportDone();
  main.Find(Text::ScanDonePressFixNow);
  stop.WaitText(Text::Cancel);
  main.Screenshot(L"quickaudit-ready");
  const Window summary = main.Find(L"Summary");
  // Tab moves the focus on from Fix Now, so that Return opens the selection instead of starting
  // the fix straight away.
  summary.Find(Text::FixNow).Press(VK_TAB);
  main.Press(VK_RETURN);
  const Window selection = main.Find(L"Fix selection");
  selection.Find(L"Registry - Issues ( Issues: 87 )").SetChecked(false);
  selection.FindContaining(Text::TunerIssues).SetChecked(false);
  main.Screenshot(L"quickaudit-selection");
  selection.Find(Text::FixNow).Click();

  // The registry is left out here because it was unchecked; the next line makes sure that it was
  // sent no order at all.
  for (const Category category : {kShortcuts, kDisk, kPrivacy}) TakeFix(category);
  EXPECT_FALSE(exchange::kRegistry.IsFixUnread());
  const Window processing = app_->WaitWindow(Text::FixNow);
  EXPECT_EQ(stop.Text(), TextOf(Text::Cancel));
  exchange::kJunkToRemove.Write(L"212");
  // 90 of 212 is 42.45%, shown as 42%.
  exchange::kJunkHandled.Write(L"90");
  processing.Find(L"42%");
  // While the processing window is up the main window is dimmed to 140; it returns to its usual
  // 248 when the fix is over.
  EXPECT_EQ(OpacityOf(main), 140);
  support::ExpectWindowSize(processing, 9180, 6405);
  processing.Screenshot(L"quickaudit-processing");
  // The privacy cleaner reported its outcome in TakeFix already, so these two are the last that
  // the processing window waits for.
  End(kDisk);
  End(kShortcuts, /*left=*/1);
  processing.WaitGone();
  EXPECT_EQ(Outcomes(main), (Names{L"Fixed", L"Issues: 87", L"Partly fixed:\r\n1 left", L"Fixed"}));
  main.Find(Text::NotAllIssuesFixed);
  EXPECT_EQ(main.Find(L"total").Text(), L"Issues: 91 left\r\n(0 MB )")
      << "the registry and the booster, left out of the fix, and the shortcut that stayed";
  // Fixed so far are 212 from the disk, 3 of the 4 shortcuts and 56 from privacy, 271 in all. The
  // total above it is 87 + 3 + 1 = 91.
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"271");
  EXPECT_EQ(common::settings::kMegabytesSaved.Read(), L"511.75");
  EXPECT_EQ(OpacityOf(main), 248);
  stop.WaitText(Text::Exit);
  main.Screenshot(L"quickaudit-partly-fixed");
  EXPECT_FALSE(seams_.Launched(L" fix"));

  // After a first fix, Fix Now opens the selection instead of fixing at once. It is the same
  // selection window as before, with both boxes still clear, so they have to be ticked again. The
  // disk has nothing left to fix, and its box is disabled.
  summary.FindContaining(Text::FixNow).Click();
  selection.FindContaining(Text::RegistryIssues).SetChecked(true);
  selection.FindContaining(Text::TunerIssues).SetChecked(true);
  EXPECT_FALSE(selection.FindContaining(Text::DiskIssues).IsEnabled());
  selection.Find(Text::FixNow).Click();
  TakeFix(kRegistry);
  End(kRegistry);
  // The registry's 87 are added to the 271 of the first go: 358.
  main.Find(L"358");
  WaitUntil([&] { return seams_.Launched(L" fix"); }, "the booster has its turn");
  main.Screenshot(L"quickaudit-fixed");
  main.Find(Text::Exit).Click();
  app_->WaitExit();
  EXPECT_EQ(RunningCleaners(), Names{});
  EXPECT_FALSE(win::IsProcessRunning(L"playlift-quiet.exe"));
  // The shutdown box was never ticked, so leaving the window must not ask for the session to end.
  EXPECT_EQ(seams_.SessionEnds(), Names{});
}

// The columns and rows of a windowless item on the screen that are not white.
struct Ink {
  RECT box;  // Empty when there is none.
  int first_stem_height = 0;
};

// Finds the smallest rectangle around the dark pixels of an item, and how many pixels are dark in
// that rectangle's first column.
Ink InkOf(const Window& item) {
  const RECT bounds = item.Bounds();
  const HDC screen = GetDC(nullptr);
  const auto inked = [&](int x, int y) {
    const COLORREF pixel = GetPixel(screen, x, y);
    // White adds up to 765 over its three channels; only a pixel below 600 counts as ink, which
    // leaves out the faint edges of smoothed letters.
    return GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 600;
  };
  // The box starts inside out, with left and top at their largest, so that the first inked pixel
  // sets all four sides. If none is found it stays inside out, which reads as empty.
  Ink ink{.box = {bounds.right, bounds.bottom, bounds.left, bounds.top}};
  for (LONG x = bounds.left; x < bounds.right; ++x) {
    for (LONG y = bounds.top; y < bounds.bottom; ++y) {
      if (!inked(x, y)) continue;
      // Right and bottom lie one past the last inked pixel, as in any RECT. The loops count in
      // LONG because std::min and std::max need both arguments to be of one type.
      ink.box = {std::min(ink.box.left, x), std::min(ink.box.top, y),
                 std::max(ink.box.right, x + 1), std::max(ink.box.bottom, y + 1)};
    }
  }
  // The stem of a first capital, as tall as the font's capitals.
  for (LONG y = bounds.top; y < bounds.bottom; ++y) ink.first_stem_height += inked(ink.box.left, y);
  ReleaseDC(nullptr, screen);
  return ink;
}

// A skipped row counts in no total, and after a partial fix the card says what is left. The four
// outcomes share one text size, and a six-digit count left shows whole.
TEST_F(WindowTest, TheTotalsLeaveOutSkippedRowsAndSayWhatAFixLeft) {
  const Window main = Open();
  ReportProgress();
  RowOf(main, kRegistry).Find(Text::Skip).Click();
  // 212 + 123456 + 56 = 123724, without the 87 of the skipped registry. The categories are
  // finished by hand on the next line, because ReportDone would write the shortcut count back to
  // 4.
  exchange::kShortcutCount.Write(L"123456");
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  const Window total = main.Find(L"total");
  total.WaitText(L"Issues: 123724\r\n(511.75 MB )");

  main.Find(Text::FixNow).Click();
  for (const Category category : {kShortcuts, kDisk, kPrivacy}) TakeFix(category);
  const Window processing = app_->WaitWindow(Text::FixNow);
  End(kDisk);
  // End cannot be used for this one: it reckons from the 4 shortcuts of ReportProgress, and 123455
  // left of 4 would wrap around.
  exchange::kShortcuts.PublishOutcome({.removed = 1, .left = 123455});
  folder_.Write(std::wstring(exchange::kShortcuts.program) + L".end");
  processing.WaitGone();
  EXPECT_EQ(Outcomes(main),
            (Names{L"Fixed", L"Skipped", L"Partly fixed:\r\n123455 left", L"Fixed"}));
  EXPECT_EQ(total.Text(), L"Issues: 123455 left\r\n(0 MB )");
  main.Screenshot(L"quickaudit-six-digits-left");

  // Outcome 0 is the disk's "Fixed", whose F has a straight stem; its height is the measure for
  // the other rows. The check that it is above 6 keeps an empty item from passing as a match.
  const int capitals = InkOf(main.Find(L"outcome", 0)).first_stem_height;
  EXPECT_GT(capitals, 6);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Window outcome = main.Find(L"outcome", i);
    const Ink ink = InkOf(outcome);
    // "Skipped" begins with a curve.
    if (i != kRegistry) {
      EXPECT_EQ(ink.first_stem_height, capitals) << "one text size";
    }
    // Text that was cut off would have ink right up to the item's edge, so at least one clear
    // column is asked for on both sides.
    EXPECT_GT(ink.box.left, outcome.Bounds().left) << "nothing cut";
    EXPECT_LT(ink.box.right, outcome.Bounds().right) << "nothing cut";
  }
  main.Close();
  app_->WaitExit();
}

// Under either title bar the window is as large as its design says, frame included; the rows and
// the summary card share what the frame leaves between the banner and the footer.
TEST_F(WindowTest, TakesItsSizeWithTheFrame) {
  // The taller caption is set up before the program starts, because the window has to be created
  // under it. It ends with its round of the loop, after the program has exited.
  for (const bool taller : {false, true}) {
    SCOPED_TRACE(taller ? "taller caption" : "usual caption");
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    // The stand-ins are in place from the first start on.
    const Window main = (taller ? app_.emplace(folder_ / L"quickaudit.exe") : Start())
                            .WaitWindow(Text::OneClickTitle);
    const Window stop = main.Find(Text::OneClickStopScan);
    ReportDone();
    main.Find(Text::ScanDonePressFixNow);
    // The same two numbers are expected in both rounds: what a taller caption takes has to come
    // out of the client area and not make the window larger.
    support::ExpectWindowSize(main, 12915, 10110);
    support::ExpectInsideClient(main, stop);
    support::ExpectInsideClient(main, main.Find(Text::AutoRepairShutdown));
    const Window summary = main.Find(L"Summary");
    for (const Window& above : {RowOf(main, kBooster), summary}) {
      EXPECT_LT(above.Bounds().bottom, stop.Bounds().top - 8);
    }
    const Window fix_now = summary.Find(Text::FixNow);
    support::ExpectInsideClient(summary, fix_now);
    EXPECT_LT(RowOf(main, kPrivacy).Bounds().bottom, RowOf(main, kBooster).Bounds().top);
    if (taller) main.Screenshot(L"quickaudit-ready-taller-caption");
    // The selection drops down to just above Fix Now, its last box above its own button.
    fix_now.Press(VK_TAB);
    main.Press(VK_RETURN);
    const Window selection = main.Find(L"Fix selection");
    EXPECT_LT(selection.Bounds().bottom, fix_now.Bounds().top);
    EXPECT_LT(selection.FindContaining(Text::TunerIssues).Bounds().bottom,
              selection.Find(Text::FixNow).Bounds().top);
    if (taller) main.Screenshot(L"quickaudit-selection-taller-caption");
    main.Close();
    app_->WaitExit();
  }
}

// Under a taller title bar the processing window keeps its size, and its line stays inside.
TEST_F(WindowTest, TheProcessingWindowKeepsItsSizeWhateverTheFrame) {
  // Declared before the window is opened, so that both the main and the processing window are
  // created with the taller frame.
  const support::TallerCaption taller;
  const Window main = Open();
  ReportDone();
  main.Find(Text::ScanDonePressFixNow);
  main.Find(Text::FixNow).Click();
  const Window processing = app_->WaitWindow(Text::FixNow);
  support::ExpectWindowSize(processing, 9180, 6405);
  RECT client;
  GetClientRect(processing.hwnd(), &client);
  // With the outer size fixed, the client area is what gives way, so its height is worked out from
  // the same 6405 less the taller frame.
  EXPECT_EQ(client.bottom, support::TallerCaption::ClientHeight(6405));
  POINT corner{};
  // The client area's origin in screen coordinates is taken off the line's bottom, which is also
  // in screen coordinates, to compare it with the client height.
  ClientToScreen(processing.hwnd(), &corner);
  EXPECT_LE(processing.Find(Text::PleaseWaitDots).Bounds().bottom - corner.y, client.bottom);
  processing.Screenshot(L"quickaudit-processing-taller-caption");
  FixAndEnd();
  processing.WaitGone();
}

// The expected colours are the outermost two rows of a button in each of its states: focused, at
// rest, under the pointer and pressed. The second half moves the focus with the arrow keys.
TEST_F(WindowTest, ButtonsHaveTheRoundedGradientFaceAndArrowsMoveTheFocus) {
  const Window main = Open();
  ReportDone();
  const Window fix_now = main.Find(Text::FixNow);
  const Window stop = main.Find(Text::Cancel);
  WaitEdge(fix_now, {RGB(0x32, 0x75, 0xA7), RGB(0x48, 0xD8, 0xFB)}, "the focus border");
  // The pointer is parked on something else first, or the button might be shown in its hovered
  // colours instead of those at rest.
  main.Find(Text::CleanupRequirement).Hover();
  WaitEdge(stop, {RGB(0x70, 0x70, 0x70), RGB(0xFF, 0xFF, 0xFF)}, "the face at rest");
  EXPECT_GT(OutlinePixels(stop), 40) << "the caption in a dark outline";
  stop.Hover();
  WaitEdge(stop, {RGB(0x32, 0x75, 0xA7), RGB(0xFF, 0xFF, 0xFF)}, "the face under the pointer");
  stop.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, 8));
  WaitEdge(stop, {RGB(0x1D, 0x41, 0x5C), RGB(0x71, 0x9C, 0xB3)}, "the pressed face");
  stop.Send(WM_LBUTTONUP, 0, MAKELPARAM(-8, -8));  // Let go beyond the button: no click.

  // The press gave the button the focus although it never became a click, so the program is still
  // running for the steps below.
  EXPECT_EQ(main.Focused().hwnd(), stop.hwnd());

  const HWND registry = RowOf(main, kRegistry).Find(Text::RowDetails).hwnd();
  const HWND shortcuts = RowOf(main, kShortcuts).Find(Text::RowDetails).hwnd();
  // Right goes on to the Details button of the next row and Up comes back, so arrows of either
  // direction walk one common order of buttons.
  Window(registry).Press(VK_RIGHT);
  EXPECT_EQ(main.Focused().hwnd(), shortcuts);
  main.Press(VK_UP);
  EXPECT_EQ(main.Focused().hwnd(), registry);
  main.Close();
  app_->WaitExit();
}

// Exit once a fix is over, also one of nothing at all.
TEST_F(WindowTest, AFixWithNothingChosenEndsWithExitToo) {
  Provide(L"playlift-quiet.exe");
  const Window main = Open();
  ReportDone();
  const Window stop = main.Find(Text::Cancel);
  main.Find(L"Summary").Find(Text::FixNow).Press(VK_TAB);
  main.Press(VK_RETURN);
  const Window selection = main.Find(L"Fix selection");
  // With all five boxes cleared, no cleaner is sent an order and nobody has to answer: the fix is
  // over at once.
  for (const Text choice : {Text::DiskIssues, Text::RegistryIssues, Text::ShortcutIssues,
                            Text::PrivacyIssues, Text::TunerIssues}) {
    selection.FindContaining(choice).SetChecked(false);
  }
  selection.Find(Text::FixNow).Click();
  stop.WaitText(Text::Exit);
  for (const Category category : kCleaned) EXPECT_FALSE(ChannelOf(category).IsFixUnread());
  stop.Click();
  app_->WaitExit();
}

TEST_F(WindowTest, AlternatesTheBannerAndSurvivesCleanersKilledInMidScanAndMidFix) {
  const Window main = Open();
  ReportProgress();
  exchange::kJunkCount.Write(L"40000");
  // 40000 + 87 + 4 + 56 = 40147. The banner has to follow the count that was raised after the
  // first report.
  main.Find(L"Your PC has 40147 issues so far");
  main.Screenshot(L"quickaudit-high");
  support::Must(win::TerminateProcesses(exchange::kRegistry.program, INFINITE));
  // The killed registry cleaner can never say that it is done, and its last report was a key it
  // was at. Skipping its row is what lets the scan finish once the disk is done too.
  RowOf(main, kRegistry).Find(Text::Skip).Click();
  exchange::kJunkCurrent.Write(exchange::kDone);
  main.Find(Text::FixNow).Click();
  for (const Category category : {kShortcuts, kDisk, kPrivacy}) TakeFix(category);
  const Window processing = app_->WaitWindow(Text::FixNow);
  End(kShortcuts);
  // The disk cleaner dies after taking its order and before giving an outcome, so all its 40000
  // count as left. Only 4 shortcuts and 56 privacy issues enter the total, which makes 60.
  support::Must(win::TerminateProcesses(exchange::kJunk.program));
  processing.WaitGone();
  EXPECT_EQ(Outcomes(main), (Names{L"Not fixed:\r\n40000 left", L"Skipped", L"Fixed", L"Fixed"}));
  EXPECT_FALSE(main.Has(Text::IssuesHaveBeenFixed));
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"60");
  main.Screenshot(L"quickaudit-failed");
  main.Close();
  app_->WaitExit();
}

// One order vanishes without an outcome and another, the privacy cleaner's, is never taken.
// Neither may hold the processing window for 5 seconds or more.
TEST_F(WindowTest, NoCleanerThatLeavesItsOrderUnreadKeepsTheFixWaiting) {
  const Window main = Start({L"tot"}).WaitWindow(Text::OneClickTitle);
  exchange::kJunkCount.Write(L"10");
  exchange::kRegistryCount.Write(L"20");
  exchange::kShortcutCount.Write(L"3");
  exchange::kPrivacyCount.Write(L"4");
  exchange::kJunkMegabytes.Write(L"2.50");
  RowOf(main, kRegistry).Find(Text::Skip).Click();
  RowOf(main, kShortcuts).Find(Text::Skip).Click();
  exchange::kJunkCurrent.Write(exchange::kDone);
  main.Find(Text::FixNow).Click();
  const Window processing = app_->WaitWindow(Text::FixNow);
  WaitUntil([] { return exchange::kJunk.IsFixUnread(); }, "the fix is ordered");
  const ULONGLONG ordered = GetTickCount64();
  // The order is removed directly and no outcome is published. Progress of 1000 out of 1000 is
  // reported all the same, to show that progress alone does not make a row fixed: its 10 issues
  // stay.
  exchange::kJunk.fix.Remove();
  exchange::kJunkToRemove.Write(L"1000");
  exchange::kJunkHandled.Write(L"1000");
  processing.WaitGone();
  EXPECT_LT(GetTickCount64() - ordered, 5000u);
  EXPECT_TRUE(main.IsEnabled());
  EXPECT_EQ(Outcomes(main),
            (Names{L"Not fixed:\r\n10 left", L"Skipped", L"Skipped", L"Not fixed:\r\n4 left"}));
  main.Find(Text::NotAllIssuesFixed);
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
  EXPECT_EQ(common::settings::kLastScan.Read(), L"") << "nothing was fixed";
  EXPECT_FALSE(exchange::kPrivacy.IsFixUnread()) << "the order is withdrawn";
  main.Screenshot(L"quickaudit-not-fixed");
  main.Close();
  app_->WaitExit();
}

// Taken for a report of the fix, it would say that all was fixed, and add it to the totals.
TEST_F(WindowTest, AnOutcomeBeyondWhatWasFoundCountsNothing) {
  const Window main = Open();
  for (const auto* count : {&exchange::kJunkCount, &exchange::kShortcutCount,
                            &exchange::kPrivacyCount, &exchange::kJunkMegabytes}) {
    count->Write(L"0");
  }
  exchange::kRegistryCount.Write(L"20");
  // Damaged totals of an earlier run, too, count for nothing.
  common::settings::kIssuesFixed.Write(L"-5");
  common::settings::kMegabytesSaved.Write(L"MB");
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  main.Find(Text::FixNow).Click();
  const Window processing = app_->WaitWindow(Text::FixNow);
  WaitUntil([] { return exchange::kRegistry.IsFixUnread(); }, "the fix is ordered");
  exchange::kRegistry.TakeFix();
  // Far more than the 20 issues found, and large enough to overflow a signed total if anything
  // were added to it. The whole outcome is set aside, so the row keeps all 20.
  exchange::kRegistry.PublishOutcome({.removed = INT64_MAX, .bytes_removed = INT64_MAX});
  folder_.Write(L"hivemend.exe.end");
  processing.WaitGone();
  // The other three rows had nothing to fix and read as fixed although the test took no order for
  // them.
  EXPECT_EQ(Outcomes(main), (Names{L"Fixed", L"Not fixed:\r\n20 left", L"Fixed", L"Fixed"}));
  main.Find(Text::NotAllIssuesFixed);
  EXPECT_FALSE(main.Has(Text::IssuesHaveBeenFixed));
  // Still the damaged texts, so nothing was written to the totals, while the banner shows each of
  // them as 0.
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"-5");
  EXPECT_EQ(common::settings::kMegabytesSaved.Read(), L"MB");
  main.FindContaining(L"Fixed 0 Issues and saved 0 MB");
  main.Screenshot(L"quickaudit-damaged-outcome");
  main.Close();
  app_->WaitExit();
}

// Only the privacy count that had come by the order, 5 issues in 1 MB, is what the fix is for.
TEST_F(WindowTest, APrivacyCountRaisedAfterTheOrderRaisesNoTotal) {
  const Window main = Open();
  for (const auto* count :
       {&exchange::kJunkCount, &exchange::kRegistryCount, &exchange::kShortcutCount}) {
    count->Write(L"0");
  }
  exchange::kPrivacyCount.Write(L"5");
  exchange::kPrivacyMegabytes.Write(L"1.00");
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  const Window summary = main.Find(L"Summary");
  // Plays the privacy cleaner through one fix. The wait takes the order itself, since TakeFix
  // gives true once there was one to take. Count and size are raised only after that, before the
  // outcome and the final state. 8796093022208 MB is 2^63 bytes, one more than INT64_MAX.
  const auto fix_privacy = [](exchange::FixOutcome said) {
    exchange::kPrivacyFixState.Write(exchange::kFixing);
    WaitUntil([] { return exchange::kPrivacy.TakeFix(); }, "the fix is ordered");
    exchange::kPrivacyCount.Write(L"1000000");
    exchange::kPrivacyMegabytes.Write(L"8796093022208");
    exchange::kPrivacy.PublishOutcome(said);
    exchange::kPrivacyFixState.Write(exchange::kDone);
  };
  summary.Find(Text::FixNow).Click();
  // A million removed would fit the raised count but not the 5 known at the order, so nothing
  // counts as fixed and the card still says 5 issues in 1 MB.
  fix_privacy({.removed = 1000000, .bytes_removed = INT64_MAX});
  main.Find(Text::NotAllIssuesFixed);
  EXPECT_EQ(Outcomes(main).at(kPrivacy), L"Not fixed:\r\n5 left");
  EXPECT_EQ(main.Find(L"total").Text(), L"Issues: 5 left\r\n(1 MB )");
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"");
  EXPECT_EQ(common::settings::kMegabytesSaved.Read(), L"");

  summary.FindContaining(Text::FixNow).Click();
  main.Find(L"Fix selection").Find(Text::FixNow).Click();
  // This outcome matches what was ordered, so the row is fixed and the totals grow by 5 issues and
  // 1 MB, however high the count was raised again in between.
  fix_privacy({.removed = 5, .bytes_removed = 1 << 20});
  main.Find(Text::IssuesHaveBeenFixed);
  EXPECT_EQ(Outcomes(main).at(kPrivacy), L"Fixed");
  EXPECT_EQ(main.Find(L"total").Text(), L"Issues: 5\r\n(1 MB )");
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"5");
  EXPECT_EQ(common::settings::kMegabytesSaved.Read(), L"1");
  main.Close();
  app_->WaitExit();
}

// The scan does not wait for the privacy count, so the fix may be ordered before it has come.
TEST_F(WindowTest, APrivacyCountThatComesAfterTheOrderIsWhatItFixed) {
  const Window main = Open();
  for (const auto* count :
       {&exchange::kJunkCount, &exchange::kRegistryCount, &exchange::kShortcutCount}) {
    count->Write(L"0");
  }
  exchange::kPrivacyCount.Write(exchange::kCollecting);
  for (const Category category : kScanned) ChannelOf(category).current->Write(exchange::kDone);
  main.Find(L"Summary").Find(Text::FixNow).Click();
  WaitUntil([] { return exchange::kPrivacy.IsFixUnread(); }, "the fix is ordered");
  exchange::kPrivacyFixState.Write(exchange::kFixing);
  // The megabytes are written before the count, so both are there as soon as the count no longer
  // says that it is being collected. The fix state is set first, which shows the cleaner at work
  // on an order it has not yet taken.
  exchange::kPrivacyMegabytes.Write(L"3.00");
  exchange::kPrivacyCount.Write(L"7");
  exchange::kPrivacy.TakeFix();
  exchange::kPrivacy.PublishOutcome({.removed = 7, .bytes_removed = 3 << 20});
  exchange::kPrivacyFixState.Write(exchange::kDone);
  main.Find(Text::IssuesHaveBeenFixed);
  EXPECT_EQ(main.Find(L"total").Text(), L"Issues: 7\r\n(3 MB )");
  EXPECT_EQ(common::settings::kIssuesFixed.Read(), L"7");
  EXPECT_EQ(common::settings::kMegabytesSaved.Read(), L"3");
  main.Close();
  app_->WaitExit();
}

TEST_F(WindowTest, WithoutItsCleanersEveryRowCanBeSkipped) {
  // An order left over from before the start. The coordinator has to clear it, or a cleaner
  // started later would take it for a new one.
  exchange::kShortcuts.SendFix();
  const App app(folder_ / L"quickaudit.exe", {L"m"});
  const Window main = app.WaitWindow(Text::OneClickTitle);
  EXPECT_FALSE(exchange::kShortcuts.IsFixUnread());
  const Window stop = main.Find(Text::OneClickStopScan);
  for (const Category category : kScanned) RowOf(main, category).Find(Text::Skip).Click();
  main.Find(Text::AllScansSkipped);
  stop.WaitText(Text::Exit);
  EXPECT_EQ(RowOf(main, kShortcuts).Find(L"count").Text(), TextOf(Text::NotScanned));
  EXPECT_EQ(RowOf(main, kBooster).Find(L"count").Text(), L"Issues: 0");
  EXPECT_TRUE(main.Has(Text::PrivacyScanSkipped));
  EXPECT_FALSE(main.Has(Text::FixNow));
  main.Screenshot(L"quickaudit-skipped");
  main.Find(Text::Exit).Click();
  app.WaitExit();
  // Skipping the row of a cleaner that is not there must not leave a command behind for it.
  EXPECT_EQ(exchange::kRegistry.command.Read(), L"");
}

TEST_F(WindowTest, AutomaticModeAsksAboutBrowsersAndComesBackOnce) {
  const App firefox(Provide(L"firefox.exe")), chrome(Provide(L"Chrome.exe"));
  const App& app = Start({L"M"});
  app.WaitWindow(Text::FirefoxTitle).Find(L"Ignore").Click();
  const Window prompt = app.WaitWindow(Text::ChromeTitle);
  prompt.Screenshot(L"quickaudit-browser-prompt");
  // No cleaner may start before the last question about browsers has been answered.
  EXPECT_EQ(RunningCleaners(), Names{});
  prompt.Find(Text::CloseAndContinue).Click();
  chrome.WaitExit();
  EXPECT_TRUE(firefox.IsRunning());

  Window small = app.WaitWindowWith(Text::CurrentScanProcess);
  // In this mode the main window exists from the start, but minimized and fully transparent; the
  // small window shows the progress in its place.
  const Window main = app.WaitWindow(Text::OneClickTitle);
  EXPECT_TRUE(IsIconic(main.hwnd()));
  EXPECT_EQ(OpacityOf(main), 0);
  ReportProgress();
  small.Find(L"total").WaitText(L"Issues: 359 (511.75 MB )");
  small.Find(Text::ScanInProgress);
  small.Screenshot(L"quickaudit-small");
  // Near the end of the scan, at 99 of 100, the main window comes back by itself and the small one
  // goes.
  exchange::PublishRegistryProgress(99, 100);
  small.WaitGone();
  WaitMinimized(main, false);
  EXPECT_EQ(OpacityOf(main), 248);

  main.Find(L"-").Click();
  small = app.WaitWindowWith(Text::CurrentScanProcess);
  // The window has come back by itself once already, so now that it was minimized by hand, even
  // the end of the scan leaves it hidden until Details is clicked.
  ReportDone();
  small.Find(Text::ScanDonePressFixNow);
  EXPECT_EQ(OpacityOf(main), 0);
  // At rest the face is a ramp from its sky blue lightened.
  const Window details = small.Find(Text::Details);
  WaitUntil([&] { return Near(PixelOf(details, 2), RGB(43, 199, 251)); }, "the face at rest");
  details.Click();
  WaitMinimized(main, false);

  // As its taskbar button does.
  main.Find(L"-").Click();
  small = app.WaitWindowWith(Text::CurrentScanProcess);
  PostMessageW(main.hwnd(), WM_SYSCOMMAND, SC_RESTORE, 0);
  small.WaitGone();
  WaitUntil([&] { return OpacityOf(main) == 248; }, "the window can be seen");
  EXPECT_FALSE(exchange::kJunk.IsFixUnread());
}

TEST_F(WindowTest, AShutdownThatIsRefusedLaterClosesTheProcessingWindow) {
  const Window main = Open();
  main.Find(Text::AutoRepairShutdown).Click();
  EXPECT_EQ(exchange::kAutoFix.Read(), L"1");
  ReportDone();
  // Nobody clicks Fix Now in this test: with the box ticked, the end of the scan orders the fix by
  // itself.
  FixAndEnd();
  const Window processing = app_->WaitWindow(Text::FixNow);
  WaitUntil([&] { return seams_.SessionEnds() == Names{L"shut down"}; }, "the shutdown");
  EXPECT_EQ(exchange::kAutoFixFinished.Read(), L"yes");
  // Both windows agree to the end of the session. WM_ENDSESSION with FALSE then says that it was
  // called off, and the processing window has to go so that the main one can be used again.
  EXPECT_TRUE(main.Send(WM_QUERYENDSESSION));
  EXPECT_TRUE(processing.Send(WM_QUERYENDSESSION));
  processing.Send(WM_ENDSESSION, FALSE);
  EXPECT_FALSE(processing.IsVisible());
  main.Find(Text::Exit).Click();
  app_->WaitExit();
}

TEST_F(WindowTest, EndsWithoutALanguageFileAndAfterAFailedShutdown) {
  // Without the file the window falls back to a built-in title, so it is looked up by literal text
  // and the box by its window class.
  DeleteFileW((folder_ / L"Lang\\English.lng").c_str());
  seams_.RefuseSessionEnd();
  const Window main = Start().WaitWindow(L"PC Vorlen 2014");
  main.FindClass(L"Button").Click();
  ReportDone();
  FixAndEnd();
  // The refused request is still recorded. The window counts as usable only when it is enabled
  // again, since it is disabled while a fix runs.
  WaitUntil([&] { return !seams_.SessionEnds().empty() && main.IsEnabled(); }, "it is usable");
  main.Close();
  app_->WaitExit();
}

}  // namespace
}  // namespace quickaudit
