#include "apps/registry-cleaner/engine/backup_reader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "apps/registry-cleaner/engine/backup_writer.h"
#include "win/file.h"
#include "win/format.h"
#include "win/listing.h"
#include "win/listings.h"
#include "win/path.h"
#include "win/regional.h"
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

int ReadKeysCount(std::wstring_view line) {
  if (!line.starts_with(L"//") || !win::ContainsNoCase(line, L"KeysCount")) return 0;
  const std::vector<std::wstring> fields = win::Split(line, L"=");
  const int64_t count = fields.size() < 2 ? 0 : win::ParseInt(win::Trim(fields[1])).value_or(0);
  return std::in_range<int>(count) ? static_cast<int>(count) : 0;
}

// Lines end at CR LF, a lone CR or a lone LF. The line comes back trimmed.
std::wstring TakeLine(std::wstring_view text, size_t& read) {
  text.remove_prefix(read);
  const std::wstring_view line = text.substr(0, text.find_first_of(L"\r\n"));
  text.remove_prefix(line.size());
  read += line.size() + (text.starts_with(L"\r\n") ? 2 : std::min<size_t>(text.size(), 1));
  return win::Trim(line);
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

std::optional<BackupLeft> DeleteBackup(const std::wstring& reg_file) {
  const size_t walked = win::ParentFolder(reg_file).size() + 1;
  // Both are checked before either goes, and each goes as it was checked.
  std::vector<win::Listing> pair;
  for (const std::wstring& file : {reg_file, WithoutExtension(reg_file) + kAnnotatedExtension}) {
    win::Result<win::Listing> listed = win::ListFile(file, walked);
    if (listed && listed->folder) listed = win::Status(ERROR_ACCESS_DENIED);
    const win::Status same = listed ? win::OpenListedFile(*listed).status() : listed.status();
    if (same.NotFound()) continue;
    if (!same) return BackupLeft{file, same, !pair.empty() || file == reg_file};
    pair.push_back(std::move(*listed));
  }
  win::ListedFiles files;
  for (const win::Listing& listing : pair) {
    const win::Removal removal = files.Delete(listing, /*spare_open_file=*/false);
    if (!removal.gone()) return BackupLeft{listing.path, removal.status, listing.path == reg_file};
  }
  return std::nullopt;
}

std::optional<BackupReader> BackupReader::Open(const std::wstring& reg_file,
                                               std::function<bool()> go_on) {
  std::wstring path = WithoutExtension(reg_file);
  win::Result<win::TextReader> file =
      win::TextReader::Open(path + kAnnotatedExtension, kLongestLine);
  if (!file) return std::nullopt;
  BackupReader reader(std::move(path), std::move(*file), std::move(go_on));
  // The first line that is neither empty nor a comment decides, and is read again by `Next`.
  do {
    while (reader.read_ < reader.text_.size()) {
      size_t read = reader.read_;
      const std::wstring line = TakeLine(reader.text_, read);
      if (!line.empty() && !IsCommentLine(line)) {
        if (win::ContainsNoCase(line, kOlderFieldSeparator)) {
          reader.format_ = Backup::Format::kOlder;
          reader.declared_count_ = 0;
          return reader;
        }
        if (win::ContainsNoCase(line, kFieldSeparator)) return reader;
        return std::nullopt;
      }
      if (reader.declared_count_ == 0) reader.declared_count_ = ReadKeysCount(line);
      reader.read_ = read;
    }
  } while (reader.ReadMore());
  return std::nullopt;
}

bool BackupReader::ReadMore() {
  for (;;) {
    // Between pieces as between items, for the pieces of a long line and those of nothing but
    // comments.
    if (go_on_ && !go_on_()) {
      stopped_ = true;
      return false;
    }
    if (file_.at_end()) return false;
    win::Result<win::TextReader::Lines> lines = file_.Next();
    if (!lines) return false;
    if (!lines->text.empty() || lines->cut) {
      text_ = std::move(lines->text);
      read_ = 0;
      cut_ = lines->cut;
      // Its end was passed over.
      if (cut_) text_ += L'\n';
      return true;
    }
  }
}

std::optional<ParsedLine> BackupReader::Next() {
  do {
    while (read_ < text_.size()) {
      const std::wstring line = TakeLine(text_, read_);
      if (format_ == Backup::Format::kCurrent && declared_count_ == 0) {
        declared_count_ = ReadKeysCount(line);
      }
      if (!IsItemLine(line)) continue;
      ParsedLine parsed =
          format_ == Backup::Format::kOlder ? ParseOlderItemLine(line) : ParseCurrentItemLine(line);
      if (cut_) {
        // Its last field is cut short, whatever the fields before it say.
        parsed.item.damaged = true;
        parsed.missing_fields = std::max(parsed.missing_fields, 1);
      }
      return parsed;
    }
  } while (ReadMore());
  return std::nullopt;
}

std::optional<Backup> LoadBackup(const std::wstring& reg_file, const std::function<bool()>& go_on) {
  std::optional<BackupReader> reader = BackupReader::Open(reg_file, go_on);
  if (!reader) return std::nullopt;
  Backup backup{reader->path(), reader->format()};
  while (std::optional<ParsedLine> parsed = reader->Next()) {
    backup.items.push_back(std::move(parsed->item));
    backup.missing_fields.insert(backup.missing_fields.end(), parsed->missing_fields,
                                 parsed->separators);
    if (go_on && !go_on()) return std::nullopt;
  }
  if (reader->stopped()) return std::nullopt;
  backup.digest = reader->digest();
  return backup;
}

}  // namespace registry_cleaner
