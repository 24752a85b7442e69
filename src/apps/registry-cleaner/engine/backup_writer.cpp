#include "apps/registry-cleaner/engine/backup_writer.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "apps/registry-cleaner/engine/date_text.h"
#include "apps/registry-cleaner/engine/windows_facts.h"
#include "common/addresses.h"
#include "common/list_file.h"
#include "win/exists.h"
#include "win/file.h"
#include "win/format.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/reg_file.h"
#include "win/regional.h"
#include "win/remove.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr size_t kRuleLength = 41;

std::vector<std::wstring> HeaderLines(const BackupOrigin& origin, size_t item_count) {
  const std::wstring double_rule = L";" + std::wstring(kRuleLength, L'=');
  const std::wstring rule = L";" + std::wstring(kRuleLength, L'-');
  const auto program = [](std::wstring_view label, std::wstring_view text) {
    return win::Format(L";{:<32}: {}", label, text);
  };
  const auto system = [](std::wstring_view label, std::wstring_view text) {
    return win::Format(L";Windows {:<17}: {}", label, text);
  };
  const WindowsFacts windows = ReadWindowsFacts();
  const SYSTEMTIME now = win::Now();
  return {
      L";Registry Vorlen Backup File Version 2.2.0",
      double_rule,
      L"",
      L";Please don't try to edit this file manually!!!",
      rule,
      win::Format(L";Recent Scan Process : {}", static_cast<int>(origin.scan_type)),
      rule,
      program(L"Company Name", kMakerName),
      program(L"Company Web Site URL", common::addresses::kMakerWebText),
      program(L"Company Email Address", common::addresses::kMakerMail),
      program(L"Application Name", origin.product.application_name),
      program(L"Application Title", origin.product.application_name),
      program(L"Application Version", origin.product.version),
      program(L"Application Build", origin.product.build),
      program(L"Application Scan Engine Version", kScanEngineVersion),
      program(L"Current Application Language", origin.language_file),
      program(L"Application Path", win::ProgramFolder()),
      rule,
      system(L"Name", windows.name),
      system(L"Edition", windows.edition),
      system(L"Version", windows.version),
      system(L"Build", windows.build),
      system(L"ServicePack", windows.service_pack),
      system(L"Default Language", windows.language + L" - " + windows.country),
      rule,
      L";Backup Date : " + win::DateText(now, L"dddd, MMMM, dd yyyy"),
      L";Backup Time : " + TwelveHourText(now, /*with_seconds=*/true),
      double_rule,
      win::Format(L"//KeysCount = {}", item_count),
      double_rule,
  };
}

// The types whose data the registry editor converts when it merges an ANSI file.
bool HoldsText(const win::RegValue& value) {
  return value.IsString() || value.type == REG_MULTI_SZ;
}

// All of the data as characters, terminators included.
std::wstring AllText(const win::RegValue& value) {
  std::wstring text(value.data.size() / sizeof(wchar_t), L'\0');
  if (!text.empty()) std::memcpy(text.data(), value.data.data(), text.size() * sizeof(wchar_t));
  return text;
}

bool FitsAnsiFile(const Entry& entry) {
  if (!win::FitsAnsi(entry.sub_key)) return false;
  if (!entry.value) return true;
  const win::RegValue& value = *entry.value;
  return win::FitsAnsi(value.name) &&
         (!HoldsText(value) || (value.data.size() % 2 == 0 && win::FitsAnsi(AllText(value))));
}

std::wstring ValueLine(const win::RegValue& value, bool ansi) {
  std::wstring line = win::RegValueLine(value);
  if (!ansi || !HoldsText(value) || line.ends_with(L'"')) return line;
  // In an ANSI file the hexadecimal form of a text holds ANSI bytes.
  line.resize(line.rfind(L':') + 1);
  for (const char byte : win::ToAnsi(AllText(value))) {
    line += win::Format(L"{:02x},", static_cast<uint8_t>(byte));
  }
  if (line.ends_with(L',')) line.pop_back();
  return line;
}

