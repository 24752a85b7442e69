#include <windows.h>

#include <gtest/gtest.h>

#include "apps/utilities/server/update_server.h"
#include "apps/utilities/update/download.h"
#include "apps/utilities/update/https_request.h"
#include "apps/utilities/update/verified_setup.h"
#include "support/driver.h"
#include "support/header_band.h"
#include "support/registry.h"
#include "support/seams.h"
#include "win/bytes.h"
#include "win/exists.h"
#include "win/path.h"
#include "win/remove.h"

namespace utilities {
namespace {

using common::Text;
using support::App;
using support::UpdateServer;
using support::Window;

constexpr wchar_t kProgram[] = L"C:\\Suite\\update_loopback.exe";
constexpr wchar_t kSetup[] = L"C:\\Suite\\pcVorlen2014.exe";
constexpr wchar_t kSetupMark[] = L"C:\\SetupRan";
constexpr wchar_t kCheckFailed[] = L"The check for updates failed.";
constexpr wchar_t kDownloadFailed[] = L"The update could not be downloaded.";

std::string SetupContent(const wchar_t* name) { return support::Content(UpdateServer::File(name)); }

win::Status Fetch(const std::wstring& address) {
  const Download download(address, kSetup);
  WaitForSingleObject(download.finished(), INFINITE);
  return download.outcome();
}

class Update : public testing::Test {
 protected:
  Update() {
    support::ClearSettings();
    win::Remove(kSetup).Ignore();
    win::RemoveEmptyFolder(kSetupMark).Ignore();
    if (!win::Exists(kProgram)) {
      support::Must(win::CopyFileTo(win::InProgramFolder(L"update_loopback.exe"), kProgram));
    }
  }

  static Window AcceptUpdate(const App& app) {
    app.AnswerMessage(IDYES);
    return app.WaitWindow(L"PC Vorlen 2014 Update Wizard");
  }

  void ExpectRefusal(const App& app, const Window& window, const wchar_t* message) const {
    EXPECT_TRUE(app.AnswerMessage().starts_with(message));
    window.Find(Text::Ok).Click();
    app.WaitExit();
    EXPECT_FALSE(win::Exists(kSetup));
    EXPECT_FALSE(seams_.Launched(L"pcVorlen2014"));
  }

  static void ExpectFailedCheck(const wchar_t* program = kProgram) {
    const App checking(program, {L"check"});
    EXPECT_TRUE(checking.AnswerMessage().starts_with(kCheckFailed));
    checking.WaitExit();
    EXPECT_FALSE(win::Exists(L"C:\\Suite\\pcVorlenVersion.ver"));
  }

