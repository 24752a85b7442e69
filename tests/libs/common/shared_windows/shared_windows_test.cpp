/*
 * Starts the host program as a process of its own for the window tests and drives its windows from
 * outside, by finding texts, clicking, typing and pressing keys. Each window test goes on until
 * the host has exited, so a window that fails to close shows up there. Where links are followed, a
 * recorder set up before the host notes what gets launched, and the test compares that list once
 * the host is gone. The size tests run twice, under the usual title bar and under a taller one.
 */
#include <gtest/gtest.h>

#include <optional>

#include "common/addresses.h"
#include "common/mail_address.h"
#include "support/driver.h"
#include "support/seams.h"
#include "support/window_size.h"
#include "win/file.h"

namespace common {
namespace {

using support::App;
using support::Window;

constexpr wchar_t kHost[] = L"C:\\Tests\\shared_windows_host.exe";

// Text typed into one part of the address must not be read as the start of another part.
TEST(MailAddress, NothingTypedCanEndAFieldOrAddOne) {
  EXPECT_EQ(MailAddress({}), L"mailto:");
  // A question mark is escaped in the recipient, where it would start the fields, but stays in the
  // body, where they have already begun. An ampersand is escaped in both. The accented letter goes
  // out as its two UTF-8 bytes, %C3%A9. Empty fields are left out, so here the body is the first
  // one and takes the question mark.
  EXPECT_EQ(MailAddress({.to = L"a@x, b@y?BCC=c&d", .body = L"<a href=/>?\r\n&%#\"\t\u00e9"}),
            L"mailto:a@x, b@y%3FBCC=c%26d?Body=<a href=/>?%0D%0A%26%25%23%22%09%C3%A9");
  // The first field follows a question mark and the later ones an ampersand, in the order CC, BCC,
  // subject, body.
  EXPECT_EQ(MailAddress({L"t", L"c", L"b", L"s", L"m"}), L"mailto:t?CC=c&BCC=b&Subject=s&Body=m");
}

TEST(ShareWindow, OpensItsLinksAndComposesTheMail) {
  // Has to exist before the host starts, because the list is expected to begin with the host's own
  // launch.
  const support::Seams seams;
  App app(kHost, {L"share"});
  const Window share = app.WaitWindow(L"PC Vorlen 2014");
  share.Screenshot(L"share");
  // The order here is the order of the launches compared below. The last link opens the mail
  // window instead, and its launch comes with Send.
  for (Text link : {Text::RateTip, Text::ShareOnFacebookTip, Text::ShareOnTwitterTip,
                    Text::FollowOnFacebookTip, Text::ShareByMailTip}) {
    share.Find(link).Click();
  }
  const Window mail = app.WaitWindow(Text::ShareWithFriends);
  mail.Edit().Type(L"ann@example.org");
  mail.Screenshot(L"share-mail");
  mail.Find(Text::Send).Click();
  mail.WaitGone();
  share.Find(Text::Ok).Click();
  app.WaitExit();

  std::vector<std::wstring> opened = seams.Launches();
  opened.erase(opened.begin());  // The host itself.
  // Stops the test on a wrong count, since the lines below index up to 4.
  ASSERT_EQ(opened.size(), 5u);
  EXPECT_EQ(opened[0], addresses::kRatingPage);
  EXPECT_TRUE(opened[1].starts_with(addresses::kLikePlugIn));
  EXPECT_TRUE(opened[2].starts_with(addresses::kTweetPage));
  EXPECT_EQ(opened[3], addresses::kFollowPage);
  EXPECT_TRUE(opened[4].starts_with(L"mailto:ann@example.org?Subject=Please Try PC Vorlen"));
  // The body's closing line break arrives as %0D%0A, while its angle brackets and slashes stay as
  // they are.
  EXPECT_TRUE(opened[4].ends_with(L"your PC!</body></html>%0D%0A"));
}

TEST(ShareWindow, TheKeyboardFollowsItsLinksAndEnterStillClosesIt) {
  const support::Seams seams;
  App app(kHost, {L"share"});
  const Window share = app.WaitWindow(L"PC Vorlen 2014");
  // The focus starts on OK, so Enter closes the window until the user tabs to a link.
  EXPECT_EQ(share.Focused().Text(), TextOf(Text::Ok));
  share.TabTo(Text::RateTip);
  share.Screenshot(L"share-keyboard");
  share.Press(VK_SPACE);
  share.TabTo(Text::ShareByMailTip);
  // On a link, Enter follows that link and must not press OK; the window has to be there for the
  // steps that follow.
  share.Press(VK_RETURN);
  // Escape leaves the mail window without sending, which is why no mail address is in the list at
  // the end.
  app.WaitWindow(Text::ShareWithFriends).Press(VK_ESCAPE);
  share.TabTo(Text::FollowOnFacebookTip);
  share.Press(VK_RETURN);
  share.TabTo(Text::Ok);
  share.Press(VK_RETURN);
  app.WaitExit();

  std::vector<std::wstring> opened = seams.Launches();
  opened.erase(opened.begin());  // The host itself.
  EXPECT_EQ(opened, (std::vector<std::wstring>{addresses::kRatingPage, addresses::kFollowPage}));
}

// With a title bar it takes its size with the frame, under any title bar; its links keep above
// the bottom band, and OK keeps inside it.
TEST(ShareWindow, TakesItsSizeWithTheFrame) {
  for (const bool taller : {false, true}) {
    SCOPED_TRACE(taller ? "taller caption" : "usual caption");
    // Filled before the host starts, so that its windows are created under the taller bar. As it
    // is declared ahead of the App, it is destroyed after it in each round.
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    App app(kHost, {L"share"});
    const Window share = app.WaitWindow(L"PC Vorlen 2014");
    // Both rounds expect the same size, so a taller title bar must not make the window itself any
    // bigger.
    support::ExpectWindowSize(share, 6480, 5490);
    const Window ok = share.Find(Text::Ok);
    support::ExpectInsideClient(share, ok);
    // Asks for a gap of more than 8 pixels: with the top of OK at 300, the link may reach down to
    // 291 at most.
    EXPECT_LT(share.Find(Text::FollowOnFacebookTip).Bounds().bottom, ok.Bounds().top - 8);
    if (taller) share.Screenshot(L"share-taller-caption");

    share.Find(Text::ShareByMailTip).Click();
    const Window mail = app.WaitWindow(Text::ShareWithFriends);
    support::ExpectWindowSize(mail, 6585, 6075);
    const Window cancel = mail.Find(Text::Cancel);
    support::ExpectInsideClient(mail, cancel);
    EXPECT_LT(mail.Edit(1).Bounds().bottom, cancel.Bounds().top - 8);
    if (taller) mail.Screenshot(L"share-mail-taller-caption");
    cancel.Click();
    mail.WaitGone();
    ok.Click();
    app.WaitExit();
  }
}

TEST(ShareWindow, WithoutATitleBarItsMarkClosesIt) {
  App app(kHost, {L"bare"});
  // Waits without naming a title, since this kind of window has no title bar to show one.
  const Window share = app.WaitWindow();
  share.Screenshot(L"share-bare");
  // Its mail window has the small title bar of a tool window, and takes its size with it.
  share.Find(Text::ShareByMailTip).Click();
  const Window mail = app.WaitWindow(Text::ShareWithFriends);
  support::ExpectWindowSize(mail, 6585, 6075);
  support::ExpectInsideClient(mail, mail.Find(Text::Send));
  mail.Screenshot(L"share-bare-mail");
  mail.Press(VK_ESCAPE);
  mail.WaitGone();
  share.Find(L"X").Click();
  app.WaitExit();
}

TEST(BrowserPrompt, EndsTheBrowserOnlyWhenAskedTo) {
  // The copy plays the browser: its file name is what makes it pass for Opera, and its argument
  // keeps it running until something ends it.
  ASSERT_TRUE(win::CopyFileTo(kHost, L"C:\\Opera.exe"));
  const App browser(L"C:\\Opera.exe", {L"browse"});

  App asking(kHost, {L"ask"});
  asking.WaitWindow().Screenshot(L"browser-prompt");
  asking.WaitWindow().Find(L"Ignore").Click();
  asking.WaitExit();
  // Looked at after the host has exited, when the answer to the prompt has had its full effect.
  EXPECT_TRUE(browser.IsRunning());

  App insisting(kHost, {L"insist"});
  const Window prompt = insisting.WaitWindow();
  // Neither Escape nor a request to close may dismiss this kind of prompt; the lines below still
  // search and photograph it.
  prompt.Press(VK_ESCAPE);
  prompt.Close();
  EXPECT_FALSE(prompt.Has(L"Ignore"));
  prompt.Screenshot(L"browser-prompt-close-only");
  prompt.Find(Text::CloseAndContinue).Click();
  browser.WaitExit();
  insisting.WaitExit();
}

// Both kinds take their sizes with the frame, under any title bar; the buttons keep inside the
// client, below the message.
TEST(BrowserPrompt, TakesItsSizeWithTheFrame) {
  for (const bool taller : {false, true}) {
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    for (const bool ignorable : {true, false}) {
      SCOPED_TRACE(testing::Message()
                   << (ignorable ? "ask" : "insist") << (taller ? ", taller caption" : ""));
      App app(kHost, {ignorable ? L"ask" : L"insist"});
      const Window prompt = app.WaitWindow();
      // The prompt without an Ignore button is the lower one, by 510 units.
      support::ExpectWindowSize(prompt, 7035, ignorable ? 2970 : 2460);
      const Window close = prompt.Find(Text::CloseAndContinue);
      support::ExpectInsideClient(prompt, close);
      EXPECT_LT(prompt.FindContaining(L"Opera needs").Bounds().bottom, close.Bounds().top);
      if (taller) {
        prompt.Screenshot(ignorable ? L"browser-prompt-taller-caption"
                                    : L"browser-prompt-close-only-taller-caption");
      }
      (ignorable ? prompt.Find(L"Ignore") : close).Click();
      // This test starts no browser, so the button to close and continue must end the prompt
      // without one too.
      app.WaitExit();
    }
  }
}

// It takes its size with the frame, under any title bar, and its line keeps clear of the bottom.
TEST(ProcessingWindow, FillsItsBarAndClosesByItself) {
  for (const bool taller : {false, true}) {
    SCOPED_TRACE(taller ? "taller caption" : "usual caption");
    std::optional<support::TallerCaption> caption;
    if (taller) caption.emplace();
    App app(kHost, {L"processing"});
    const Window window = app.WaitWindowWith(Text::ProcessingPleaseWait);
    support::ExpectWindowSize(window, 4800, 1650);
    RECT client;
    GetClientRect(window.hwnd(), &client);
    // The text's bounds are in screen coordinates and the client rectangle starts at 0, so the
    // client's corner on the screen is taken off first. With the corner at 200 and the text ending
    // at 290, 90 is compared with the client height.
    POINT corner{};
    ClientToScreen(window.hwnd(), &corner);
    const RECT line = window.Find(Text::ProcessingPleaseWait).Bounds();
    EXPECT_LE(line.bottom - corner.y, client.bottom);
    window.Screenshot(taller ? L"processing-taller-caption" : L"processing");
    // Nothing here closes the window, so the exit shows that it ended by itself; the 0 also rules
    // out a failed language load.
    EXPECT_EQ(app.WaitExit(), 0u);
  }
}

}  // namespace
}  // namespace common
