#include "apps/uninstaller/reports.h"

#include "common/addresses.h"
#include "common/list_file.h"
#include "win/format.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/text.h"

namespace uninstaller {
namespace {

using Lines = std::vector<std::wstring>;

Lines Heading(ReportKind kind, size_t programs) {
  const bool names = kind == ReportKind::kNames;
  return {L"This Report Created On : " + win::DateTimeText(win::Now()),
          names ? L"PC Vorlen 2014" : kProductTitle,
          common::addresses::kMakerWebText,
          (names ? L"Find : " : L"--> Find : ") + CountText(programs),
          L"",
          L"INSTALLED PROGRAMS :",
          L""};
}

Lines LinesOf(ReportKind kind, const Entry& entry) {
  if (kind == ReportKind::kNames) return {entry.display_name};
  if (kind == ReportKind::kUninstall) return {entry.display_name, entry.command, L""};
  const Details details = ReadDetails(entry.id);
  return {L"Display Name --> " + entry.display_name,
          L"Uninstall String --> " + entry.command,
          L"Registry Name --> " + entry.id.name,
          L"Publisher --> " + entry.publisher,
          L"Display Version --> " + entry.version,
          L"HelpLink --> " + details.help_link,
          L"URL Info About --> " + entry.about,
          L"Contact --> " + details.contact,
          L""};
}

void Append(std::wstring& text, const Lines& lines) {
  for (const std::wstring& line : lines) text.append(line).append(L"\r\n");
}

std::wstring OnOneLine(std::wstring_view text) {
  return win::Replace(win::Replace(win::Replace(text, L"\r\n", L" "), L"\r", L" "), L"\n", L" ");
}

}  // namespace

std::wstring CountText(size_t programs) { return win::Format(L"{} Installed Programs", programs); }

std::wstring ReportText(ReportKind kind, const std::vector<Entry>& entries) {
  std::wstring text;
  Append(text, Heading(kind, entries.size()));
  for (const Entry& entry : entries) Append(text, LinesOf(kind, entry));
  return text;
}

win::Status Write_InstalledList(const std::vector<Entry>& entries) {
  Lines lines;
  for (const Entry& entry : entries) {
    lines.push_back(
        OnOneLine(win::Format(L"{}- {}#d#{}", lines.size() + 1, entry.display_name, entry.date)));
  }
  return common::SaveListFile(win::InProgramFolder(L"ins.tmp"), lines);
}

}  // namespace uninstaller
