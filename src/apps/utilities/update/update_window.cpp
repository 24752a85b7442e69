#include "apps/utilities/update/update_window.h"

#include "apps/utilities/update/https_request.h"
#include "apps/utilities/update/verified_setup.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/remove.h"
#include "win/rounding.h"

namespace utilities {
namespace {

constexpr int kFirstFactTop = 88;
constexpr int kFactHeight = 22;

std::wstring MegabyteText(uint64_t bytes) {
  return win::EvenRoundedText(bytes / double{1 << 20}, 2) + L" MB";
}

}  // namespace

downlad::Fact::Fact(ui::Container& parent, int line, Text entry)
    : heading(parent, {.at = ui::Px(16, kFirstFactTop + line * kFactHeight, 104, 16),
                       .text = TextOf(entry) + L" :",
                       .color = ui::kMutedInk}),
      value(parent, {.at = ui::Px(128, kFirstFactTop + line * kFactHeight, 376, 16),
                     .font = ui::kBoldFont}) {}

downlad::downlad(UpdateSource source)
    : Form({.caption = L"PC Vorlen 2014 Update Wizard", .size = ui::Px(520, 300), .topmost = true}),
      source_(std::move(source)) {
  Shown = [this] { FetchSetup(); };
  button_.Click = [this] { Stop(); };
  SetCancel(button_);
}

bool downlad::OfferUpdate(bool check_mode) {
  const win::Result<std::wstring> version = FetchVersion();
  if (!version) {
    if (check_mode && !ui::Quitting()) {
      ShowFailure(L"The check for updates failed.", TransferErrorText(version.status()));
    }
    return false;
  }
  if (!IsNewer(*version, kInstalledVersion.Read())) {
    if (check_mode) ui::ShowInformation(this, Text::NoNewerVersion);
    return false;
  }
  version_.SetText(*version);
  // The window must not open on the finished transfer of the version file.
  file_name_.value.SetText(kSetupFile.name);
  ShowTransfer({});
  const std::wstring question = win::Format(L"{}. [ {}] {}", TextOf(Text::NewVersionAvailable),
                                            *version, TextOf(Text::DownloadNowQuestion));
  return ui::AskYesNo(this, question, Text::NewVersionAvailable);
}

win::Status downlad::down(const ServerDocument& document) {
  file_name_.value.SetText(document.name);
  const Download download(source_.AddressOf(document), win::InProgramFolder(document.name),
                          document.max_length);
  while (WaitForSingleObject(download.finished(), 0) != WAIT_OBJECT_0) {
    if (ui::Quitting()) return win::Status(ERROR_CANCELLED);
    ShowTransfer(download.progress());
    ui::WaitFor(download.finished(), ui::Pump::kIntervalMs);
  }
  ShowTransfer(download.progress());
  return download.outcome();
}

win::Result<std::wstring> downlad::FetchVersion() {
  if (const win::Status fetched = down(kVersionFile); !fetched) return fetched;
  const auto content = win::ReadFileText(win::InProgramFolder(kVersionFile.name));
  if (!content) return content.status();
  return VersionField(*content);
}

void downlad::ShowTransfer(const Transfer& transfer) {
  file_size_.value.SetText(MegabyteText(transfer.length));
  received_.value.SetText(MegabyteText(transfer.received));
  remaining_.value.SetText(MegabyteText(transfer.length - transfer.received));
  status_.SetText(transfer.length == 0 ? TextOf(Text::Connecting)
                                       : win::Format(L"{} .....  % {}", TextOf(Text::Downloading),
                                                     transfer.Percent()));
  bar_.SetValue(transfer.Percent());
}

void downlad::FetchSetup() {
  const win::Status fetched = down(kSetupFile);
  if (ui::Quitting()) {
    // The transfer goes on behind the stop question, and nobody has checked what it brought.
    if (fetched) win::Remove(win::InProgramFolder(kSetupFile.name)).Ignore();
    return;
  }
  finished_ = true;
  button_.SetText(Text::Ok);
  if (fetched) return OfferSetup();
  ShowFailure(L"The update could not be downloaded.", TransferErrorText(fetched));
}

void downlad::OfferSetup() {
  const std::wstring path = win::InProgramFolder(kSetupFile.name);
  const win::Result<VerifiedSetup> setup = VerifiedSetup::Verify(path, source_.publisher);
  if (!setup) {
    const bool deleted = win::Remove(path).gone();
    return ShowFailure(
        L"The downloaded setup failed verification.",
        deleted ? L"It has been deleted, and nothing was installed." : L"Do not run it: " + path);
  }
  const std::wstring question =
      TextOf(Text::DownloadComplete) + L" " + TextOf(Text::InstallNowQuestion);
  if (!ui::AskYesNo(this, question, Text::InstallUpdateTitle)) return;
  SetTopmost(false);  // It would cover the setup's own windows.
  const win::Status started = setup->Run();
  if (!started) ShowFailure(L"The setup could not be started.", started.Text());
}

void downlad::ShowFailure(const std::wstring& what, const std::wstring& why) {
  status_.SetText(what);
  status_.SetColor(ui::kErrorRed);
  ui::ShowError(this, what + L"\n\n" + why);
}

void downlad::Stop() {
  if (finished_ || ui::AskYesNo(this, Text::StopUpdateQuestion, Text::StopUpdateTitle)) Close();
}

}  // namespace utilities