  support::Seams seams_;
};

TEST(Versions, AreTheFirstFieldAndCompareAsDecimals) {
  EXPECT_EQ(VersionField(L"\"2.1\",notes\r\n3"), L"2.1");
  EXPECT_EQ(VersionField(L" 2.5\n"), L"2.5");
  EXPECT_EQ(VersionField(L""), L"");
  EXPECT_TRUE(IsNewer(L"1.5", L"1.10"));
  EXPECT_TRUE(IsNewer(L"1 0", L"9"));
  EXPECT_FALSE(IsNewer(L"2.1.3", L"2.1"));
  EXPECT_FALSE(IsNewer(L"v3", L"1.0"));
}

TEST_F(Update, DownloadsVerifiesAndRunsTheSetupWhenTheUserAgrees) {
  const UpdateServer server;
  server.Offer(kVersionFile, "\"2.5\",ignored\r\n");
  server.Offer(kSetupFile, SetupContent(L"signed.exe"));
  for (const int answer : {IDNO, IDYES}) {
    const App app(kProgram);
    EXPECT_EQ(app.AnswerMessage(IDYES),
              L"A new version is available. [ 2.5] Do you want to download it now?");
    const Window window = app.WaitWindow(L"PC Vorlen 2014 Update Wizard");
    EXPECT_EQ(app.WaitMessage().Text(), TextOf(Text::InstallUpdateTitle));
    EXPECT_FALSE(win::Remove(kSetup).gone())
        << "the verified file can be swapped while the question is open";
    app.AnswerMessage(answer);
    window.Find(L"Downloading .....  % 100");
    if (answer == IDYES)
      support::WaitUntil([] { return win::Exists(kSetupMark); }, "the setup ran");
    EXPECT_EQ((GetWindowLongW(window.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) == 0, answer == IDYES);
    window.Screenshot(L"update-done");
    EXPECT_FALSE(support::BandShowsATile(window));
    window.Press(VK_RETURN);
    app.WaitExit();
    EXPECT_EQ(seams_.Launched(L"pcVorlen2014"), answer == IDYES);
    EXPECT_TRUE(support::Content(kSetup) == SetupContent(L"signed.exe"));
  }
}

TEST_F(Update, EndsWithoutADownloadWhenNothingIsNewerOrTheUserDeclines) {
  const UpdateServer server;
  server.Offer(kVersionFile, "1.0");
  server.Offer(kSetupFile, SetupContent(L"signed.exe"));
  App(kProgram).WaitExit();

  kInstalledVersion.Write(L"3");
  server.Offer(kVersionFile, "2.5");
  const App checking(kProgram, {L"/reCHECK"});
  checking.WaitMessage();
  App(kProgram, {L"check"}).WaitExit();  // A second instance.
  EXPECT_EQ(checking.AnswerMessage(), TextOf(Text::NoNewerVersion));
  checking.WaitExit();

  server.Offer(kVersionFile, "3.1");
  const App declining(kProgram);
  declining.AnswerMessage(IDNO);
  declining.WaitExit();
  EXPECT_FALSE(win::Exists(kSetup));
}

TEST_F(Update, AFailedCheckIsReportedOnlyInCheckMode) {
  support::PlantFile(L"C:\\Suite\\pcVorlenVersion.ver", "9");
  ExpectFailedCheck();
  App(kProgram).WaitExit();
  ExpectFailedCheck(L"update");
  App(L"update").WaitExit();

  for (const wchar_t* certificate : {L"untrusted-server", L"other-server"}) {
    SCOPED_TRACE(certificate);
    const UpdateServer server(certificate);
    server.Offer(kVersionFile, "2.5");
    ExpectFailedCheck();
  }

  const UpdateServer server;
  ExpectFailedCheck();  // The page says "404 Not Found", which is no version.
  server.Offer(kVersionFile, "25.0", "short");
  ExpectFailedCheck();
  server.Offer(kVersionFile, "2.5," + std::string(kVersionFile.max_length, 'x'));
  ExpectFailedCheck();
}

TEST_F(Update, ABrokenTransferLeavesNoSetup) {
  const UpdateServer server;
  server.Offer(kVersionFile, "2.5");
  for (const std::string_view fault : {"error status", "no length", "short", "unreachable"}) {
    SCOPED_TRACE(fault);
    support::PlantFile(kSetup, "an earlier download");
    server.Offer(kSetupFile, SetupContent(L"signed.exe"), fault);
    const App app(kProgram);
    app.WaitMessage();
    if (fault == "unreachable") server.Stop();
    ExpectRefusal(app, AcceptUpdate(app), kDownloadFailed);
  }
}

TEST_F(Update, OnlyThePublishersOwnIntactSetupIsKept) {
  const UpdateServer server;
  server.Offer(kVersionFile, "2.5");
  for (const wchar_t* name : {L"unsigned.exe", L"tampered.exe", L"foreign.exe", L"untrusted.exe"}) {
    SCOPED_TRACE(name);
    server.Offer(kSetupFile, SetupContent(name));
    const App app(kProgram);
    ExpectRefusal(app, AcceptUpdate(app), L"The downloaded setup failed verification.");
  }
  const std::wstring genuine = UpdateServer::File(L"signed.exe");
  EXPECT_TRUE(VerifiedSetup::Verify(genuine, UpdateServer::Source().publisher).ok());
  EXPECT_FALSE(VerifiedSetup::Verify(genuine, L"").ok());
  // Its certificate has the publisher's name only as that of a department.
  EXPECT_FALSE(
      VerifiedSetup::Verify(UpdateServer::File(L"unit.exe"), UpdateServer::Source().publisher)
          .ok());
}

TEST_F(Update, CanBeStoppedWhileTheServerStalls) {
  const UpdateServer server;
  server.Offer(kVersionFile, "2.5");
  server.Offer(kSetupFile, std::string(12 << 20, 'x'), "stall");
  const App app(kProgram);
  const Window window = AcceptUpdate(app);
  window.Find(L"Downloading .....  % 50");
  window.Find(L"12 MB");
  window.Find(L"6 MB", 1);
  window.Find(Text::CancelUpdate).Click();
  EXPECT_EQ(app.AnswerMessage(IDNO), TextOf(Text::StopUpdateQuestion));
  window.Screenshot(L"update-downloading");
  window.Press(VK_ESCAPE);
  app.AnswerMessage(IDYES);
  app.WaitExit();
  EXPECT_FALSE(seams_.Launched(L"pcVorlen2014"));
}

TEST_F(Update, ADownloadOfManyChunksArrivesUnchangedAndOnlyOverHttps) {
  const UpdateServer server;
  for (const size_t size : {0, 1, (5 << 20) + 1}) {
    win::Bytes content(size);
    support::Must(win::FillRandom(content));
    server.Offer(kSetupFile, win::AsChars(content));
    ASSERT_TRUE(Fetch(UpdateServer::Source().AddressOf(kSetupFile)).ok());
    EXPECT_TRUE(support::Content(kSetup) == win::AsChars(content)) << size;
  }
  EXPECT_EQ(Fetch(L"http://localhost:8443/").code(), DWORD{ERROR_WINHTTP_INVALID_URL});
}

}  // namespace
}  // namespace utilities