win::Bytes RegFileContent(std::span<const BackupItem> items) {
  const bool ansi =
      std::ranges::all_of(items, [](const auto& item) { return FitsAnsiFile(item.ToEntry()); });
  std::wstring text = ansi ? win::kAnsiRegFileHeader : win::kRegFileHeader;
  text += kLineEnd;
  for (const BackupItem& item : items) {
    const Entry entry = item.ToEntry();
    if (item.damaged || !win::FitsRegFile(entry.sub_key) ||
        (entry.value && !win::FitsRegFile(entry.value->name))) {
      continue;
    }
    text += L"[" + item.root + L"\\" + entry.sub_key + L"]" + kLineEnd;
    if (entry.value) text += ValueLine(*entry.value, ansi) + kLineEnd;
  }
  return ansi ? win::EncodeText(text) : win::EncodeUtf16(text);
}

std::wstring WithoutExtension(std::wstring_view path) {
  return std::wstring(path.substr(0, path.rfind(L'.')));
}

// What killed runs left: files written beside the pair's place, and an annotated file alone.
// Nothing is removed from the registry before the ".reg" file is named, so the latter is a fix or
// a deletion that was cut short, unless its writer is at work. Asked twice, since a writer may
// name the ".reg" file and be gone in between.
void ClearHalfPairs(std::wstring_view folder) {
  win::ClearAbandonedWrites(folder, kRegExtension);
  win::ClearAbandonedWrites(folder, kAnnotatedExtension);
  for (const win::FileInfo& file : win::FilesEndingIn(folder, kAnnotatedExtension)) {
    const std::wstring reg_file = WithoutExtension(file.path) + kRegExtension;
    const auto missing = [&] { return win::TestPresence(reg_file) == win::Presence::kMissing; };
    if (missing() && !win::IsBeingWritten(reg_file) && missing()) win::Remove(file.path).Ignore();
  }
}

}  // namespace

std::wstring NewBackupPath(std::wstring_view folder) {
  for (SYSTEMTIME time = win::Now();; time = win::AddSeconds(time, 1)) {
    std::wstring path = win::JoinPath(
        folder, win::Format(L"Backup ({:04}-{:02}-{:02} {:02},{:02},{:02})", time.wYear,
                            time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond));
    if (!win::IsFile(path + kRegExtension) && !win::IsFile(path + kAnnotatedExtension)) return path;
  }
}

win::Status DoBackUP(const std::wstring& path, std::span<const BackupItem> items,
                     const BackupOrigin& origin) {
  if (path.empty()) return win::Status(ERROR_BAD_PATHNAME);
  ClearHalfPairs(win::ParentFolder(path));
  std::vector<std::wstring> lines = HeaderLines(origin, items.size());
  for (const BackupItem& item : items) lines.push_back(FormatItemLine(item));

  // Backups are listed by their ".reg" file, so that one is named last. The annotated file is
  // saved while the ".reg" file is being written beside its place, which shows everyone that the
  // pair is on its way. A pair that is rewritten gets its old annotated file back when the other
  // one cannot follow.
  const std::wstring annotated = path + kAnnotatedExtension;
  std::optional<win::Bytes> before;
  if (win::IsFile(annotated)) {
    win::Result<win::Bytes> read = win::ReadFileBytes(annotated);
    if (!read) return read.status();
    before = std::move(*read);
  }
  bool annotated_saved = false;
  const win::Status status = win::RewriteFile(path + kRegExtension, [&](win::File& file) {
    if (const win::Status written = file.Write(RegFileContent(items)); !written) return written;
    const win::Status saved = common::SaveListFile(annotated, lines);
    annotated_saved = saved.ok();
    return saved;
  });
  if (status || !annotated_saved) return status;
  if (before) {
    win::RewriteFile(annotated, *before).Ignore();
  } else {
    win::Remove(annotated).Ignore();
  }
  return status;
}

std::vector<BackupFile> TidyAndListBackups(std::wstring_view folder) {
  ClearHalfPairs(folder);
  return ListBackups(folder);
}

}  // namespace registry_cleaner
