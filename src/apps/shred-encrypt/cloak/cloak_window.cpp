#include "apps/shred-encrypt/cloak/cloak_window.h"

#include <utility>

#include "apps/shred-encrypt/cloak/file_cipher.h"
#include "common/settings.h"
#include "ui/app.h"
#include "ui/dialogs.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/path.h"
#include "win/text.h"

namespace shred {
namespace {

bool IsSameFile(const std::wstring& a, const std::wstring& b) {
  const auto first = win::QueryFileId(a);
  const auto second = win::QueryFileId(b);
  return first && second && *first == *second;
}

// The targets that runs are writing, one value each. A killed decryption leaves its plain text
// beside the target, so the next start clears it there, wherever it now works; only what was
// written for that target, so that no file of the user's goes for its name alone.
constexpr wchar_t kApplication[] = L"PC Vorlen 2014";
constexpr wchar_t kRuns[] = L"filecloakRuns";
// The data that tells a target from a folder, which older runs kept and named nothing more of.
constexpr wchar_t kTargetMark[] = L"target";

void RememberRun(const std::wstring& target) {
  common::SettingsStore::WriteValue(kApplication, kRuns, target, kTargetMark).Ignore();
}

// Another run may still write there; the last to end forgets the target.
void ForgetRunUnlessBusy(const std::wstring& target) {
  if (!win::ClearAbandonedWritesOf(target)) {
    common::SettingsStore::RemoveValue(kApplication, kRuns, target).Ignore();
  }
}

void ForgetEndedRuns() {
  for (const std::wstring& name : common::SettingsStore::ValueNames(kApplication, kRuns)) {
    if (common::SettingsStore::ReadValue(kApplication, kRuns, name) == kTargetMark) {
      ForgetRunUnlessBusy(name);
    } else {
      common::SettingsStore::RemoveValue(kApplication, kRuns, name).Ignore();
    }
  }
}

}  // namespace

CloakWindow::CloakWindow(const std::wstring& source)
    : Form({.caption = L"PC Vorlen 2014  Encrypt /Decrypt",
            .size = ui::Px(kWidth, ui::kHeaderHeight + kPageHeight)}) {
  browse_source_.Click = [this] {
    const auto path = ui::ChooseFileToOpen(this, {.title = L"Select File to Encrypt/Decrypt"});
    if (path) SetSource(*path);
  };
  browse_target_.Click = [this] { ChooseTarget(); };
  open_generator_.Click = [this] { ShowPage(Page::kGenerator); };
  encrypt_.Click = [this] { Run(Direction::kEncrypt); };
  decrypt_.Click = [this] { Run(Direction::kDecrypt); };

  generate_.Click = [this] { GeneratePassword(); };
  apply_.Click = [this] { ApplyPassword(); };
  cancel_.Click = [this] { ShowPage(Page::kFields); };
  SetCancel(cancel_);

  Closing = [this](bool& refuse) { refuse = close_wanted_ = running_; };
  ForgetEndedRuns();
  ShowPage(Page::kFields);
  if (!source.empty()) Shown = [this, source] { SetSource(source); };
}

void CloakWindow::ShowPage(Page page) {
  fields_.SetVisible(page == Page::kFields);
  generator_.SetVisible(page == Page::kGenerator);
  progress_.SetVisible(page == Page::kProgress);
  header_.title().SetText(page == Page::kGenerator ? Text::PasswordGeneratorTitle
                                                   : Text::FilecloakTitle);
  if (page == Page::kGenerator) generate_.Focus();
  if (page != Page::kFields) return;
  source_.text().empty() ? browse_source_.Focus() : password_.Focus();
}

void CloakWindow::SetSource(const std::wstring& path) {
  // Whatever goes wrong, the previous file's target must not stay behind.
  source_.SetText({});
  target_.SetText({});
  source_label_.SetText(Text::OriginalFileLabel);
  // A killed decryption leaves its plain text beside the target, which is this one by default.
  win::ClearAbandonedWritesOf(ProposeTarget(path));

  const win::Result<std::uint64_t> size = SourceSize(path);
  if (!size) {
    return ui::ShowError(this, path + L"\n\n" + size.status().Text(), Text::FilecloakTitle);
  }
  if (*size >= kRefusedSize) {
    return ui::ShowError(this, Text::FileTooLargeToEncrypt, Text::FileTooLargeTitle);
  }
  source_.SetText(path);
  target_.SetText(ProposeTarget(path));
  source_label_.SetText(TextOf(Text::OriginalFileLabel) + L"  " + SizeNote(*size));
  password_.Focus();
}

void CloakWindow::ChooseTarget() {
  // The question about an existing file comes when the run starts.
  const auto path =
      ui::ChooseFileToSave(this, {.title = L"Enter path to save file", .ask_to_replace = false});
  if (!path) return;
  win::ClearAbandonedWritesOf(*path);
  target_.SetText(*path);
}

void CloakWindow::GeneratePassword() {
  if (const auto length = win::ParseInt(win::Trim(length_.text()))) {
    return generated_.SetText(RandomPassword(static_cast<int>(*length)));
  }
  ui::ShowError(this, Text::PasswordLengthNotNumber, Text::PasswordLengthTitle);
  length_.SetText(kDefaultLength);
}

void CloakWindow::ApplyPassword() {
  password_.SetText(generated_.text());
  confirmation_.SetText(generated_.text());
  ShowPage(Page::kFields);
}

bool CloakWindow::MayStart(Direction direction) {
  const bool encrypt = direction == Direction::kEncrypt;
  if (source_.text().empty() || target_.text().empty()) {
    ui::ShowError(this, Text::ChooseSourceAndTarget,
                  encrypt ? ui::Caption() : ui::Caption(Text::FilecloakTitle));
    return false;
  }
  if (password_.text().empty() || (encrypt && password_.text() != confirmation_.text())) {
    ui::ShowError(this, Text::PasswordEmptyOrDifferent);
    return false;
  }
  // A wrong password cannot be noticed, so replacing a file may destroy the only good copy.
  return win::TestPresence(target_.text()) == win::Presence::kMissing ||
         ui::AskYesNo(this, target_.text() + L"\n\nThis file already exists. Replace it?",
                      Text::FilecloakTitle, MB_ICONWARNING | MB_DEFBUTTON2);
}

void CloakWindow::Run(Direction direction) {
  if (running_ || !MayStart(direction)) return;
  const std::wstring source = source_.text();
  const std::wstring target = target_.text();
  const bool onto_itself = IsSameFile(source, target);

  running_ = true;
  progress_.Begin(source, SourceSize(source).value_or(0));
  ShowPage(Page::kProgress);
  const std::wstring full_target = win::FullPath(target);
  RememberRun(full_target);
  bool remembered_again = false;
  ui::Pump pump;
  const win::Status status = CipherFile(source, target, cipher_.KeyFor(password_.text(), direction),
                                        [&](const Progress& progress) {
                                          // A program that started meanwhile may have seen the
                                          // target before the write began, and forgotten it.
                                          if (!std::exchange(remembered_again, true)) {
                                            RememberRun(full_target);
                                          }
                                          if (pump.Poll()) progress_.Show(progress);
                                          return onto_itself || !close_wanted_;
                                        });
  ForgetRunUnlessBusy(full_target);
  running_ = false;

  if (status && !close_wanted_) {
    progress_.ShowDone();
    ui::ShowInformation(
        this, direction == Direction::kEncrypt ? Text::FileEncrypted : Text::FileDecrypted,
        Text::FilecloakTitle);
  } else if (!status && status.code() != ERROR_CANCELLED) {
    ui::ShowError(this, source + L"\ncould not be written as\n" + target + L"\n\n" + status.Text(),
                  Text::FilecloakTitle);
  }
  close_wanted_ ? Close() : ShowPage(Page::kFields);
}

}  // namespace shred
