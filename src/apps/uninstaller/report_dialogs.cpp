#include "apps/uninstaller/report_dialogs.h"

#include "common/list_file.h"
#include "ui/dialogs.h"
#include "ui/printing.h"
#include "win/file.h"
#include "win/regional.h"
#include "win/text.h"

namespace uninstaller {
namespace {

constexpr wchar_t kTextFiles[] = L"Text Files (*.txt)|*.txt";

}  // namespace

ReportChoice::ReportChoice(const std::vector<Entry>& entries)
    : FramelessForm({.caption = Text::ReportInformation,
                     .title = Text::UninstallerTitle,
                     .size = {9195, 4320},
                     .opacity = kOpacity,
                     .footer = false}) {
  cancel_.Click = [this] { Close(IDCANCEL); };
  ok_.Click = [this, &entries] { ReportViewer(ReportText(kind(), entries)).ShowModal(this); };
  SetDefault(ok_);
}

ReportKind ReportChoice::kind() const {
  if (names_.checked()) return ReportKind::kNames;
  return commands_.checked() ? ReportKind::kUninstall : ReportKind::kDetails;
}

ReportViewer::ReportViewer(std::wstring report)
    : FramelessForm({.caption = Text::Report,
                     .title = kProductTitle,
                     .size = {9195, 6435},
                     .opacity = kLighterOpacity,
                     .footer = false}) {
  Shown = [this, report = std::move(report)] {
    LoadText(text_, report, kLongestText, TextOf(Text::Report));
  };
  print_.Click = [this] { Print(); };
  open_.Click = [this] { Open(); };
  save_.Click = [this] { Save(); };
  close_.Click = [this] { Close(); };
}

void ReportViewer::Print() {
  std::vector<std::wstring> lines = common::SplitLines(text_.text());
  lines.insert(lines.begin(), {L"", win::DateTimeText(win::Now()), L""});
  const win::Status status = ui::PrintLines(kProductTitle, lines, {.face = L"Arial", .points = 8});
  if (status) return;
  ShowFailure(*this, L"Error : " + win::TrimRight(status.Text(), L". \r\n") + L", " +
                         TextOf(Text::PrintFailed));
}

void ReportViewer::Open() {
  const auto path = ui::ChooseFileToOpen(
      this, {.title = L"Open", .filter = std::wstring(kTextFiles) + L"|All files (*.*)|*.*"});
  if (path) Succeeded(*this, LoadFile(text_, *path));
}

void ReportViewer::Save() {
  const auto path = ui::ChooseFileToSave(
      this, {.title = L"Save", .filter = kTextFiles, .default_extension = L"txt"});
  if (path) Succeeded(*this, win::RewriteFile(*path, win::EncodeText(text_.text() + L"\r\n")));
}

}  // namespace uninstaller
