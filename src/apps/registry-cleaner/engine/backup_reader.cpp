#include "apps/registry-cleaner/engine/backup_reader.h"

#include <cmath>
#include <utility>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "common/list_file.h"
#include "win/format.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/regional.h"
#include "win/remove.h"
#include "win/text.h"

namespace registry_cleaner {
namespace {

constexpr double kKilobyte = 1024;
constexpr double kMegabyte = kKilobyte * kKilobyte;

std::wstring WithoutExtension(const std::wstring& path) { return path.substr(0, path.rfind(L'.')); }

bool IsCommentLine(std::wstring_view line) {
  return line.starts_with(L';') || line.starts_with(L"//") || line.starts_with(L'\'') ||
         win::StartsWithNoCase(line, L"rem");
}

bool IsItemLine(std::wstring_view line) { return win::StartsWithNoCase(line, L"HKEY"); }

int ReadKeysCount(std::wstring_view line) {
  if (!line.starts_with(L"//") || !win::ContainsNoCase(line, L"KeysCount")) return 0;
  const std::vector<std::wstring> fields = win::Split(line, L"=");
  const int64_t count = fields.size() < 2 ? 0 : win::ParseInt(win::Trim(fields[1])).value_or(0);
  return std::in_range<int>(count) ? static_cast<int>(count) : 0;
}

std::optional<Backup::Format> DetectBackupFormat(const std::vector<std::wstring>& lines) {
  for (const std::wstring& line : lines) {
    if (line.empty() || IsCommentLine(line)) continue;
    if (win::ContainsNoCase(line, kOlderFieldSeparator)) return Backup::Format::kOlder;
    if (win::ContainsNoCase(line, kFieldSeparator)) return Backup::Format::kCurrent;
    break;
  }
  return std::nullopt;
}

}  // namespace

std::wstring BackupFile::DateText() const {
  std::wstring name = win::FileStem(path);
  if (!name.empty()) name.pop_back();
  const std::vector<std::wstring> parts = win::Split(name, L"(");
  if (parts.size() < 2) return {};
  return win::Replace(win::Replace(parts[1], L"-", L"/"), L",", L":");
}

std::wstring BackupFile::SizeText() const {
  const double bytes = static_cast<double>(size);
  if (bytes < kKilobyte) return win::Format(L"{} Byte", size);
  if (bytes < kMegabyte) return win::Format(L"{} KB", std::lrint(bytes / kKilobyte));
  return win::RoundedText(bytes / kMegabyte, 2) + L" MB";
}

std::vector<BackupFile> ListBackups(std::wstring_view folder) {
  std::vector<BackupFile> backups;
  for (const win::FileInfo& file : win::FilesEndingIn(folder, kRegExtension)) {
    backups.push_back({file.path, file.size});
  }
  return backups;
}

win::Status DeleteBackup(const std::wstring& reg_file) {
  if (const win::Removal removal = win::Remove(reg_file); !removal.gone()) return removal.status;
  win::Remove(WithoutExtension(reg_file) + kAnnotatedExtension).Ignore();
  return {};
}

std::optional<Backup> LoadBackup(const std::wstring& reg_file) {
  const std::wstring path = WithoutExtension(reg_file);
  std::vector<std::wstring> lines =
      common::LoadListFile(path + kAnnotatedExtension, common::LoneLineFeed::kEndsLine);
  for (std::wstring& line : lines) line = win::Trim(line);
  const auto format = DetectBackupFormat(lines);
  if (!format) return std::nullopt;

  Backup backup{path, *format};
  for (const std::wstring& line : lines) {
    if (format == Backup::Format::kCurrent && backup.declared_count == 0) {
      backup.declared_count = ReadKeysCount(line);
    }
    if (!IsItemLine(line)) continue;
    ParsedLine parsed =
        format == Backup::Format::kOlder ? ParseOlderItemLine(line) : ParseCurrentItemLine(line);
    backup.items.push_back(std::move(parsed.item));
    backup.missing_fields.insert(backup.missing_fields.end(), parsed.missing_fields,
                                 parsed.separators);
  }
  return backup;
}

}  // namespace registry_cleaner
